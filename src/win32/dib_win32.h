// A picture drawn in code, kept in the form the window system draws fastest:
// a top-down 32-bit device-independent bitmap. Made once, drawn on every
// paint.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "base/picture.h"

namespace quib::win32 {

class DibPicture {
public:
    DibPicture() = default;
    explicit DibPicture(const Picture& picture);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // At its own size with its top-left corner at (x, y).
    void Draw(HDC dc, int x, int y) const;

private:
    BITMAPINFO Info() const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> bits_;  // 0x00RRGGBB, rows from the top
};

}  // namespace quib::win32
