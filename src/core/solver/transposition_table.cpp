#include "core/solver/transposition_table.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <new>

namespace vantro {

TranspositionTable::TranspositionTable(std::size_t bytes)
    : bucketCount_(
          std::bit_floor(std::max(std::min(bytes, MAX_BYTES), sizeof(Bucket)) / sizeof(Bucket))) {
  // calloc rather than a zero-filling constructor: large zeroed blocks come straight from the
  // system and cost nothing until touched. One spare line lets the buckets start on a boundary.
  memory_.reset(std::calloc(byteSize() + alignof(Bucket), 1));
  if (!memory_) throw std::bad_alloc();
  void* start = memory_.get();
  std::size_t space = byteSize() + alignof(Bucket);
  buckets_ = static_cast<Bucket*>(std::align(alignof(Bucket), byteSize(), start, space));
}

PositionFacts TranspositionTable::probe(const PositionKey& key) const {
  for (const Entry& entry : bucketFor(key).entries) {
    if (entry.kind != PositionFacts::Kind::None && entry.check == key.check) {
      return {entry.kind, entry.value, entry.moveCell};
    }
  }
  return {};
}

void TranspositionTable::store(const PositionKey& key, const PositionFacts& facts,
                               std::uint32_t work) {
  // Order of sacrifice: empty, from an earlier search, cheapest to find again.
  const auto cost = [this](const Entry& e) {
    if (e.kind == PositionFacts::Kind::None) return std::uint64_t{0};
    const std::uint64_t current = e.generation == generation_ ? 1 : 0;
    return (current << 32) + e.work + 1;
  };
  auto& entries = bucketFor(key).entries;
  std::size_t victim = 0;
  for (std::size_t i = 0; i < ENTRIES_PER_BUCKET; ++i) {
    Entry& entry = entries[i];
    if (entry.kind != PositionFacts::Kind::None && entry.check == key.check) {
      // A bound never replaces the exact value it follows from.
      if (entry.kind == PositionFacts::Kind::Exact && facts.kind != PositionFacts::Kind::Exact) {
        entry.generation = generation_;
        return;
      }
      victim = i;
      break;
    }
    if (cost(entry) < cost(entries[victim])) victim = i;
  }
  entries[victim] = {key.check, work, facts.kind, facts.value, facts.moveCell, generation_};
}

}  // namespace vantro
