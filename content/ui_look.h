#pragma once

#include <string>

#include "content/palette.h"
#include "platform/math/vector2.h"

namespace platform {
class Button;
class GameObject;
class CanvasScaler;
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace content {

// How the screens built here look: text sizes, filled rectangles, buttons in
// their role's colour and captions that read on what they are written on.
namespace look {

// The smallest window the game opens, and its smallest text: 44 canvas units
// come out at 12 px or more there (the canvases scale by min(360 / 1080, 540 / 1920)).
inline constexpr int kMinWindowWidth = 360;
inline constexpr int kMinWindowHeight = 540;
inline constexpr float kTextSize = 44;
inline constexpr float kTitleSize = 60;

// The canvases' reference: a phone held upright. The whole reference fits in
// any window, upright or on its side, so the screens' edges stay in view.
inline constexpr platform::Vector2 kReference{1080, 1920};
void FitWindow(platform::CanvasScaler& scaler);

// A rectangle in `color` (an image without a picture).
platform::Image& Fill(platform::RectTransform& rect, const platform::Color& color);

// A text on `parent`, coloured to read on the nearest filled rectangle at or above it.
platform::Text& Write(platform::RectTransform& parent, const std::string& name, const std::string& text,
                      platform::Vector2 position, platform::Vector2 size, float fontSize = kTextSize);
// The same, showing the localization table's entry for `key` in the player's language.
platform::Text& Caption(platform::RectTransform& parent, const std::string& name, const std::string& key,
                        platform::Vector2 position, platform::Vector2 size, float fontSize = kTextSize);

// A text that takes no presses: a read-out or a control's caption.
platform::Text& Label(platform::RectTransform& parent, const std::string& name, const std::string& text,
                      platform::Vector2 position, platform::Vector2 size, float fontSize = kTextSize);
// A filled rectangle that takes no presses (a backdrop, a bar, a badge), as its object.
platform::GameObject& Mark(platform::RectTransform& parent, const std::string& name, platform::Vector2 position,
                           platform::Vector2 size, const platform::Color& color);
// A button in its role's colour with a caption that fills it.
platform::Button& ButtonOn(platform::RectTransform& parent, const std::string& name, const std::string& caption,
                           platform::Vector2 position, platform::Vector2 size, const platform::Color& role);

// Gives a button its role's colour in every state (pressed darker, disabled
// in Palette::disabled) and keeps its captions readable on it.
void Paint(platform::Button& button, const platform::Color& role);
// Keeps one more caption of `button` readable (one added after Paint).
void KeepReadable(platform::Button& button, platform::Text& caption);

}  // namespace look

}  // namespace content
