#pragma once

#include <filesystem>
#include <functional>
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

    // Reads see the writes queued in this frame as if they had landed.
    [[nodiscard]] std::optional<std::string> ReadText(const std::string& path) const;
    // Replaces the file atomically: a temporary file in the same folder is
    // written, flushed to disk and renamed over the target, so a crash or a
    // failed write leaves the old content intact. Creates missing folders.
    [[nodiscard]] bool WriteText(const std::string& path, const std::string& content);

    // Called once the write asked for is on disk (true) or has failed (false).
    using Landed = std::function<void(bool written)>;
    // WriteText, once per frame: inside a frame the write is queued and only
    // the last content asked for a path is written when the frame ends, the
    // paths in the order of their last request (a file written later in the
    // frame lands after those written before it). Outside a frame it writes at
    // once. True when written or queued; `landed` hears the real result.
    bool WriteAtFrameEnd(const std::string& path, std::string content, Landed landed = {});
    // `landed` joins the queued write of `path`; false (and `landed` is not
    // kept) when none waits.
    bool WhenWritten(const std::string& path, Landed landed);
    [[nodiscard]] bool HasQueuedWrites() const noexcept { return !queued_.empty(); }
    // The world's frame: from BeginFrame writes are queued, EndFrame writes them.
    void BeginFrame() noexcept { queuing_ = true; }
    void EndFrame();

    [[nodiscard]] bool Exists(const std::string& path) const;
    // These three land the queued writes first: they act on the files as the
    // frame has left them so far.
    // True when the file is gone afterwards (also when it never existed).
    bool Delete(const std::string& path);
    [[nodiscard]] bool Rename(const std::string& from, const std::string& to);
    [[nodiscard]] bool Copy(const std::string& from, const std::string& to, bool overwrite = true);
    // File names (not paths) directly inside a folder, sorted; queued files among them.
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
    struct Queued {
        std::filesystem::path target;
        std::string path;
        std::string content;
        std::vector<Landed> landed;
    };
    [[nodiscard]] const Queued* FindQueued(const std::filesystem::path& target) const;
    // Writes every queued file now (EndFrame, and before the calls that act on names).
    void WriteQueued();

    std::filesystem::path dataDir_;
    std::filesystem::path assetsDir_;
    bool failWrites_ = false;
    int writeCount_ = 0;
    bool queuing_ = false;
    std::vector<Queued> queued_;
};

}  // namespace platform
