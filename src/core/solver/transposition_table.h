#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "core/solver/packed_board.h"

namespace vantro {

// What the exact solver has learnt about one position: the least number of balloons that can
// remain from it, or a lower bound on that number, and the move that led there. These are facts
// about the position alone, so they stay true from one search to the next and from one game to
// the next; the table is never cleared, only overwritten.
struct PositionFacts {
  enum class Kind : std::uint8_t { None, Exact, AtLeast };

  Kind kind = Kind::None;
  std::int8_t value = 0;      // balloons that remain (Exact) or at least remain (AtLeast)
  std::int8_t moveCell = -1;  // lowest cell of the group to pop first, -1 when none is known
};

// Two independent 64-bit hashes of a packed board: one picks the bucket, the other is kept in
// the entry to tell positions apart, so a wrong match needs both to collide.
struct PositionKey {
  std::uint64_t place = 0;
  std::uint64_t check = 0;

  template <int T>
  static PositionKey of(const BasicPackedBoard<T>& board) {
    PositionKey key;
    for (std::size_t i = 0; i <= BasicPackedBoard<T>::OBJECT_LAYER; ++i) {
      key.place = mix(key.place ^ (board.layer[i] + PLACE_SALT[i]));
      key.check = mix(key.check ^ (board.layer[i] + CHECK_SALT[i]));
    }
    return key;
  }

 private:
  // The finaliser of SplitMix64: every input bit reaches every output bit.
  static constexpr std::uint64_t mix(std::uint64_t x) {
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
  }
  static constexpr std::array<std::uint64_t, 6> PLACE_SALT = {
      0x9E3779B97F4A7C15ull, 0x3C6EF372FE94F82Aull, 0xDAA66D2C7DDF743Full,
      0x78DDE6E5FD29F054ull, 0x1715609D7C746C69ull, 0xB54CDA56FBBEE87Eull};
  static constexpr std::array<std::uint64_t, 6> CHECK_SALT = {
      0xD1B54A32D192ED03ull, 0xABA6B3A5E3E4C7C9ull, 0x8CB92BA72F3D8DD7ull,
      0x6A09E667F3BCC909ull, 0xBB67AE8584CAA73Bull, 0x510E527FADE682D1ull};
};

// A fixed-size table of position facts. Its size is chosen once and never grows, whatever the
// boards: memory stays bounded however long or hard the search. Each bucket holds four entries
// on one cache line. A new fact replaces, in its bucket, the entry of the same position, else
// an empty entry, else one left by an earlier search, else the one whose facts cost the least
// work to find.
class TranspositionTable {
 public:
  static constexpr std::size_t ENTRIES_PER_BUCKET = 4;
  static constexpr std::size_t MAX_BYTES = std::size_t{64} << 20;
  // Larger tables were measured slower on typical boards (more cache and page misses per probe)
  // for a gain only on the rare boards that take a second.
  static constexpr std::size_t DEFAULT_BYTES = std::size_t{8} << 20;

  // A table of at most `bytes` (rounded down to a power of two buckets, at least one bucket,
  // never above MAX_BYTES). The memory is taken from the system zeroed and untouched, so only
  // the pages the search reaches become resident.
  explicit TranspositionTable(std::size_t bytes = DEFAULT_BYTES);

  std::size_t byteSize() const { return bucketCount_ * sizeof(Bucket); }
  std::size_t entryCount() const { return bucketCount_ * ENTRIES_PER_BUCKET; }

  // Entries stored before this call are kept but are the first to be replaced.
  void startSearch() { ++generation_; }

  PositionFacts probe(const PositionKey& key) const;
  // Starts loading the bucket of `key`: a probe is mostly a wait for memory, and the search
  // knows the next positions it will probe well before it probes them.
  void prefetch(const PositionKey& key) const {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(&bucketFor(key));
#else
    static_cast<void>(key);
#endif
  }
  // `work` is what finding the facts cost (positions visited); it decides what to keep.
  void store(const PositionKey& key, const PositionFacts& facts, std::uint32_t work);

 private:
  struct Entry {
    std::uint64_t check;
    std::uint32_t work;
    PositionFacts::Kind kind;
    std::int8_t value;
    std::int8_t moveCell;
    std::uint8_t generation;
  };
  struct alignas(64) Bucket {
    std::array<Entry, ENTRIES_PER_BUCKET> entries;
  };
  static_assert(sizeof(Bucket) == 64);

  struct FreeMemory {
    void operator()(void* memory) const { std::free(memory); }
  };

  Bucket& bucketFor(const PositionKey& key) const {
    return buckets_[key.place & (bucketCount_ - 1)];
  }

  std::size_t bucketCount_;
  std::unique_ptr<void, FreeMemory> memory_;
  Bucket* buckets_;  // within memory_, on a cache-line boundary
  std::uint8_t generation_ = 1;
};

}  // namespace vantro
