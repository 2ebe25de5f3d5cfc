/*
 * Turns strings into GL textures and measures them, keeping both fonts and textures in caches so
 * that a label that stays the same is rasterised once. Open stores the font paths, Font opens a
 * size on first use, and Render looks up a texture by a key built from text, weight and size. Each
 * hit stamps the entry with the current frame, and EndFrame uses that stamp to drop stale ones.
 * Pixel sizes are clamped the same way everywhere, so measured widths match the rendered textures.
 */
#include "platform/window/text_renderer.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "platform/window/gl.h"

namespace platform {

namespace {

constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 300;
constexpr long kKeepFrames = 120;  // a texture unused this long is dropped

int Clamp(int size) { return std::clamp(size, kMinPixelSize, kMaxPixelSize); }

}  // namespace

// Fonts must be closed before TTF_Quit, and deleting the textures needs their GL context to be
// current still.
TextRenderer::~TextRenderer() {
    for (auto& [key, t] : textures_) glDeleteTextures(1, &t.id);
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
    if (ttfStarted_) TTF_Quit();
}

bool TextRenderer::Open(const std::string& regularFont, const std::string& boldFont, std::string& error) {
    // TTF_Init counts its calls, so the flag pairs one start with the single TTF_Quit in the
    // destructor.
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            error = std::string("cannot start the font library: ") + TTF_GetError();
            return false;
        }
        ttfStarted_ = true;
    }
    regular_ = regularFont;
    bold_ = boldFont;
    // Open both now so a missing font is reported at start, not mid-game.
    for (const std::string* path : {&regular_, &bold_}) {
        TTF_Font* probe = TTF_OpenFont(path->c_str(), 16);
        if (!probe) {
            error = "cannot open the font " + *path + ": " + TTF_GetError();
            return false;
        }
        TTF_CloseFont(probe);
    }
    return true;
}

TTF_Font* TextRenderer::Font(int pixelSize, bool bold) {
    // Doubling the size leaves the lowest bit for the weight: 40 regular gives 80 and 40 bold
    // gives 81, so no two fonts share a key.
    const int key = Clamp(pixelSize) * 2 + (bold ? 1 : 0);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont((bold ? bold_ : regular_).c_str(), Clamp(pixelSize));
    // A failed open is stored as null too, so it is not retried on each call; callers must check
    // the result.
    fonts_.emplace(key, f);
    return f;
}

const std::string& TextRenderer::Key(std::string_view text, int pixelSize, bool bold) {
    // Bold "OK" at 40 becomes OK, a zero byte, b and 40. The result refers to a shared member and
    // holds only until the next call.
    key_.assign(text);
    key_.push_back('\0');
    key_.push_back(static_cast<char>(bold ? 'b' : 'r'));
    key_.append(std::to_string(Clamp(pixelSize)));
    return key_;
}

int TextRenderer::Measure(std::string_view text, int pixelSize, bool bold) {
    if (text.empty()) return 0;
    TTF_Font* f = Font(pixelSize, bold);
    if (!f) return 0;
    // SDL_ttf needs a terminated string and a view may end mid-label, so the text is copied into a
    // reused buffer.
    scratch_.assign(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, scratch_.c_str(), &w, &h) != 0) return 0;
    return w;
}

int TextRenderer::LineHeight(int pixelSize, bool bold) {
    TTF_Font* f = Font(pixelSize, bold);
    return f ? TTF_FontLineSkip(f) : Clamp(pixelSize);
}

const TextRenderer::Texture* TextRenderer::Render(std::string_view text, int pixelSize, bool bold) {
    if (text.empty()) return nullptr;
    const std::string& key = Key(text, pixelSize, bold);
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastUsed = frame_;
        return it->second.id ? &it->second : nullptr;
    }
    Texture t;
    t.lastUsed = frame_;
    if (TTF_Font* f = Font(pixelSize, bold)) {
        scratch_.assign(text);
        // Rendered in white so that one texture serves every tint.
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(f, scratch_.c_str(), SDL_Color{255, 255, 255, 255});
        // On little-endian machines this format lays the bytes out as R, G, B, A, which is what
        // the upload below expects.
        SDL_Surface* surface = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
        if (surface) {
            glGenTextures(1, &t.id);
            glBindTexture(GL_TEXTURE_2D, t.id);
            // GL's default minifying filter wants mipmaps; with none uploaded, the texture would
            // be incomplete and not sampled.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            // Surface rows may be padded, so GL is told the real row length in pixels. It is reset
            // after the upload because the setting affects later uploads too.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, surface->pitch / 4);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, surface->w, surface->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         surface->pixels);
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            t.width = surface->w;
            t.height = surface->h;
            SDL_FreeSurface(surface);
        }
        if (rendered) SDL_FreeSurface(rendered);
    }
    // A failed render is cached with id 0, which makes later calls return null without trying
    // again until the entry expires.
    auto [it, inserted] = textures_.emplace(key, t);
    return it->second.id ? &it->second : nullptr;
}

void TextRenderer::EndFrame() {
    ++frame_;
    // The sweep runs once in 60 frames. An entry last used in frame 10 survives the sweep at 120
    // (110 frames old) and goes at 180 (170 frames old).
    if (frame_ % 60 != 0) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.id) glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
