/*
 * Stands in for a gallery by picking the most recently written .jpg or .jpeg file directly inside
 * the data folder's "gallery".
 */
#include "arena/view/arena_gallery_picker.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/core/world.h"
#include "platform/io/files.h"

namespace ArenaView {

ArenaGalleryPicker::Answer ArenaGalleryPicker::Pick(platform::World& world, const std::string&) {
    namespace fs = std::filesystem;
    Answer answer;
    const fs::path folder = fs::path(world.files().DataPath()) / "gallery";
    std::error_code error;
    fs::file_time_type newest{};
    // A missing folder sets the error, so the loop is skipped and the answer stays Nothing. A file
    // whose time cannot be read is passed over: a successful increment clears the error.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string ext = it->path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (!it->is_regular_file(error) || (ext != ".jpg" && ext != ".jpeg")) continue;
        const auto time = it->last_write_time(error);
        if (error) continue;
        if (answer.kind == Answer::Kind::Nothing || time > newest) {
            newest = time;
            answer.kind = Answer::Kind::Path;
            answer.path = it->path().string();
        }
    }
    return answer;
}

}  // namespace ArenaView
