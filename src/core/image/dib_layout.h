/*
 * Constants and byte helpers for the little-endian records that start a device-independent bitmap.
 * The readers assemble a value from its bytes, least significant first, and the writers store it
 * in the same order, so the result does not depend on the host's byte order. writeInfoHeader lays
 * out an InfoHeader's eleven fields in 40 bytes at `out`, and the caller must supply that much
 * room.
 */
#pragma once

#include <cstddef>
#include <cstdint>

// The little-endian records at the start of a device-independent bitmap and of a .bmp file.
namespace vantro::dib {

constexpr std::size_t FILE_HEADER_SIZE = 14;
constexpr std::size_t INFO_HEADER_SIZE = 40;
constexpr std::uint32_t COMPRESSION_RGB = 0;
constexpr std::uint32_t COMPRESSION_BITFIELDS = 3;

struct InfoHeader {
  std::uint32_t size = INFO_HEADER_SIZE;
  std::int32_t width = 0;
  std::int32_t height = 0;  // positive: bottom row first
  std::uint16_t planes = 1;
  std::uint16_t bitCount = 0;
  std::uint32_t compression = COMPRESSION_RGB;
  std::uint32_t sizeImage = 0;
  std::int32_t xPelsPerMeter = 0;
  std::int32_t yPelsPerMeter = 0;
  std::uint32_t clrUsed = 0;
  std::uint32_t clrImportant = 0;
};

inline std::uint16_t readU16(const std::uint8_t* p) {
  // p[1] is promoted to int before the shift, so the bytes 0x34, 0x12 give 0x1234 and the cast
  // then keeps the low 16 bits.
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline std::uint32_t readU32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
inline std::int32_t readI32(const std::uint8_t* p) {
  // Values from 0x80000000 up come back negative, so a signed height keeps its sign; for example,
  // the bytes FF FF FF FF read as -1.
  return static_cast<std::int32_t>(readU32(p));
}

inline void writeU16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}
inline void writeU32(std::uint8_t* p, std::uint32_t v) {
  // Byte i takes bits 8i to 8i+7, so 0x12345678 is stored as 78 56 34 12.
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline void writeI32(std::uint8_t* p, std::int32_t v) {
  writeU32(p, static_cast<std::uint32_t>(v));
}

// Writes the 40-byte header at `out`.
inline void writeInfoHeader(const InfoHeader& h, std::uint8_t* out) {
  // The fields are written in declaration order with no gaps (4+4+4+2+2+4+4+4+4+4+4 = 40), ending
  // at offset 36 + 4.
  writeU32(out, h.size);
  writeI32(out + 4, h.width);
  writeI32(out + 8, h.height);
  writeU16(out + 12, h.planes);
  writeU16(out + 14, h.bitCount);
  writeU32(out + 16, h.compression);
  writeU32(out + 20, h.sizeImage);
  writeI32(out + 24, h.xPelsPerMeter);
  writeI32(out + 28, h.yPelsPerMeter);
  writeU32(out + 32, h.clrUsed);
  writeU32(out + 36, h.clrImportant);
}

}  // namespace vantro::dib
