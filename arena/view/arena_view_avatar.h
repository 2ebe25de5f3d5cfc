#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/math/color.h"
#include "platform/render/texture.h"

namespace ArenaView {

class ArenaGalleryPicker;

// The player's avatar: a picture picked from the gallery, kept as
// "/avatar.jpg" in the data folder and shared by every arena scene.
class ArenaViewAvatar : public platform::Component {
public:
    static constexpr const char* kFileName = "/avatar.jpg";
    // A picked picture is scaled down to this many pixels on its longer side.
    static constexpr int kMaxSide = 512;

    // The avatar file's full path, empty until a scene set it.
    static inline std::string url;
    // The current picture, null until one loaded; it stays for the whole run.
    static inline std::shared_ptr<const platform::Texture2D> avatar;

    // What the rows show without a picture.
    static constexpr platform::Color kDefaultAvatar{0.55f, 0.42f, 0.36f, 1};
    // The gallery; the desktop one when unset.
    std::shared_ptr<ArenaGalleryPicker> picker;
    platform::Event<> OnAvatarLoadStart;
    platform::Event<> OnAvatarLoaded;

    void Init();
    // What stands for the avatar in a row: the picture's mean colour, or the default.
    [[nodiscard]] static platform::Color AvatarColor();
    // Asks the gallery for a picture; `callback` (may be empty) runs once it is the avatar.
    void PickImage(const std::function<void()>& callback = {});
    void LoadPlayerAvatar();
    // The picture at `path` as the avatar; false (the avatar unchanged, logged) when it does not decode.
    bool LoadLocalTexture(const std::string& path);
    // Shrunk, keeping its shape, to at most `maxSide` pixels a side (a smaller picture stays as it is).
    [[nodiscard]] static platform::Texture2D Scaled(const platform::Texture2D& picture, int maxSide);
    // Replaces the avatar file whole; the old file stays until the new one is in place.
    bool SaveTexturesToJpg(const platform::Texture2D& picture);

private:
    [[nodiscard]] static std::shared_ptr<platform::Texture2D> Decode(platform::World& world, const std::string& path);
};

}  // namespace ArenaView
