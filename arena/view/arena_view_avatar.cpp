/*
 * Loads, picks, shrinks and saves the player's avatar. The path and the picture are static, so
 * every instance shares them, while the events and the picker belong to one instance. Init sets
 * the path and loads the saved file if no picture is held yet. PickImage decodes the chosen file,
 * scales it down, makes it the avatar and then writes it to the path, so Init has to come first
 * for the file to be saved.
 */
#include "arena/view/arena_view_avatar.h"

#include <algorithm>
#include <vector>

#include "arena/view/arena_gallery_picker.h"
#include "framework/log/print.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "platform/io/files.h"

namespace ArenaView {

// Statics outlive the components, so both are dropped here; the next Init then sets the path and
// loads from disk again.
KELDRATH_STATIC_RESET(ArenaViewAvatar) {
    ArenaViewAvatar::url.clear();
    ArenaViewAvatar::avatar = nullptr;
}

void ArenaViewAvatar::Init() {
    url = world().files().DataPath() + kFileName;
    // A later scene keeps the picture already in memory and does not read the file again.
    if (!avatar) LoadPlayerAvatar();
}

platform::Color ArenaViewAvatar::AvatarColor() {
    // The local copy of the shared pointer keeps the picture alive while its pixels are summed.
    const auto picture = avatar;
    if (!picture || picture->pixels().empty()) return kDefaultAvatar;
    double r = 0, g = 0, b = 0;
    for (const platform::Color32& p : picture->pixels()) {
        r += p.r;
        g += p.g;
        b += p.b;
    }
    // Pixel count times 255 turns a sum into a 0 to 1 mean: two pixels with red 255 and 0 give 255
    // / 510 = 0.5. The picture's alpha is ignored and the result is opaque.
    const double n = static_cast<double>(picture->pixels().size()) * 255.0;
    return {static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n), 1};
}

// Null means the file could not be read, did not decode or has no area, so callers need only one
// test.
std::shared_ptr<platform::Texture2D> ArenaViewAvatar::Decode(platform::World& world, const std::string& path) {
    const auto bytes = world.files().ReadText(path);
    if (!bytes) return nullptr;
    auto picture = std::make_shared<platform::Texture2D>();
    if (!picture->LoadImage(std::vector<std::uint8_t>(bytes->begin(), bytes->end())) || picture->width() <= 0 ||
        picture->height() <= 0)
        return nullptr;
    return picture;
}

void ArenaViewAvatar::LoadPlayerAvatar() {
    if (!url.empty() && world().files().Exists(url)) (void)LoadLocalTexture(url);
}

bool ArenaViewAvatar::LoadLocalTexture(const std::string& path) {
    // A missing file returns without raising OnAvatarLoaded; a file that exists raises it whether
    // or not it decodes.
    if (!world().files().Exists(path)) return false;
    auto picture = Decode(world(), path);
    if (!picture) {
        // A damaged file leaves the default; the screens still hear that loading ended.
        Print::LogWarning("ArenaView: the avatar at " + path + " does not decode");
        OnAvatarLoaded.Raise();
        return false;
    }
    avatar = std::move(picture);
    OnAvatarLoaded.Raise();
    return true;
}

// Every way out raises OnAvatarLoaded once, to match the start event above. The callback runs only
// on success, and before that event.
void ArenaViewAvatar::PickImage(const std::function<void()>& callback) {
    OnAvatarLoadStart.Raise();
    ArenaGalleryPicker desktop;
    ArenaGalleryPicker& gallery = picker ? *picker : desktop;
    const ArenaGalleryPicker::Answer answer = gallery.Pick(world(), "image/*");
    // A refusal, no choice and an empty path all end the same way, with the old avatar kept.
    if (answer.kind != ArenaGalleryPicker::Answer::Kind::Path || answer.path.empty()) {
        OnAvatarLoaded.Raise();
        return;
    }
    Print::Log("Image path: " + answer.path);
    auto picture = Decode(world(), answer.path);
    if (!picture) {
        Print::Log("Couldn't load texture from " + answer.path);
        OnAvatarLoaded.Raise();
        return;
    }
    auto scaled = std::make_shared<platform::Texture2D>(Scaled(*picture, kMaxSide));
    // Set before the save, the callback and the event, so listeners already see the new picture,
    // and a failed write does not take it away for this run.
    avatar = scaled;
    (void)SaveTexturesToJpg(*scaled);
    if (callback) callback();
    OnAvatarLoaded.Raise();
}

platform::Texture2D ArenaViewAvatar::Scaled(const platform::Texture2D& picture, int maxSide) {
    const int w = picture.width(), h = picture.height();
    const int side = std::max(w, h);
    if (side <= maxSide || w <= 0 || h <= 0) return picture;
    // A 2000x1000 picture with maxSide 512 becomes 512x256. The product is taken in long long so
    // it cannot overflow int, and the lower bound of 1 keeps a very thin picture from losing a
    // side.
    const int nw = std::max(1, static_cast<int>(static_cast<long long>(w) * maxSide / side));
    const int nh = std::max(1, static_cast<int>(static_cast<long long>(h) * maxSide / side));
    std::vector<platform::Color32> out(static_cast<std::size_t>(nw) * static_cast<std::size_t>(nh));
    // Each new pixel is the mean of the block of old pixels it covers.
    for (int y = 0; y < nh; ++y) {
        // Blocks meet without gaps or overlap: with h 1000 and nh 256, row 0 covers old rows 0 to
        // 2 and row 1 covers 3 to 6. Each block has at least one row and one column, so n is never
        // zero in the division below.
        const int y0 = static_cast<int>(static_cast<long long>(y) * h / nh);
        const int y1 = std::max(y0 + 1, static_cast<int>(static_cast<long long>(y + 1) * h / nh));
        for (int x = 0; x < nw; ++x) {
            const int x0 = static_cast<int>(static_cast<long long>(x) * w / nw);
            const int x1 = std::max(x0 + 1, static_cast<int>(static_cast<long long>(x + 1) * w / nw));
            unsigned long long r = 0, g = 0, b = 0, a = 0, n = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const platform::Color32 p = picture.GetPixel(sx, sy);
                    r += p.r;
                    g += p.g;
                    b += p.b;
                    a += p.a;
                    ++n;
                }
            out[static_cast<std::size_t>(y) * static_cast<std::size_t>(nw) + static_cast<std::size_t>(x)] = {
                static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n), static_cast<std::uint8_t>(b / n),
                static_cast<std::uint8_t>(a / n)};
        }
    }
    platform::Texture2D scaled;
    scaled.SetPixels(std::move(out), nw, nh);
    return scaled;
}

bool ArenaViewAvatar::SaveTexturesToJpg(const platform::Texture2D& picture) {
    if (url.empty()) return false;
    const std::vector<std::uint8_t> bytes = picture.EncodeToJPG();
    // An empty encoding is not written, so the file already there survives.
    if (bytes.empty()) return false;
    // WriteText puts a temporary file in place: no moment without an avatar file.
    if (!world().files().WriteText(url, std::string(bytes.begin(), bytes.end()))) {
        Print::LogWarning("ArenaView: the avatar was not saved");
        return false;
    }
    return true;
}

}  // namespace ArenaView
