#pragma once

#include <functional>

#include "framework/level_end/ui_manager.h"
#include "level_ui/level_end/ui_roulette_logic.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace content_testing {

// Steps until the win screen's next button shows; when the roulette offers
// its multiplier instead, waits for its no-thanks button to grow in and taps it.
inline bool StepToNext(platform::World& world, Template::Managers::UIManager& screens,
                       const std::function<void(const platform::RectTransform&)>& tap, int maxFrames,
                       float frame = 1.0f / 60) {
    for (int i = 0; i < maxFrames; ++i) {
        if (screens.nextBtn && screens.nextBtn->gameObject().activeInHierarchy()) return true;
        auto* logic = screens.winUI ? screens.winUI->GetComponentInChildren<Keldrath_Game::UI::UIRouletteLogic>() : nullptr;
        platform::GameObject* noThanks = logic ? logic->noThanksBtn.get() : nullptr;
        if (noThanks && noThanks->activeInHierarchy() && noThanks->transform().localScale().x >= 0.99f) {
            tap(*noThanks->GetComponent<platform::RectTransform>());
            continue;
        }
        world.Step(frame);
    }
    return screens.nextBtn && screens.nextBtn->gameObject().activeInHierarchy();
}

}  // namespace content_testing
