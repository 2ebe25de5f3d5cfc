#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

struct _TTF_Font;

namespace platform {

// Renders runs of text with SDL2_ttf into white GL textures (tinted when
// drawn), cached by text, pixel size and weight; textures unused for a while
// are dropped so changing labels (timers, counters) do not pile up.
class TextRenderer {
public:
    struct Texture {
        unsigned id = 0;
        int width = 0;
        int height = 0;
        long lastUsed = 0;
    };

    TextRenderer() = default;
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Needs SDL_ttf's fonts; false with `error` set when a font cannot be opened.
    bool Open(const std::string& regularFont, const std::string& boldFont, std::string& error);
    // Width in pixels of one line of `text`.
    [[nodiscard]] int Measure(std::string_view text, int pixelSize, bool bold);
    [[nodiscard]] int LineHeight(int pixelSize, bool bold);
    // Null for empty text or a failed render. Needs a current GL context.
    const Texture* Render(std::string_view text, int pixelSize, bool bold);
    // Call once per drawn frame.
    void EndFrame();
    [[nodiscard]] std::size_t cachedTextures() const noexcept { return textures_.size(); }

private:
    _TTF_Font* Font(int pixelSize, bool bold);
    const std::string& Key(std::string_view text, int pixelSize, bool bold);

    std::string regular_;
    std::string bold_;
    bool ttfStarted_ = false;
    std::unordered_map<int, _TTF_Font*> fonts_;
    std::unordered_map<std::string, Texture> textures_;
    std::string key_;
    std::string scratch_;
    long frame_ = 0;
};

}  // namespace platform
