#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// An 8-bit RGBA picture, rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    [[nodiscard]] const std::uint8_t* At(int x, int y) const {
        return rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    }
};

// Writes `picture` as a PNG file; false with `error` set when it cannot.
bool WritePng(const std::filesystem::path& path, const Picture& picture, std::string& error);
// Reads an 8-bit PNG back as RGBA (tests and tools).
bool ReadPng(const std::filesystem::path& path, Picture& picture, std::string& error);

}  // namespace platform
