/*
 * Turns a Picture into packed 32-bit pixels once, in the constructor, and keeps them with the
 * picture's size. Each Draw builds a bitmap header from that size and copies the stored pixels to
 * the device context, so drawing never goes back to the Picture.
 */
#include "win32/dib_win32.h"

namespace quib::win32 {

DibPicture::DibPicture(const Picture& picture) : width_(picture.width), height_(picture.height) {
    bits_.reserve(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Color c = picture.At(x, y);
            // The red byte goes to bits 16 to 23, green to 8 to 15 and blue to 0 to 7, with the
            // top byte left zero. For example, r=255, g=128, b=0 gives 0x00FF8000.
            bits_.push_back((std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | std::uint32_t{c.b});
        }
    }
}

BITMAPINFO DibPicture::Info() const {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_;  // negative: rows from the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

void DibPicture::Draw(HDC dc, int x, int y) const {
    // A default-constructed picture has no pixels and draws nothing.
    if (bits_.empty()) return;
    const BITMAPINFO info = Info();
    ::SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(width_), static_cast<DWORD>(height_), 0, 0, 0,
                        static_cast<UINT>(height_), bits_.data(), &info, DIB_RGB_COLORS);
}

}  // namespace quib::win32
