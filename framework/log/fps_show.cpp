/*
 * Turns the unscaled frame time into a smoothed value on each update, which the GUI pass inverts
 * into a frame-rate text.
 */
#include "framework/log/fps_show.h"

#include <cmath>

#include "framework/utils/non_alloc_string.h"
#include "platform/core/world.h"
#include "platform/input/input.h"

namespace Keldrath_Game {

void FPSShow::Awake() {
    w = world().input().screenWidth();
    h = world().input().screenHeight();
    style.alignment = platform::TextAnchor::UpperLeft;
    // Integer arithmetic: a screen 1080 high gives a font size of 18.
    style.fontSize = h * 2 / 120;
    style.textColor = platform::Color(0, 0, 0.5f, 1);
    rect = platform::Rect(0, 0, static_cast<float>(w), static_cast<float>(h * 2 / 120));
}

void FPSShow::Update() {
    // Closes a tenth of the gap per frame: from 0.020 with a 0.030 frame it goes to 0.021.
    deltaTime += (world().time().unscaledDeltaTime - deltaTime) * 0.1f;
}

void FPSShow::OnGUI() {
    // Before the first frame there is no frame time to invert.
    const int fps = deltaTime > 0 ? static_cast<int>(std::lround(1.0f / deltaTime)) : 0;
    label_ = &(UI::NonAllocString::instance() + fps + " fps").Dispose();
}

}  // namespace Keldrath_Game
