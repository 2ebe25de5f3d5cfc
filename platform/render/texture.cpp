/*
 * Stores an image as one vector of rows and converts it to and from JPG with libjpeg. Both
 * conversions flip the row order and turn a library error into an empty or false result by jumping
 * back into the method that made the call. LoadImage decodes into local storage and hands it to
 * SetPixels only at the end.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace platform {

Texture2D::Texture2D(int width, int height, Color32 fill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

Color32 Texture2D::GetPixel(int x, int y) const {
    if (width_ == 0 || height_ == 0) return {};
    // Outside coordinates read the nearest edge pixel, so x = -3 gives column 0; SetPixel ignores
    // such coordinates instead.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
}

void Texture2D::SetPixels(std::vector<Color32> pixels, int width, int height) {
    // The count must match the size exactly, or the old image stays as it was.
    if (width < 0 || height < 0 || pixels.size() != static_cast<std::size_t>(width) * height) return;
    pixels_ = std::move(pixels);
    width_ = width;
    height_ = height;
}

// Old pixels are neither kept nor scaled; the new image has the constructor's default fill, opaque
// black.
void Texture2D::Resize(int width, int height) { *this = Texture2D(width, height); }

namespace {
struct ErrorManager {
    // Must stay the first member: libjpeg holds a pointer to it, and OnJpegError casts that
    // pointer back to the whole struct.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};
// An error_exit handler must not return to libjpeg, and the library's default one ends the
// process.
void OnJpegError(j_common_ptr info) {
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(err->jump, 1);
}
}  // namespace

std::vector<std::uint8_t> Texture2D::EncodeToJPG(int quality) const {
    if (width_ == 0 || height_ == 0) return {};
    jpeg_compress_struct c{};
    ErrorManager err{};
    c.err = jpeg_std_error(&err.base);
    err.base.error_exit = OnJpegError;
    unsigned char* out = nullptr;
    unsigned long size = 0;
    std::vector<std::uint8_t> result;
    std::vector<unsigned char> row(static_cast<std::size_t>(width_) * 3);
    // Returns 0 when first called and 1 after an error. The vectors are declared above it so that
    // the jump back skips no destructors.
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&c);
        std::free(out);
        return {};
    }
    jpeg_create_compress(&c);
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = static_cast<JDIMENSION>(width_);
    c.image_height = static_cast<JDIMENSION>(height_);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        // JPG rows run top to bottom; ours bottom to top.
        const int y = height_ - 1 - static_cast<int>(c.next_scanline);
        // Alpha is dropped, as JPG has none. Pixel x fills three bytes from x * 3, so x = 2 writes
        // bytes 6 to 8.
        for (int x = 0; x < width_; ++x) {
            const Color32 p = pixels_[static_cast<std::size_t>(y) * width_ + x];
            row[x * 3] = p.r;
            row[x * 3 + 1] = p.g;
            row[x * 3 + 2] = p.b;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&c, rows, 1);
    }
    jpeg_finish_compress(&c);
    // Copied after the finish call, which flushes the last bytes and settles out and size. The
    // buffer came from jpeg_mem_dest, so it is freed separately from the compressor.
    result.assign(out, out + size);
    jpeg_destroy_compress(&c);
    std::free(out);
    return result;
}

bool Texture2D::LoadImage(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return false;
    jpeg_decompress_struct d{};
    ErrorManager err{};
    d.err = jpeg_std_error(&err.base);
    err.base.error_exit = OnJpegError;
    std::vector<Color32> pixels;
    std::vector<unsigned char> row;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&d);
        return false;
    }
    jpeg_create_decompress(&d);
    jpeg_mem_src(&d, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&d, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&d);
        return false;
    }
    // Set after the header is read, because reading it chooses a default, and before decompression
    // starts, which fixes the output format.
    d.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d);
    const int w = static_cast<int>(d.output_width), h = static_cast<int>(d.output_height);
    pixels.resize(static_cast<std::size_t>(w) * h);
    row.resize(static_cast<std::size_t>(w) * 3);
    while (d.output_scanline < d.output_height) {
        // With h = 4, scanline 0 lands in row 3 and scanline 3 in row 0.
        const int y = h - 1 - static_cast<int>(d.output_scanline);
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&d, rows, 1);
        for (int x = 0; x < w; ++x)
            pixels[static_cast<std::size_t>(y) * w + x] = {row[x * 3], row[x * 3 + 1], row[x * 3 + 2], 255};
    }
    jpeg_finish_decompress(&d);
    jpeg_destroy_decompress(&d);
    SetPixels(std::move(pixels), w, h);
    return true;
}

}  // namespace platform
