/*
 * Runs from the game manager's update event: every so often Recount gathers both sides' archers
 * and sums their power, and on each update Ease moves the shown numbers toward those sums and Show
 * writes them out. The merge screen and the fight take their archers from different places. The
 * archer lists hold raw pointers and are refilled right before each sum, so they must not be read
 * between recounts.
 */
#include "level_ui/controls/ui_power_counter.h"

#include <cmath>
#include <string>

#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "framework/camera/camera_follow.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"

namespace Keldrath_Game::UI {

using Template::Managers::GameManager;

namespace {

// Takes the archers from the children of the bastion's persons node. The list is cleared first, so
// a missing bastion or node gives a power of 0, not the old one.
void Collect(Gameplay::Bastion* bastion, std::vector<Gameplay::Arrowman*>& out) {
    out.clear();
    platform::Transform* persons = bastion ? bastion->persons.get() : nullptr;
    if (!persons) return;
    for (int i = 0; i < persons->childCount(); ++i)
        if (auto* man = persons->GetChild(i).gameObject().GetComponent<Gameplay::Arrowman>()) out.push_back(man);
}

void FromSide(Gameplay::Bastion* bastion, std::vector<Gameplay::Arrowman*>& out) {
    out.clear();
    auto* mans = bastion ? bastion->GetMans() : nullptr;
    if (!mans) return;
    // Entries whose archer is gone are skipped.
    for (const auto& a : mans->Arrowmans)
        if (a) out.push_back(a.get());
}

}  // namespace

void UIPowerCounter::Awake() {
    players.reserve(9);
    enemies.reserve(9);
    // An id of 0 means not subscribed, which keeps a second Awake from adding the listener twice.
    if (auto* gm = GameManager::Instance.get(); gm && !updateListener_)
        updateListener_ = gm->OnUpdate.Add(this, &UIPowerCounter::UpdateObject);
}

int UIPowerCounter::Calculate(const std::vector<Gameplay::Arrowman*>& list, bool bonus) {
    bool completed = false;
    // The save is read only when the bonus is asked for; missing game data or saves count as not
    // completed.
    if (bonus)
        if (auto& data = GameManager::GameData; data && data->main.saves)
            completed = data->main.saves->GetBool(Prefs::GameCompleted);
    int power = 0;
    for (Gameplay::Arrowman* man : list) {
        auto* data = man ? man->data.get() : nullptr;
        if (!data || man->IsDead()) continue;
        power += data->GetPower(bonus && completed);
    }
    return power;
}

// Covers half the gap per second. From 0 toward 1000 with dt 0.02 the step is 10, giving 10. From
// 20 down to 10 the step is -0.1, and 19.9 is cut to 19.
float UIPowerCounter::Ease(float shown, int counted, float dt) {
    const float step = (static_cast<float>(counted) - shown) * dt * 0.5f;
    float next = std::trunc(shown + step);
    // Cutting toward zero would stop a small rise short of its target for good.
    if (next == shown && static_cast<float>(counted) > shown) next = shown + 1;
    return next;
}

void UIPowerCounter::Recount() {
    auto* level = GameManager::CurrentLevel.get();
    if (!level) return;
    auto* follow = Template::CameraFollow::Instance.get();
    // Without a camera follow the fight branch is taken.
    const bool merge = follow && follow->GetMode() == Template::CameraFollow::CameraMode::Merge;
    if (merge) {
        Collect(Gameplay::Bastion::Of(level->Player()), players);
        Collect(Gameplay::Bastion::Of(level->Enemy()), enemies);
        lastCalcPlayer = Calculate(players, false);
        lastCalcEnemy = Calculate(enemies, true);
        // Setting the shown value to the sum leaves Ease no gap to close.
        currentCalcPlayer = static_cast<float>(lastCalcPlayer);
        currentCalcEnemy = static_cast<float>(lastCalcEnemy);
    } else {
        FromSide(Gameplay::Bastion::Of(level->Player()), players);
        FromSide(Gameplay::Bastion::Of(level->Enemy()), enemies);
        lastCalcPlayer = Calculate(players, false);
        lastCalcEnemy = Calculate(enemies, true);
    }
}

// Rewrites the label only when the whole number changes. The remembered values start at -1, so a
// first 0 is still written.
void UIPowerCounter::Show(platform::Text* label, float value, int& last) {
    const int v = static_cast<int>(value);
    if (!label || v == last) return;
    last = v;
    label->SetText(std::to_string(v));
}

void UIPowerCounter::UpdateObject() {
    if (!enabled() || !gameObject().activeInHierarchy()) return;
    const float dt = world().time().deltaTime;
    time += dt;
    // time starts at 5, above kRecount, so the first active update counts at once.
    if (time > kRecount) {
        Recount();
        time = 0;
    }
    currentCalcEnemy = Ease(currentCalcEnemy, lastCalcEnemy, dt);
    currentCalcPlayer = Ease(currentCalcPlayer, lastCalcPlayer, dt);
    Show(enemyT.get(), currentCalcEnemy, shownEnemy_);
    Show(playerT.get(), currentCalcPlayer, shownPlayer_);
}

void UIPowerCounter::OnDestroy() {
    if (auto* gm = GameManager::Instance.get(); gm && updateListener_) gm->OnUpdate.Remove(updateListener_);
    updateListener_ = 0;
}

}  // namespace Keldrath_Game::UI
