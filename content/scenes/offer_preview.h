#pragma once

#include "platform/math/vector2.h"

namespace platform {
class RectTransform;
class World;
}  // namespace platform

namespace UI::Shop {
class UI_Shop_OfferPreviewWindow;
}

namespace content {

// The laser tower pack's video over the whole screen: the frames, the pack's
// price with the old one on Buy, and Close. Hidden until shown.
UI::Shop::UI_Shop_OfferPreviewWindow& BuildOfferPreviewWindow(platform::RectTransform& parent);
// The same video in place of an offer's art, at `at` and `size` in `parent`:
// no buttons of its own, the offer's close closes it.
UI::Shop::UI_Shop_OfferPreviewWindow& BuildInPlacePreview(platform::RectTransform& parent, platform::Vector2 at,
                                                          platform::Vector2 size);

// "OfferVideoFrames": the video's frames, loaded beside the lobby while a preview shows.
void RegisterOfferVideoFrames(platform::World& world);
inline constexpr int kOfferVideoFrames = 40;

}  // namespace content
