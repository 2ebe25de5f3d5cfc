/*
 * Saves and loads RGBA pictures as PNG files through libpng's simplified API, which does each job
 * with one png_image struct instead of row callbacks. Both directions use rows packed without
 * padding, starting at the top, so a picture written by one function can be read back unchanged by
 * the other. Failures come back as false with a message in the error string.
 */
#include "platform/window/png_file.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace platform {

namespace {

// Lets unique_ptr close the file on every return path; fclose's result is dropped, so write errors
// must be caught earlier.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

bool WritePng(const std::filesystem::path& path, const Picture& picture, std::string& error) {
    // The factors are widened before multiplying so a large picture cannot overflow int; 540 by
    // 960 needs 2073600 bytes. Checking before fopen leaves an existing file untouched when the
    // picture is unusable.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() < static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4) {
        error = "empty picture";
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        error = "cannot write " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_stdio(&image, file.get(), 0, picture.rgba.data(), 0, nullptr)) {
        error = "cannot encode " + path.string() + ": " + image.message;
        return false;
    }
    // Buffered bytes may reach the disk only now, so a full disk shows up here rather than in the
    // unchecked close.
    if (std::fflush(file.get()) != 0) {
        error = "cannot write " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool ReadPng(const std::filesystem::path& path, Picture& picture, std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = "cannot read " + path.string() + ": " + image.message;
        return false;
    }
    // The format must be set before PNG_IMAGE_SIZE, which computes the buffer size from it, and it
    // makes libpng convert other colour types to RGBA.
    image.format = PNG_FORMAT_RGBA;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
        error = "cannot decode " + path.string() + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace platform
