/*
 * Lights a dot from the missions' state, checked on binding, on the missions' init event and every
 * half second of real time. Init does the binding, called directly or from Start, and polling
 * needs it done first.
 */
#include "lobby/missions/ui_quests_dot_indicator.h"

#include <algorithm>

#include "framework/popups/window_animations.h"
#include "lobby/missions/daily_missions.h"
#include "platform/core/game_object.h"

namespace Keldrath_Game::UI {

void UIQuestsDotIndicator::Init(DailyMissions& dailyMissions, WindowAnimations* window) {
    dailyMissions_ = &dailyMissions;
    const platform::Ref<UIQuestsDotIndicator> self(this);
    dailyMissions.onInit.Add(this, [self] {
        if (self) self->Check();
    });
    if (window)
        window->OnHide.Add(this, [self] {
            if (self && self->dot) self->dot->SetActive(false);
        });
    Check();
    // An enable before the binding starts no poll, so it starts here; an inactive component leaves
    // that to OnEnable.
    if (isActiveAndEnabled()) StartCoroutine(Poll());
}

void UIQuestsDotIndicator::Start() {
    if (missions && !dailyMissions_) Init(*missions, window.get());
}

void UIQuestsDotIndicator::OnEnable() {
    if (dailyMissions_) StartCoroutine(Poll());
}

void UIQuestsDotIndicator::Check() {
    DailyMissions* m = dailyMissions_.get();
    bool waiting = false;
    if (m && m->hasSet && m->savesData)
        waiting = std::any_of(m->quests.quests.begin(), m->quests.quests.end(), [m](const auto& q) {
            // A counter that has reached its goal counts even before the completed flag is set:
            // 1.0 lights the dot, 0.9 does not.
            return !q.rewarded && (q.completed || q.Check(*m->savesData) >= 1.0f);
        });
    if (dot) dot->SetActive(waiting);
}

platform::Routine UIQuestsDotIndicator::Poll() {
    while (true) {
        Check();
        co_await platform::WaitRealSeconds(0.5f);
    }
}

}  // namespace Keldrath_Game::UI
