#pragma once

#include <string>

namespace platform {
class World;
}

namespace ArenaView {

// The device's gallery, asked for one image. The desktop build answers with
// the newest JPG in the data folder's "gallery" folder, or nothing; tests put
// a scripted answer in its place.
class ArenaGalleryPicker {
public:
    struct Answer {
        enum class Kind { Nothing, Denied, Path };
        Kind kind = Kind::Nothing;
        std::string path;
    };

    virtual ~ArenaGalleryPicker() = default;
    [[nodiscard]] virtual Answer Pick(platform::World& world, const std::string& mimeType);
};

}  // namespace ArenaView
