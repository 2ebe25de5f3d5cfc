/*
 * Carries the end-of-match widget into the level scene and plays its ending there as one
 * coroutine. Active detaches the object and starts Run, which raises the star, lets
 * WaitForArenaTab open the tab and then, after a win, flies the star down, counts the rating to
 * zero and shrinks the star. Timing uses realtimeSinceStartup, so the game's time scale has no
 * effect on it. The star is fetched from its Ref again after each frame's wait, since it may be
 * gone by then.
 */
#include "arena/match/ui_arena_cross_scene_move.h"

#include <algorithm>
#include <string>

#include "arena/view/arena_view_manager.h"
#include "framework/constants/constants.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Arena {

namespace {

using Keldrath_Game::UI::UIBottomPanel;

constexpr float kRiseSeconds = 1;
constexpr float kRiseHeight = 1000;
constexpr float kArriveSeconds = 1;
constexpr float kCountDownSeconds = 4;
constexpr float kShrinkSeconds = 1;

// A tab bar of the level scene that has set its first tab.
UIBottomPanel* Bar() {
    // A bar that exists but is not yet initialised counts as absent, so callers need just one null
    // check.
    UIBottomPanel* bar = UIBottomPanel::Instance.get();
    return bar && bar->IsInited() ? bar : nullptr;
}

// The star comes to rest just over the tab, whole inside its canvas, so the
// tab's caption and the counted rating both stay readable.
void KeepAboveTab(platform::RectTransform& star) {
    const platform::RectTransform* canvas =
        star.transform().parent() ? star.transform().parent()->gameObject().GetComponent<platform::RectTransform>()
                                  : nullptr;
    if (!canvas) return;
    const platform::Vector2 size = star.sizeDelta();
    constexpr float kMargin = 20;
    constexpr float kBarHeight = 240;  // the tab bar's buttons with their captions
    // Limits are symmetrical about zero until the bar's height is added below: on a 1080 by 1920
    // canvas a 200 by 200 star keeps x within -420 to 420 and y within -600 to 840.
    const platform::Vector2 half{canvas->rect().width / 2 - size.x / 2 - kMargin,
                                 canvas->rect().height / 2 - size.y / 2 - kMargin};
    platform::Vector2 at = star.anchoredPosition();
    at.x = std::clamp(at.x, -half.x, half.x);
    at.y = std::clamp(at.y, -half.y + kBarHeight, half.y);
    star.SetAnchoredPosition(at);
}

}  // namespace

void UIArenaCrossSceneMove::ShowStar() {
    if (platform::RectTransform* s = star.get()) s->gameObject().SetActive(true);
    if (platform::Text* t = starText.get()) t->SetText("+" + std::to_string(ratingPoints));
}

void UIArenaCrossSceneMove::Active(bool isWin) {
    // Later calls do nothing, even once the phase is Done, so a second Run never moves the same
    // star.
    if (phase_ != Phase::Idle) return;
    phase_ = Phase::Rising;
    // A child goes with its parent, so the object becomes a root before it is marked to outlive
    // the load.
    gameObject().transform().SetParent(nullptr);
    world().DontDestroyOnLoad(gameObject());
    // A loss hides the star only; Run still goes on to open the arena tab.
    if (!isWin)
        if (platform::RectTransform* s = star.get()) s->gameObject().SetActive(false);
    StartCoroutine(Run(isWin));
}

platform::Routine UIArenaCrossSceneMove::WaitForArenaTab() {
    const auto& time = world().time();
    phase_ = Phase::WaitingForTabs;
    // The clock restarts for each of the three waits, so together they can take about 30 real
    // seconds.
    double since = time.realtimeSinceStartup;
    while (!Bar() && time.realtimeSinceStartup - since < kWaitLimit) co_await platform::NextFrame();
    phase_ = Phase::PressingTab;
    since = time.realtimeSinceStartup;
    while (time.realtimeSinceStartup - since < kWaitLimit) {
        UIBottomPanel* bar = Bar();
        if (bar && bar->ActiveTabIndex() == UIBottomPanel::ARENA_INDEX) break;
        // Pressed again each frame until the bar reports the tab as active, so a press that has no
        // effect is retried.
        if (bar) bar->TabPressed(UIBottomPanel::ARENA_INDEX);
        co_await platform::NextFrame();
    }
    // The arena's own screens, in a build that has them, come a few frames later.
    phase_ = Phase::WaitingForArena;
    since = time.realtimeSinceStartup;
    // Without that scene in the build the loop below ends at once instead of running to its limit.
    const bool viewScene = world().scenes().Exists(std::string(Constants::ArenaViewSceneName));
    while (viewScene && !ArenaView::ArenaViewManager::IsLoaded() && time.realtimeSinceStartup - since < kWaitLimit)
        co_await platform::NextFrame();
}

platform::Routine UIArenaCrossSceneMove::Run(bool isWin) {
    const auto& time = world().time();
    platform::RectTransform* s = isWin ? star.get() : nullptr;
    const platform::Vector2 from = s ? s->anchoredPosition() : platform::Vector2{};
    // Moves linearly from the starting height: from y = 200, half a second gives 600. The end test
    // comes after the move, so the last frame lands exactly on the target.
    for (double start = time.realtimeSinceStartup;;) {
        const float k = std::min(1.0f, static_cast<float>(time.realtimeSinceStartup - start) / kRiseSeconds);
        if ((s = isWin ? star.get() : nullptr)) s->SetAnchoredPosition({from.x, from.y + (kRiseHeight - from.y) * k});
        if (k >= 1) break;
        co_await platform::NextFrame();
    }
    co_await WaitForArenaTab();
    // Without the level's arena tab there is nowhere to fly to.
    const UIBottomPanel* bar = Bar();
    // The waits also end on a timeout, so the tab's state is read again here.
    if (isWin && bar && bar->ActiveTabIndex() == UIBottomPanel::ARENA_INDEX) {
        phase_ = Phase::Flight;
        // Down onto the arena tab's point of the bar, where one is authored.
        platform::Transform* point = bar->GetArenaPoint();
        s = star.get();
        if (s && point) {
            const platform::Vector3 a = s->transform().position();
            const platform::Vector3 b = point->position();
            for (double start = time.realtimeSinceStartup;;) {
                const float k =
                    std::min(1.0f, static_cast<float>(time.realtimeSinceStartup - start) / kArriveSeconds);
                if ((s = star.get())) {
                    // Each step is computed from a and b, not from the last clamped position, so
                    // the clamp does not distort the rest of the path.
                    s->transform().SetPosition(a + (b - a) * k);
                    KeepAboveTab(*s);
                }
                if (k >= 1) break;
                co_await platform::NextFrame();
            }
        }
        for (double start = time.realtimeSinceStartup;;) {
            const float k =
                std::min(1.0f, static_cast<float>(time.realtimeSinceStartup - start) / kCountDownSeconds);
            // Rounds to the nearest whole number: 10 points show +8 at k = 0.25, and +0 from just
            // past k = 0.95.
            const int left = static_cast<int>(static_cast<float>(ratingPoints) * (1 - k) + 0.5f);
            if (platform::Text* t = starText.get()) t->SetText("+" + std::to_string(left));
            if (k >= 1) break;
            co_await platform::NextFrame();
        }
        for (double start = time.realtimeSinceStartup;;) {
            const float k = std::min(1.0f, static_cast<float>(time.realtimeSinceStartup - start) / kShrinkSeconds);
            if ((s = star.get())) s->transform().SetLocalScale({1 - k, 1 - k, 1});
            if (k >= 1) break;
            co_await platform::NextFrame();
        }
    }
    phase_ = Phase::Done;
    world().Destroy(gameObject());
}

}  // namespace Arena
