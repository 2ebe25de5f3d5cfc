#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// File access for saves and read-only game resources. Paths the game passes
// are usually built from DataPath(); relative paths resolve against it too.
class Files {
public:
    Files() : Files(DefaultDataDir(), DefaultAssetsDir()) {}
    Files(std::filesystem::path dataDir, std::filesystem::path assetsDir);

    // $KELDRATH_DATA_DIR, else $XDG_DATA_HOME/keldrath, else ~/.local/share/keldrath.
    [[nodiscard]] static std::filesystem::path DefaultDataDir();
    // $KELDRATH_ASSETS, else the build's assets folder.
    [[nodiscard]] static std::filesystem::path DefaultAssetsDir();

    // The writable app folder (created on first call), without a trailing slash.
    [[nodiscard]] std::string DataPath() const;
    [[nodiscard]] std::string AssetsPath() const;
    [[nodiscard]] const std::filesystem::path& dataDir() const noexcept { return dataDir_; }
    [[nodiscard]] const std::filesystem::path& assetsDir() const noexcept { return assetsDir_; }

    [[nodiscard]] std::optional<std::string> ReadText(const std::string& path) const;
    // Replaces the file atomically: a temporary file in the same folder is
    // written, flushed to disk and renamed over the target, so a crash or a
    // failed write leaves the old content intact. Creates missing folders.
    [[nodiscard]] bool WriteText(const std::string& path, const std::string& content);
    [[nodiscard]] bool Exists(const std::string& path) const;
    // True when the file is gone afterwards (also when it never existed).
    bool Delete(const std::string& path);
    [[nodiscard]] bool Rename(const std::string& from, const std::string& to);
    [[nodiscard]] bool Copy(const std::string& from, const std::string& to, bool overwrite = true);
    // File names (not paths) directly inside a folder, sorted.
    [[nodiscard]] std::vector<std::string> List(const std::string& folder) const;
    // Deletes the temporary files that WriteText left in the data folder when
    // a process was killed mid-write; those of running processes are kept.
    // Returns how many were removed.
    int RemoveStaleTemporaries();

    // A read-only resource from the assets folder: tries <assets>/<name>, then
    // with .json, .csv and .txt appended.
    [[nodiscard]] std::optional<std::string> LoadResourceText(const std::string& name) const;
    [[nodiscard]] bool ResourceExists(const std::string& name) const;

    // Makes every WriteText fail at the flush (the temporary file is written,
    // then dropped) to test failed saves.
    void SetFailWrites(bool fail) noexcept { failWrites_ = fail; }
    [[nodiscard]] bool failWrites() const noexcept { return failWrites_; }
    [[nodiscard]] int writeCount() const noexcept { return writeCount_; }

    [[nodiscard]] std::filesystem::path Resolve(const std::string& path) const;

private:
    std::filesystem::path dataDir_;
    std::filesystem::path assetsDir_;
    bool failWrites_ = false;
    int writeCount_ = 0;
};

}  // namespace platform
