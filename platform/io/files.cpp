/*
 * Reads and writes text files under a data folder and looks up read-only resources under an assets
 * folder. WriteText replaces a file by writing a temporary beside it and renaming that over the
 * target. While queuing is on, WriteAtFrameEnd holds content in memory and EndFrame writes it out;
 * ReadText, Exists and List consult that queue, so callers see pending content as if it were on
 * disk. Delete, Rename and Copy flush the queue first. Relative paths resolve against the data
 * folder.
 */
#include "platform/io/files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/log/log.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

std::string EnvOr(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

bool WriteAll(int fd, const std::string& content) {
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A signal can interrupt the call before anything is written, so it is retried. Short
            // writes are handled by advancing p and looping for the remainder.
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; failure here does not undo the write.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

// WriteText names its temporary file ".<name>.tmp<pid>_<serial>"; the pid
// of a file this function accepts, else 0.
pid_t TemporaryOwner(const std::string& name) {
    if (name.size() < 2 || name[0] != '.') return 0;
    // Searches from the right because the target's own name may contain ".tmp" as well.
    const std::size_t tmp = name.rfind(".tmp");
    if (tmp == std::string::npos || tmp == 0) return 0;
    const std::size_t underscore = name.find('_', tmp);
    if (underscore == std::string::npos || underscore == tmp + 4 || underscore + 1 == name.size()) return 0;
    const auto digits = [&](std::size_t from, std::size_t to) {
        return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(from),
                           name.begin() + static_cast<std::ptrdiff_t>(to),
                           [](unsigned char c) { return c >= '0' && c <= '9'; });
    };
    // The explicit checks for empty numbers above are needed because all_of accepts an empty
    // range. The limit of nine digits keeps the value within a 32-bit integer.
    // ".Save.json.tmp1234_7" yields 1234, while ".Save.json.tmp12x_7" yields 0.
    if (!digits(tmp + 4, underscore) || !digits(underscore + 1, name.size()) || underscore - tmp - 4 > 9) return 0;
    return static_cast<pid_t>(std::stol(name.substr(tmp + 4, underscore - tmp - 4)));
}

}  // namespace

namespace {

// Paths the game builds from DataPath() resolve against the data folder
// again: a relative folder would be applied twice (d1/d1/Save.json).
fs::path Absolute(fs::path path) {
    if (path.empty() || path.is_absolute()) return path;
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    return ec ? path : absolute.lexically_normal();
}

}  // namespace

Files::Files(fs::path dataDir, fs::path assetsDir)
    : dataDir_(Absolute(std::move(dataDir))), assetsDir_(std::move(assetsDir)) {}

fs::path Files::DefaultDataDir() {
    // An empty variable counts as unset, so the search falls through to the next location.
    if (auto d = EnvOr("KELDRATH_DATA_DIR"); !d.empty()) return d;
    if (auto x = EnvOr("XDG_DATA_HOME"); !x.empty()) return fs::path(x) / "keldrath";
    if (auto h = EnvOr("HOME"); !h.empty()) return fs::path(h) / ".local" / "share" / "keldrath";
    return fs::temp_directory_path() / "keldrath";
}

fs::path Files::DefaultAssetsDir() {
    if (auto a = EnvOr("KELDRATH_ASSETS"); !a.empty()) return a;
#ifdef KELDRATH_ASSETS_DIR
    return KELDRATH_ASSETS_DIR;
#else
    return "assets";
#endif
}

std::string Files::DataPath() const {
    std::error_code ec;
    fs::create_directories(dataDir_, ec);
    std::string s = dataDir_.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

std::string Files::AssetsPath() const {
    std::string s = assetsDir_.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

// Gives the key under which queued writes are compared as well as the path on disk. Nothing is
// normalized here, so "a.json" and "./a.json" are different queue entries.
fs::path Files::Resolve(const std::string& path) const {
    fs::path p(path);
    return p.is_absolute() ? p : dataDir_ / p;
}

std::optional<std::string> Files::ReadText(const std::string& path) const {
    const fs::path p = Resolve(path);
    // Pending content wins over the disk, which still holds the previous version until the queue
    // is written.
    if (const Queued* q = FindQueued(p)) return q->content;
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    // Tests the input stream, not out: inserting an empty file sets the fail bit on out, yet the
    // right result is an empty string and not nullopt.
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

bool Files::WriteText(const std::string& path, const std::string& content) {
    const fs::path target = Resolve(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    fs::create_directories(folder, ec);

    // The serial keeps temporary names distinct within the process, and the pid does so between
    // running processes.
    static std::atomic<unsigned> serial{0};
    std::string name = ".";
    name += target.filename().string();
    name += ".tmp";
    name += std::to_string(::getpid());
    name += '_';
    name += std::to_string(serial++);
    // The temporary lives in the target's folder because rename cannot cross file systems.
    const fs::path temp = folder / name;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // The test switch fails the flush, after the temporary file has been
    // written: the same path a full disk takes.
    bool ok = WriteAll(fd, content) && !failWrites_ && ::fsync(fd) == 0;
    // The descriptor is closed even after a failed write, and an error reported by close also
    // fails the operation.
    ok = (::close(fd) == 0) && ok;
    // Renaming only after the flush means the target's name never points at content that was not
    // completely written; on failure the old file stays as it was.
    if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        fs::remove(temp, ec);
        return false;
    }
    SyncFolder(folder);
    ++writeCount_;
    return true;
}

const Files::Queued* Files::FindQueued(const fs::path& target) const {
    for (const Queued& q : queued_)
        if (q.target == target) return &q;
    return nullptr;
}

// With queuing off, writes at once and returns the real outcome. With queuing on, true means only
// that the write was accepted, and landed later receives the result. A second write to the same
// target replaces the first, so two saves in one frame cost one disk write.
bool Files::WriteAtFrameEnd(const std::string& path, std::string content, Landed landed) {
    if (!queuing_) {
        const bool ok = WriteText(path, content);
        if (landed) landed(ok);
        return ok;
    }
    const fs::path target = Resolve(path);
    Queued entry{target, path, std::move(content), {}};
    for (auto it = queued_.begin(); it != queued_.end(); ++it) {
        if (it->target != target) continue;
        // The earlier callers' state is part of the later one: they hear when it lands.
        entry.landed = std::move(it->landed);
        queued_.erase(it);
        break;
    }
    // Empty listeners are never stored, because WriteQueued calls each one without testing it.
    if (landed) entry.landed.push_back(std::move(landed));
    queued_.push_back(std::move(entry));
    return true;
}

// Attaches a listener to a write that is already pending. On false nothing was queued for the
// path, and the listener is dropped without being called.
bool Files::WhenWritten(const std::string& path, Landed landed) {
    const fs::path target = Resolve(path);
    for (Queued& q : queued_)
        if (q.target == target) {
            if (landed) q.landed.push_back(std::move(landed));
            return true;
        }
    return false;
}

void Files::WriteQueued() {
    if (queued_.empty()) return;
    // Writes asked for by the callbacks below go out at once.
    const bool queuing = queuing_;
    queuing_ = false;
    // The batch is moved out first so that callbacks using this object cannot change the vector
    // being iterated.
    std::vector<Queued> queued = std::move(queued_);
    queued_.clear();
    for (Queued& q : queued) {
        // A failed write does not stop the rest of the batch and is not queued again;
        // landed(false) is how its callers learn of it.
        const bool ok = WriteText(q.path, q.content);
        for (Landed& landed : q.landed) {
            try {
                landed(ok);
            } catch (const std::exception& e) {
                LogError(std::string("Files: a write's listener failed: ") + e.what());
            } catch (...) {
                LogError("Files: a write's listener failed");
            }
        }
    }
    queuing_ = queuing;
}

void Files::EndFrame() {
    // The flush comes before the switch because WriteQueued restores the earlier queuing_ value,
    // which would otherwise stay on.
    WriteQueued();
    queuing_ = false;
}

bool Files::Exists(const std::string& path) const {
    std::error_code ec;
    if (!queued_.empty() && FindQueued(Resolve(path))) return true;
    return fs::exists(Resolve(path), ec);
}

// Flushes first, since a write still queued for this path would bring the file back at the end of
// the frame. Deleting a file that does not exist succeeds.
bool Files::Delete(const std::string& path) {
    WriteQueued();
    std::error_code ec;
    fs::remove(Resolve(path), ec);
    return !fs::exists(Resolve(path), ec);
}

// The flush puts pending content for the source on disk, so the rename carries the latest version.
bool Files::Rename(const std::string& from, const std::string& to) {
    WriteQueued();
    std::error_code ec;
    fs::rename(Resolve(from), Resolve(to), ec);
    return !ec;
}

bool Files::Copy(const std::string& from, const std::string& to, bool overwrite) {
    WriteQueued();
    std::error_code ec;
    const auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
    // Without overwrite, an existing destination makes the copy fail and stays unchanged.
    return fs::copy_file(Resolve(from), Resolve(to), options, ec) && !ec;
}

std::vector<std::string> Files::List(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code ec;
    const fs::path where = Resolve(folder);
    for (fs::directory_iterator it(where, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    // A queued file may not exist on disk yet, or may replace one that does; the sort and unique
    // below remove the second mention.
    for (const Queued& q : queued_)
        if (q.target.parent_path() == where) names.push_back(q.target.filename().string());
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

int Files::RemoveStaleTemporaries() {
    int removed = 0;
    std::error_code ec;
    for (const auto& name : List(DataPath())) {
        const pid_t owner = TemporaryOwner(name);
        // Skips names that are not temporaries, and this process's own files, which may belong to
        // a write in progress.
        if (owner <= 0 || owner == ::getpid()) continue;
        // A process that still runs may be about to rename its file.
        if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
        const fs::path p = dataDir_ / name;
        // Counts only files actually removed; a failure on one does not end the sweep.
        if (fs::is_regular_file(p, ec) && fs::remove(p, ec)) ++removed;
    }
    return removed;
}

std::optional<std::string> Files::LoadResourceText(const std::string& name) const {
    // The exact name is tried first, then the extensions in this order: "levels" finds levels.json
    // before levels.csv. A folder called "levels" is passed over because only regular files count.
    for (const char* ext : {"", ".json", ".csv", ".txt"}) {
        const fs::path p = assetsDir_ / (name + ext);
        std::error_code ec;
        if (!fs::is_regular_file(p, ec)) continue;
        std::ifstream in(p, std::ios::binary);
        if (!in) continue;
        std::ostringstream out;
        out << in.rdbuf();
        return std::move(out).str();
    }
    return std::nullopt;
}

bool Files::ResourceExists(const std::string& name) const {
    // Keep this list the same as the one in LoadResourceText, so both recognize the same names.
    for (const char* ext : {"", ".json", ".csv", ".txt"}) {
        std::error_code ec;
        if (fs::is_regular_file(assetsDir_ / (name + ext), ec)) return true;
    }
    return false;
}

}  // namespace platform
