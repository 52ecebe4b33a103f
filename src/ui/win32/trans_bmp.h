#pragma once

#include <windows.h>

#include "core/image/bitmap.h"

namespace vantro {

// A device bitmap drawn with white as the transparent colour, at its own size or stretched.
// Owns the bitmap it is given.
class CTransBmp {
 public:
  CTransBmp() = default;
  explicit CTransBmp(HBITMAP bitmap) : bitmap_(bitmap) {}
  CTransBmp(const CTransBmp&) = delete;
  CTransBmp& operator=(const CTransBmp&) = delete;
  ~CTransBmp() { attach(nullptr); }

  void attach(HBITMAP bitmap);
  HBITMAP handle() const { return bitmap_; }
  SIZE getSize() const;
  // A monochrome bitmap, 1 where this one is white; the caller deletes it.
  HBITMAP createMask(HDC context) const;
  void draw(HDC context, int x, int y) const;
  void drawStretched(HDC context, int x, int y, int width, int height) const;

 private:
  HBITMAP bitmap_ = nullptr;
};

// A 24-bit device-independent section holding the core's picture; null for an empty picture.
HBITMAP toHBitmap(const Bitmap& picture);
// A window's or the screen's pixels back into the core's picture type.
Bitmap fromHBitmap(HDC context, HBITMAP bitmap);

}  // namespace vantro
