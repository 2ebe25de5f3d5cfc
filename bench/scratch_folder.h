#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

// A data folder of this process alone, removed when it goes: two benchmark
// runs at once (or a test beside one) never read or delete each other's saves.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& tag) {
        std::string pattern = (std::filesystem::temp_directory_path() / ("keldrath_" + tag + "_XXXXXX")).string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }
    // A sub-folder, emptied: a new save for each iteration.
    [[nodiscard]] std::filesystem::path Fresh(const std::string& name) const {
        const std::filesystem::path p = path_ / name;
        std::error_code ec;
        std::filesystem::remove_all(p, ec);
        return p;
    }

private:
    std::filesystem::path path_;
};
