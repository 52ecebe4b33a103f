/*
 * Draws a device bitmap with its white pixels left transparent, and converts between the core's
 * Bitmap and 24-bit device-independent sections. CTransBmp owns one handle: attach frees the old
 * one, getSize reads its dimensions, createMask turns white pixels into a one-bit mask, and
 * drawStretched combines picture and mask over a copy of the destination. toHBitmap and
 * fromHBitmap copy rows between the core picture and a top-down 24-bit layout whose rows are
 * padded to four bytes.
 */
#include "ui/win32/trans_bmp.h"

#include <cstring>
#include <vector>

namespace vantro {

void CTransBmp::attach(HBITMAP bitmap) {
  // Attaching the handle already held keeps it alive; any other handle frees the old one, and the
  // destructor's attach(nullptr) frees the last.
  if (bitmap_ != nullptr && bitmap_ != bitmap) ::DeleteObject(bitmap_);
  bitmap_ = bitmap;
}

SIZE CTransBmp::getSize() const {
  BITMAP record{};
  // No bitmap, or one that cannot be read, reports 0 by 0, which makes draw do nothing.
  if (bitmap_ == nullptr || ::GetObjectW(bitmap_, sizeof record, &record) == 0) return {0, 0};
  return {record.bmWidth, record.bmHeight};
}

HBITMAP CTransBmp::createMask(HDC context) const {
  const SIZE size = getSize();
  // One plane at one bit per pixel: the monochrome target that the colour copy below reduces to 0s
  // and 1s.
  const HBITMAP mask = ::CreateBitmap(size.cx, size.cy, 1, 1, nullptr);
  const HDC source = ::CreateCompatibleDC(context);
  const HDC target = ::CreateCompatibleDC(context);
  const HGDIOBJ oldSource = ::SelectObject(source, bitmap_);
  const HGDIOBJ oldTarget = ::SelectObject(target, mask);
  // Copying colour to monochrome gives 1 where the source has the background colour.
  ::SetBkColor(source, RGB(255, 255, 255));
  ::BitBlt(target, 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY);
  ::SelectObject(source, oldSource);
  ::SelectObject(target, oldTarget);
  ::DeleteDC(source);
  ::DeleteDC(target);
  return mask;
}

void CTransBmp::draw(HDC context, int x, int y) const {
  const SIZE size = getSize();
  drawStretched(context, x, y, size.cx, size.cy);
}

void CTransBmp::drawStretched(HDC context, int x, int y, int width, int height) const {
  if (bitmap_ == nullptr || width <= 0 || height <= 0) return;
  const SIZE size = getSize();
  const HBITMAP mask = createMask(context);
  // The destination's pixels go to a buffer, the picture is combined into it there, and the
  // buffer goes back in one copy.
  const HDC buffer = ::CreateCompatibleDC(context);
  const HBITMAP bufferBitmap = ::CreateCompatibleBitmap(context, width, height);
  const HGDIOBJ oldBuffer = ::SelectObject(buffer, bufferBitmap);
  ::BitBlt(buffer, 0, 0, width, height, context, x, y, SRCCOPY);
  const HDC picture = ::CreateCompatibleDC(context);
  const HDC maskContext = ::CreateCompatibleDC(context);
  const HGDIOBJ oldPicture = ::SelectObject(picture, bitmap_);
  const HGDIOBJ oldMask = ::SelectObject(maskContext, mask);
  ::SetBkColor(buffer, RGB(255, 255, 255));
  ::SetTextColor(buffer, RGB(0, 0, 0));
  const bool stretched = width != size.cx || height != size.cy;
  // HALFTONE averages source pixels when the size changes, for the picture and the mask alike.
  if (stretched) ::SetStretchBltMode(buffer, HALFTONE);
  // Where the mask is 1 the two inversions cancel and the destination stays.
  const auto combine = [&](HDC source, DWORD operation) {
    if (stretched) {
      ::StretchBlt(buffer, 0, 0, width, height, source, 0, 0, size.cx, size.cy, operation);
    } else {
      ::BitBlt(buffer, 0, 0, width, height, source, 0, 0, operation);
    }
  };
  // The order is needed: buffer XOR picture, then AND mask, then XOR picture. Where the mask is 0
  // (black) the AND gives 0 and the second XOR leaves the picture itself.
  combine(picture, SRCINVERT);
  combine(maskContext, SRCAND);
  combine(picture, SRCINVERT);
  ::BitBlt(context, x, y, width, height, buffer, 0, 0, SRCCOPY);
  ::SelectObject(picture, oldPicture);
  ::SelectObject(maskContext, oldMask);
  ::SelectObject(buffer, oldBuffer);
  ::DeleteObject(bufferBitmap);
  ::DeleteObject(mask);
  ::DeleteDC(picture);
  ::DeleteDC(maskContext);
  ::DeleteDC(buffer);
}

namespace {

BITMAPINFO topDown24(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  // A negative height makes the rows top-down, so row y of the picture is row y of the section.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

// Rows of a 24-bit device-independent bitmap start at multiples of four bytes.
int dibStride(int width) {
  // Example: width 5 needs 15 bytes, which round up to 16.
  return (width * 3 + 3) & ~3;
}

}  // namespace

HBITMAP toHBitmap(const Bitmap& picture) {
  if (picture.empty()) return nullptr;
  BITMAPINFO info = topDown24(picture.width(), picture.height());
  void* bits = nullptr;
  // With DIB_RGB_COLORS no device context is needed; the system allocates the pixels and returns
  // their address in bits.
  const HBITMAP section = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (section == nullptr) return nullptr;
  if (bits == nullptr) {
    // A section without its pixels is of no use, and nobody else would free it.
    ::DeleteObject(section);
    return nullptr;
  }
  const int stride = dibStride(picture.width());
  // Each row goes to its padded offset y times stride; only picture.stride() bytes are written per
  // row.
  for (int y = 0; y < picture.height(); ++y) {
    std::memcpy(static_cast<std::uint8_t*>(bits) + static_cast<std::ptrdiff_t>(y) * stride,
                picture.row(y), static_cast<std::size_t>(picture.stride()));
  }
  return section;
}

Bitmap fromHBitmap(HDC context, HBITMAP bitmap) {
  BITMAP record{};
  if (bitmap == nullptr || ::GetObjectW(bitmap, sizeof record, &record) == 0) return {};
  // Asking GetDIBits for the top-down 24-bit layout makes it convert from whatever format the
  // bitmap has.
  BITMAPINFO info = topDown24(record.bmWidth, record.bmHeight);
  const int stride = dibStride(record.bmWidth);
  std::vector<std::uint8_t> bits(static_cast<std::size_t>(stride) * record.bmHeight);
  // Zero scan lines copied means failure, which is reported as an empty picture, like a null or
  // unreadable bitmap.
  if (::GetDIBits(context, bitmap, 0, static_cast<UINT>(record.bmHeight), bits.data(), &info,
                  DIB_RGB_COLORS) == 0) {
    return {};
  }
  Bitmap picture(record.bmWidth, record.bmHeight);
  for (int y = 0; y < record.bmHeight; ++y) {
    std::memcpy(picture.row(y), bits.data() + static_cast<std::ptrdiff_t>(y) * stride,
                static_cast<std::size_t>(picture.stride()));
  }
  return picture;
}

}  // namespace vantro
