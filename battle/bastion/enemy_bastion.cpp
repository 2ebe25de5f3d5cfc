/*
 * Runs the enemy's turn, from choosing a force to releasing the volley. Init settles nextForce and
 * currentMissData, then FixedUpdate eases currentForce toward that choice and hands both to the
 * army once enough aim time has built up. A neutral enemy skips all of this: Init disables it, and
 * PassNeutralTurn ends its turn after a camera change or a delay, whichever comes first.
 * turnSerial_ ties the delay to its own turn, so a late callback cannot pass a later one. Damage
 * to or death of a watched archer makes the side aggressive.
 */
#include "battle/bastion/enemy_bastion.h"

#include "battle/bastion/arrowmans_group_enemy.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/battle_hooks.h"
#include "battle/bastion/trajectory.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "framework/camera/camera_follow.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/level_end/ui_manager.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace Keldrath_Game::Gameplay {

namespace {

using Template::Managers::GameManager;
using Template::Managers::LevelManager;

// Refs that have gone null are skipped, so a list holding only such entries counts as empty, as
// does a list with no entries.
bool NoneLeft(const std::vector<platform::Ref<Arrowman>>& list) {
    for (const auto& m : list)
        if (m) return false;
    return true;
}

Template::CameraFollow* Camera() { return Template::CameraFollow::Instance.get(); }

}  // namespace

void Enemy_Bastion::AfterStart() {
    Bastion::AfterStart();
    // The nature is read once here: only a side that starts neutral goes on to watch its archers
    // and the camera.
    if (nature != EnemyNature::Neutral) return;
    if (BastionMans* m = GetMans()) findMansListener_ = m->OnFindMans.Add([this] { OnArmyKnown(); });
}

void Enemy_Bastion::Init() {
    Bastion::Init();
    // The new serial makes a pending delay from an earlier turn do nothing: a callback that stored
    // 4 finds 5 and leaves the turn alone.
    ++turnSerial_;
    if (nature == EnemyNature::Neutral) {
        SetEnabled(false);
        // The camera change at the turn start passes the turn; when none comes the turn passes here.
        platform::DelayOptions delay;
        delay.fixedStep = true;
        delay.link = &gameObject();
        // The callback holds a Ref and not a bare this, so it can tell whether the bastion still
        // exists when the delay ends.
        platform::Ref<Enemy_Bastion> self(this);
        const int serial = turnSerial_;
        world().Delay(
            kNeutralPassWait,
            [self, serial] {
                if (self && self->turnSerial_ == serial) self->PassNeutralTurn(false);
            },
            delay);
        return;
    }
    currentMissData = CurrentMissData(static_cast<float>(options.hitChange), false);
    // The roll is drawn only once the forced misses are spent.
    if (options.missingCount <= 0 && currentMissData.HitChance())
        nextForce = options.CalculateNextForce();
    else
        ForcedOrRolledMiss();
    CheckFinal();
    if (auto* camera = Camera()) camera->SetTarget(nullptr);
}

// Spends one forced miss or records a failed roll. With missingCount at 2, two attacking turns
// come here with old at 2 and 1 and mark the miss as forced; the third turn rolls, and if that
// fails, old is 0, the mark is false and the count goes to -1.
void Enemy_Bastion::ForcedOrRolledMiss() {
    const int old = options.missingCount;
    options.missingCount = old - 1;
    const bool first = world().random().Range(0, 2) == 1;
    currentMissData = CurrentMissData(static_cast<float>(options.hitChange), old > 0);
    nextForce = missings.SetNextForce(first);
}

void Enemy_Bastion::FixedUpdate() {
    if (IsThrowed || Locker()) return;
    OnUpdateStarted.Raise();
    // A listener of OnUpdateStarted may take a hold during the raise, so the lock is asked again
    // before any aim time is added.
    if (Locker()) return;
    // A demo of a weapon or a chest pauses the aim; a paused step adds no time.
    if (BattleHooks::IsDemoShowing()) return;
    const platform::Time& t = world().time();
    // Each step closes a share of the remaining gap: at 0.02 s it is 5 * 0.02, a tenth. This uses
    // unscaled time while the shot timer below uses scaled time, so slow motion delays the shot
    // but not the easing.
    currentForce = currentForce + (nextForce - currentForce) * (5 * t.fixedUnscaledDeltaTime);
    BastionMans* m = GetMans();
    if (!AimStarts) {
        if (m) m->OnStartAim.Raise();
        AimStarts = true;
    }
    time += t.fixedDeltaTime;
    // The shot waits for one second of scaled time, about 50 steps of 0.02 s; time held back by a
    // lock or a demo does not count.
    if (time < 1) return;
    if (m) m->OnShoot.Raise();
    IsThrowed = true;
    AimStarts = false;
    if (Trajectory* arc = trajectory.get()) arc->Hide();
    BastionMans* target = nullptr;
    if (auto* level = GameManager::CurrentLevel.get())
        if (Bastion* player = Keldrath_Game::Gameplay::Bastion::Of(level->Player())) target = player->GetMans();
    // The volley gets nextForce, the force chosen in Init, and not the eased currentForce, so the
    // shot does not depend on how far the easing has come.
    if (m && target) m->AllThrowArrowsStart(nextForce, target, currentMissData);
    time = 0;
}

bool Enemy_Bastion::IsLevelEnd() const {
    const BastionMans* m = mans.get();
    // A side whose army is not set does not count as beaten, so no win can come from a missing
    // reference.
    if (!m) return false;
    return NoneLeft(m->Arrowmans) && (!needToKillAdditional || NoneLeft(m->additionalMans));
}

void Enemy_Bastion::CheckFinal() {
    if (!IsLevelEnd()) return;
    // These are the delay settings; inside this method the name hides the member options with the
    // hit chance.
    platform::DelayOptions options;
    options.fixedStep = true;
    options.link = &gameObject();
    platform::Ref<Enemy_Bastion> self(this);
    world().Delay(
        0.5f,
        [self, options] {
            if (!self) return;
            if (auto* level = GameManager::CurrentLevel.get()) level->OnChangeTurn.Raise();
            // The listeners of OnChangeTurn run arbitrary code, so the bastion is checked again
            // before it is used for the second delay.
            if (!self) return;
            self->world().Delay(
                0.5f,
                [self] {
                    // The side is counted afresh here, since archers may have joined after the
                    // first check.
                    if (!self || !self->IsLevelEnd()) return;
                    if (auto* screens = Template::Managers::UIManager::Instance.get())
                        screens->Win();
                    else
                        Template::Managers::GameManager::OnLevelEnd(
                            true);  // a scene without screens still ends
                    if (Bastion* player = Bastion::PlayerSide()) player->PlayDance();
                },
                options);
        },
        options);
}

void Enemy_Bastion::ChangeNature(EnemyNature value) {
    // An unchanged value raises nothing, so later hits on an already aggressive side stay silent.
    if (nature == value) return;
    nature = value;
    OnChangeNatural.Raise();
}

void Enemy_Bastion::AddToMiss(int miss, int missingsCount) {
    // Both amounts are signed additions: miss -20 takes a hitChange of 50 to 30. missingCount
    // continues from its current value, so 2 added at -1 leaves 1 forced miss.
    options.hitChange += miss;
    options.missingCount += missingsCount;
}

void Enemy_Bastion::AddToThrowForce(float distance) {
    // A distance of 2 turns a forward range of -35 to -25 into -37 to -27; missings is not touched
    // here.
    options.AddToOptions(distance);
    if (BastionMans* m = GetMans())
        for (auto& group : m->enemyGroups)
            if (auto* g = group.get()) g->AddToThrowForce(distance);
}

void Enemy_Bastion::OnArmyKnown() {
    BastionMans* m = GetMans();
    if (!m) return;
    for (const auto& man : m->Arrowmans) {
        ArrowmanData* data = man ? man->data.get() : nullptr;
        if (!data) continue;
        // The bastion registers as the owner of both handlers, which lets LeaveArcherEvents remove
        // them without keeping listener ids.
        data->OnDamage.Add(this, [this] { OnArcherHurt(); });
        data->OnDeath.Add(this, [this] { OnArcherHurt(); });
        hurtSources_.emplace_back(data);
    }
    if (auto* camera = Camera()) {
        cameraListener_ = camera->OnChange.Add([this] { OnCameraChange(); });
        cameraJoined_ = true;
    }
}

void Enemy_Bastion::OnArcherHurt() {
    // Once an archer is hurt, camera changes no longer pass the turn. A turn already being sat out
    // still ends through the delay, which does not ask for neutrality.
    if (cameraJoined_) {
        if (auto* camera = Camera()) camera->OnChange.Remove(cameraListener_);
        cameraJoined_ = false;
    }
    ChangeNature(EnemyNature::Aggressive);
}

void Enemy_Bastion::OnCameraChange() {
    auto* level = GameManager::CurrentLevel.get();
    if (!level || level->turn != LevelManager::Turn::Enemy || nature != EnemyNature::Neutral) return;
    PassNeutralTurn(true);
}

void Enemy_Bastion::PassNeutralTurn(bool onlyWhileNeutral) {
    auto* level = GameManager::CurrentLevel.get();
    if (!level || level->turn != LevelManager::Turn::Enemy) return;
    if (onlyWhileNeutral && nature != EnemyNature::Neutral) return;
    // The serial moves on before the turn does, so if a camera change passes the turn after 1 s,
    // the delayed callback finds another number and does not pass it twice.
    ++turnSerial_;
    level->NextTurn();
    if (auto* camera = Camera()) {
        camera->SetMode(Template::CameraFollow::CameraMode::Player, true);
        camera->SetTarget(nullptr);
    }
}

void Enemy_Bastion::LeaveArcherEvents() {
    // Data that no longer exists is skipped, and clearing the list makes a repeated call harmless.
    for (auto& source : hurtSources_)
        if (ArrowmanData* data = source.get()) {
            data->OnDamage.RemoveOwner(this);
            data->OnDeath.RemoveOwner(this);
        }
    hurtSources_.clear();
}

void Enemy_Bastion::OnDestroy() {
    if (BastionMans* m = mans.get()) m->OnFindMans.Remove(findMansListener_);
    if (cameraJoined_)
        if (auto* camera = Camera()) camera->OnChange.Remove(cameraListener_);
    LeaveArcherEvents();
}

}  // namespace Keldrath_Game::Gameplay
