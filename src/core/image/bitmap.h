#pragma once

#include <cstdint>
#include <vector>

namespace vantro {

// An owned, device-independent bitmap: what a screen capture yields, what a cut of the window
// picture yields and what the user interface draws. Pixels are 24-bit blue, green, red, rows
// stored top row first without padding. Colours at this boundary are 0x00BBGGRR values
// (red in the lowest byte).
class Bitmap {
 public:
  Bitmap() = default;
  // A black bitmap; a zero or negative size gives an empty bitmap.
  Bitmap(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  int stride() const { return width_ * 3; }

  std::uint8_t* row(int y) { return data_.data() + static_cast<std::size_t>(y) * stride(); }
  const std::uint8_t* row(int y) const {
    return data_.data() + static_cast<std::size_t>(y) * stride();
  }

  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // 0x00BBGGRR; 0 outside the bitmap.
  std::uint32_t pixel(int x, int y) const;
  // Ignored outside the bitmap.
  void setPixel(int x, int y, std::uint32_t colour);

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> data_;
};

inline constexpr std::uint32_t rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
         (static_cast<std::uint32_t>(b) << 16);
}
inline constexpr std::uint8_t redOf(std::uint32_t c) {
  return static_cast<std::uint8_t>(c);
}
inline constexpr std::uint8_t greenOf(std::uint32_t c) {
  return static_cast<std::uint8_t>(c >> 8);
}
inline constexpr std::uint8_t blueOf(std::uint32_t c) {
  return static_cast<std::uint8_t>(c >> 16);
}

}  // namespace vantro
