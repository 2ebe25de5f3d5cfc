/*
 * Runs one side's archers through a turn: gathers and orders them, fires a volley as one coroutine
 * per archer, and passes the turn when the last projectile has ended. AllThrowArrowsStart starts
 * Volley, which starts a ThrowRoutine for each archer able to shoot; that calls ThrowSingleArrow
 * per arrow, and each arrow's OnEnd leads back to OnArrowEnd. The routines of a volley share one
 * target list and thin it out as they aim. throwedArrows holds what is still in flight, and
 * isNextTurn keeps the turn from passing twice.
 */
#include "battle/bastion/bastion_mans.h"

#include <algorithm>

#include "battle/bastion/arrowmans_group.h"
#include "battle/bastion/arrowmans_group_enemy.h"
#include "battle/bastion/bastion.h"
#include "battle/bastion/battle_hooks.h"
#include "battle/bastion/current_miss_data.h"
#include "battle/bastion/enemy_bastion.h"
#include "battle/bastion/player_bastion.h"
#include "battle/objects/baloon_key.h"
#include "battle/objects/key_generator.h"
#include "battle/projectiles/arrow.h"
#include "battle/projectiles/selected_bullet.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/camera_follow.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/log/print.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/tween/tween.h"

namespace Keldrath_Game::Gameplay {

using Template::CameraFollow;
using Template::Managers::GameManager;

::Gameplay::ArrowmansGroup* BastionMans::BaseGroup() const noexcept { return baseGroup.get(); }

Bastion* BastionMans::GetBastion() {
    // The start step sets it; a side asked before its scene started finds it here.
    if (!currentBastion_) currentBastion_ = GetComponent<Bastion>();
    return currentBastion_.get();
}

void BastionMans::StartObject() { currentBastion_ = GetComponent<Bastion>(); }

bool BastionMans::IsEnemySide() { return dynamic_cast<Enemy_Bastion*>(GetBastion()) != nullptr; }

bool BastionMans::IsPlayerSide() {
    auto* level = GameManager::CurrentLevel.get();
    // The check that the player side is a Bastion also stops two nulls from comparing equal when
    // this object has no Bastion either.
    return level && Keldrath_Game::Gameplay::Bastion::Of(level->Player()) && Keldrath_Game::Gameplay::Bastion::Of(level->Player()) == GetBastion();
}

void BastionMans::Init() {
    OnAwake.Raise();
    if (::Gameplay::ArrowmansGroup* base = baseGroup.get()) {
        platform::Transform& t = base->transform();
        for (int i = 0; i < t.childCount(); ++i) {
            auto* group = t.GetChild(i).gameObject().GetComponent<::Gameplay::ArrowmansGroup>();
            // Groups marked customInit are left out here; AddCustomGroup is the way to bring in
            // such an enemy group later.
            if (!group || group->customInit) continue;
            group->Init();
            Arrowmans.insert(Arrowmans.end(), group->arrowmans.begin(), group->arrowmans.end());
            if (auto* enemyGroup = dynamic_cast<::Gameplay::ArrowmansGroupEnemy*>(group))
                enemyGroups.emplace_back(enemyGroup);
        }
        // The base group is a group itself: archers placed directly under it join after those of
        // its child groups.
        base->Init();
        Arrowmans.insert(Arrowmans.end(), base->arrowmans.begin(), base->arrowmans.end());
    }
    // The comparator below dereferences both sides, so empty references have to go first.
    std::erase_if(Arrowmans, [](const platform::Ref<Arrowman>& m) { return !m; });
    // Sorts by shootPriority, then level, ascending; the reverse below turns that round. Pairs
    // (0,5), (2,1), (0,7) end as (2,1), (0,7), (0,5). Archers without data count as level 0, and
    // equal ones end in reverse collecting order.
    std::stable_sort(Arrowmans.begin(), Arrowmans.end(), [](const auto& a, const auto& b) {
        const ArrowmanData* da = a->GetData();
        const ArrowmanData* db = b->GetData();
        const int la = da ? da->level : 0;
        const int lb = db ? db->level : 0;
        return std::pair(a->shootPriority, la) < std::pair(b->shootPriority, lb);
    });
    std::reverse(Arrowmans.begin(), Arrowmans.end());
    // After the reverse the front archer has the highest priority; if that is 0, priorityMan stays
    // as it was.
    if (!Arrowmans.empty() && Arrowmans.front()->shootPriority != 0) priorityMan = Arrowmans.front();
    const bool enemySide = IsEnemySide();
    // The loop walks a copy, so a change to Arrowmans during an archer's setup cannot invalidate
    // the iteration.
    const std::vector<platform::Ref<Arrowman>> order = Arrowmans;
    for (const auto& ref : order) {
        Arrowman* man = ref.get();
        if (!man) continue;
        man->AutoInit();
        man->GetFloor();
        if (enemySide) man->Init();
    }
    OnFindMans.Raise();
}

void BastionMans::AddCustomGroup(::Gameplay::ArrowmansGroupEnemy* group) {
    if (!group) return;
    group->Init();
    for (const auto& ref : group->arrowmans) {
        if (!ref) continue;
        // The duplicate check covers the side's list only; setup below still runs for an archer
        // that was already listed.
        if (std::find(Arrowmans.begin(), Arrowmans.end(), ref) == Arrowmans.end()) Arrowmans.push_back(ref);
        ref->Init();
        ref->GetFloor();
    }
    enemyGroups.emplace_back(group);
}

void BastionMans::AddMan(Arrowman* man) {
    if (!man) return;
    const platform::Ref<Arrowman> ref(man);
    if (std::find(Arrowmans.begin(), Arrowmans.end(), ref) == Arrowmans.end()) Arrowmans.push_back(ref);
}

void BastionMans::RemoveMan(Arrowman* man) {
    // Raised before the erase, so listeners still find the man in Arrowmans, while CheckFinal
    // below sees the shortened list.
    OnManDeath.Raise();
    std::erase_if(Arrowmans, [man](const platform::Ref<Arrowman>& m) { return m.get() == man || !m; });
    if (Bastion* b = GetBastion()) b->CheckFinal();
}

// One frozen or sheep archer silences the whole volley, and so does a lone archer whose data gives
// it no arrows.
void BastionMans::PlayVolleySound() {
    for (const auto& m : Arrowmans)
        if (m && (m->HaveEffect(Arrowman::Effects::Freezed) || m->HaveEffect(Arrowman::Effects::Sheep))) return;
    if (Arrowmans.size() == 1)
        if (const ArrowmanData* d = Arrowmans.front() ? Arrowmans.front()->GetData() : nullptr; d && d->arrowsCount == 0)
            return;
    using Fx = audioManager::FxType;
    switch (sound) {
        case Sound::Bow: {
            bool bomb = false;
            // On the player side the first archer that still exists picks the sound for everyone;
            // other sides keep the bow sound.
            if (IsPlayerSide())
                for (const auto& m : Arrowmans)
                    if (m) {
                        bomb = m->GetBullets() == 1;
                        break;
                    }
            audioManager::PlayFxAudioStatic(bomb ? Fx::cannonShot : Fx::bowShot);
            break;
        }
        case Sound::Spear: audioManager::PlayFxAudioStatic(Fx::spearShot); break;
        case Sound::Axe: audioManager::PlayFxAudioStatic(Fx::axeShot); break;
    }
}

void BastionMans::AllThrowArrowsStart(platform::Vector2 force, BastionMans* enemy, const CurrentMissData& missData) {
    if (GameManager::GameStage == Template::Managers::GameStage::EndWait) return;
    StartCoroutine(Volley(force, enemy, true, missData));
    PlayVolleySound();
}

platform::Routine BastionMans::Volley(platform::Vector2 force, platform::Ref<BastionMans> enemy, bool hasMissData,
                                      CurrentMissData missData) {
    throwedArrows.clear();
    OnShootStart.Raise();
    // Shared by every ThrowRoutine of this volley, so a target taken by one archer is gone for the
    // others. It is a copy: erasing from it leaves the enemy's own Arrowmans alone.
    auto targets = std::make_shared<Targets>();
    if (BastionMans* e = enemy.get()) targets->list = e->Arrowmans;
    // On a side that is not the enemy's this call also appends extra targets to the list, so it
    // has to come before the first throw.
    platform::Ref<platform::Transform> nearMan(CalculateMostNearMan(targets->list));
    lastTargets_ = targets;
    lastForce = force;
    arrow = nullptr;
    // The groups draw hit or miss here, ahead of the loop below that asks them for forces.
    if (IsEnemySide() && hasMissData)
        for (const auto& g : enemyGroups)
            if (g) g->CalculateFromData(missData);
    // The snapshot outlives this loop: ThrowSingleArrow falls back on it to choose a lane, and
    // ThrowCustom takes an empty one to mean that no volley has started.
    mansCopy = Arrowmans;
    int shots = 0;
    for (const auto& ref : mansCopy) {
        Arrowman* man = ref.get();
        if (!man || man->shootByEvent || !man->CanShoot()) continue;
        platform::Vector2 manForce = force;
        // An archer of an enemy group ignores the volley's force and takes a fresh one from its
        // group; the cast gives null for a plain group or none.
        if (auto* g = dynamic_cast<::Gameplay::ArrowmansGroupEnemy*>(man->GetGroup())) {
            g->GetNextForce();
            manForce = g->nextForce;
        }
        ArrowmanData* data = man->GetData();
        if (!data || data->GetArrows() == 0) continue;
        ++shots;
        // Bomb spread needs both a nonzero bullet and a bombsCount other than -1; otherwise the
        // arrow spread applies.
        const bool bomb = man->GetBullets() != 0 && data->bombsCount != -1;
        const Spread spread = bomb ? Spread{bombRandomOffcet, BombOverrideRandom, bombRandomX, bombRandomY}
                                   : Spread{arrowRandomOffcet, overrideRandomArrow, randomX, randomY};
        StartCoroutine(ThrowRoutine(ref, targets, manForce + forceOffcet, nearMan, spread, man->throwDelay));
    }
    // The first living event shooter decides alone. If it can shoot, the turn stays open for its
    // throw even when no other archer fires.
    bool eventShooter = false;
    for (const auto& ref : mansCopy) {
        Arrowman* man = ref.get();
        if (man && man->shootByEvent && !man->IsDead()) {
            eventShooter = man->CanShoot();
            break;
        }
    }
    if (shots > 0 || eventShooter) {
        ChangeCameraModes();
        co_return;
    }
    // Set before the wait, so an arrow ending during that second finds the turn already spoken for
    // in OnArrowEnd.
    isNextTurn = true;
    co_await platform::WaitSeconds(1);
    PassTurnWithoutShots();
}

// Nobody could shoot: the turn still passes, and the volley's end is told so
// that whoever waits for it (a tower holding the enemy) lets go.
void BastionMans::PassTurnWithoutShots() {
    OnShootEnd.Raise();
    if (auto* level = GameManager::CurrentLevel.get()) level->NextTurn();
    platform::DelayOptions options;
    options.realTime = true;
    // The turn has passed by now and the camera follows a second later. The callback captures
    // nothing and looks the camera up again, so it does not depend on this object still existing.
    world().Delay(
        1,
        [] {
            if (auto* camera = CameraFollow::Instance.get()) {
                camera->SetMode(CameraFollow::CameraMode::Player, true);
                camera->SetTarget(nullptr);
            }
        },
        options);
}

// Fires one archer's arrows in sequence. The archer may disappear during a wait, so its reference
// is checked again after each one.
platform::Routine BastionMans::ThrowRoutine(platform::Ref<Arrowman> man, std::shared_ptr<Targets> targets,
                                            platform::Vector2 force, platform::Ref<platform::Transform> nearMan,
                                            Spread spread, float delay) {
    // Targets this archer has already taken. The list lives as long as the routine and is not
    // shared with other archers.
    std::vector<platform::Ref<Arrowman>> removed;
    if (!man) co_return;
    // At least one throw is made, even with no data or an arrow count of 0.
    int count = std::max(1, man->GetData() ? man->GetData()->GetArrows() : 1);
    bool overrideLane = false;
    if (auto* player = dynamic_cast<Player_Bastion*>(GetBastion())) {
        const float pull = player->GetForce();
        const float angle = player->GetAngle();
        // A pull or angle under the player's minimum scatters the shot: each axis gets -1, 0, 1 or
        // 2, as the upper bound is exclusive. An angle of -3 against a minimum of 5 counts as too
        // low, since 3 < 5. It is rolled once, so all arrows of this archer share the shift.
        if (pull < player->minimalAimForce || -angle < player->minimumAngle) {
            platform::Random& random = world().random();
            force.x += static_cast<float>(random.Range(-1, 3));
            force.y += static_cast<float>(random.Range(-1, 3));
            overrideLane = true;
        }
    }
    const int bullet = man->GetBullets();
    for (int i = 0; i < count; ++i) {
        Arrowman* m = man.get();
        if (!m) co_return;
        ThrowSingleArrow(*m, *targets, force, nearMan.get(), spread, removed, overrideLane, bullet);
        float cooldown = 0;
        if (auto* table = SelectedBullet::Instance.get())
            if ((m = man.get()))
                cooldown = table->GetCooldown(bullet, static_cast<int>(m->GetData()->standardWeapon));
        // The 0.025 keeps a gap between arrows even without a cooldown table; a cooldown of 0.1
        // waits 0.125 seconds.
        co_await platform::WaitSeconds(cooldown + 0.025f);
    }
    if (!man) co_return;
    man->OnLastArrowSend.Raise();
    if (delay != 0) co_await platform::WaitSeconds(delay);
    if (Arrowman* m = man.get()) m->SetAimOff();
}

// Chooses a target or a miss, launches one projectile and hooks its end to the turn logic.
// overrideLane is a reference that is set but not cleared here, so one unaimed arrow gives this
// archer's later arrows random lanes too.
void BastionMans::ThrowSingleArrow(Arrowman& man, Targets& targets, platform::Vector2 force,
                                   platform::Transform* nearMan, const Spread& spread,
                                   std::vector<platform::Ref<Arrowman>>& removed, bool& overrideLane, int bullet) {
    platform::Random& random = world().random();
    platform::GameObject& holder = world().CreateObject("ShootHolder");
    holder.transform().SetPosition(man.transform().position());
    const platform::Ref<platform::GameObject> holderRef(&holder);

    auto& list = targets.list;
    // An enemy may draw -1, which means a miss: with 4 targets the draw runs from -1 to 3, one
    // chance in five. killLastHero takes that chance away.
    const int lo = (IsEnemySide() && !killLastHero) ? -1 : 0;
    int id = random.Range(lo, static_cast<int>(list.size()));
    const float r1 = random.Range(0.0f, 1.0f);
    auto* level = GameManager::CurrentLevel.get();
    const bool playerBastion = level && Keldrath_Game::Gameplay::Bastion::Of(level->Player()) && Keldrath_Game::Gameplay::Bastion::Of(level->Player()) == GetBastion();
    // Lets a player archer shoot again at something it has already targeted, once it remembers at
    // least two. A randomOffcet of 0.25 allows this in about 75% of rolls.
    const bool shootRemoved = r1 > spread.randomOffcet && removed.size() >= 2 && playerBastion;
    const float r2 = random.Range(0.0f, 1.0f);
    // A higher overrideRandom means fewer wild shots: 0.85 leaves about 15% unaimed.
    const bool unaimed = r2 > spread.overrideRandom;
    if (unaimed) overrideLane = true;
    const bool isEnemy = nearMan != nullptr;

    Arrow* launched = nullptr;
    auto shootTarget = [&] {
        // Covers the -1 draw as well as an empty list, where no index is valid.
        if (id < 0 || id >= static_cast<int>(list.size())) return;
        // Copied rather than referenced, because the erase below would shift or end the list
        // element while it is still needed.
        const platform::Ref<Arrowman> target = list[static_cast<std::size_t>(id)];
        if (target) launched = man.ThrowArrow(force, &target->transform(), isEnemy, bullet);
        // With killLastHero the target stays listed, so several arrows can aim at the same unit.
        // Otherwise it is used up, even if it no longer exists.
        if (!killLastHero) {
            list.erase(list.begin() + id);
            removed.push_back(target);
        }
    };
    auto shootRemembered = [&] {
        if (removed.empty()) return;
        const int pick = random.Range(0, static_cast<int>(removed.size()));
        const platform::Ref<Arrowman> target = removed[static_cast<std::size_t>(pick)];
        if (target) launched = man.ThrowArrow(force, &target->transform(), isEnemy, bullet);
        if (removed.size() == 1 && target && target->GetComponent<BaloonKey>()) removed.clear();
    };

    const bool aimed = !unaimed && ((!list.empty() && id != -1) || shootRemoved);
    if (aimed) {
        if (shootRemoved) {
            // With one to four fresh targets left, a fresh one is preferred over a remembered one;
            // with five or more, or none, the remembered list is used.
            if (id != -1 && !list.empty() && list.size() <= 4)
                shootTarget();
            else
                shootRemembered();
        } else {
            shootTarget();
        }
    } else {
        const float r = random.Range(0.0f, 1.0f);
        platform::Vector2 jitter{};
        // A roll below missingRandomChange flies with the exact force, unless the shot is unaimed;
        // at 0 every shot in this branch gets jitter.
        if (r >= missingRandomChange || unaimed) {
            jitter.x = random.Range(-spread.x, spread.x);
            jitter.y = random.Range(-spread.y, spread.y);
        }
        launched = man.ThrowArrow(force + jitter, nullptr, isEnemy, bullet);
        // Falls back from remaining targets to this archer's remembered ones, then to the shooting
        // side's own snapshot, so the lane has a unit to refer to where possible.
        const std::vector<platform::Ref<Arrowman>>& pool =
            !list.empty() ? list : (!removed.empty() ? removed : mansCopy);
        platform::Ref<Arrowman> laneUnit;
        if (!pool.empty()) laneUnit = pool[static_cast<std::size_t>(random.Range(0, static_cast<int>(pool.size())))];
        float lane;
        // A jittered miss lands near a random unit's lane. The other cases spread around the
        // middle by the shooter's own z: at z = 2 the lane lies between -3 and 3.
        if (r >= missingRandomChange && !unaimed && laneUnit) {
            lane = laneUnit->transform().position().z + random.Range(-randomLeftRightArrow, randomLeftRightArrow);
        } else {
            const float z = man.transform().position().z;
            lane = random.Range(-(z + 1), z + 1);
        }
        if (launched) launched->SetTargetZ(lane);
    }
    // No projectile came out, for instance because the chosen target is gone. The empty holder is
    // removed, and nothing is added to throwedArrows.
    if (!launched) {
        if (holderRef) world().Destroy(holderRef.get());
        return;
    }
    arrow = launched;
    launched->SetSideSpeed(arrowSpeedSide);
    // From here the turn waits for this projectile, until OnArrowEnd takes it off the list.
    throwedArrows.emplace_back(launched);
    // Comes after the lane choice above and replaces it, so unaimed and scattered shots end up
    // anywhere within maxSide.
    if (overrideLane) launched->SetTargetZ(random.Range(-maxSide, maxSide));
    launched->transform().SetParent(&holder.transform(), true);
    if (useCamera) launched->OnEnd.Add([this](Arrow*) { checkFirstEndArrow = true; });
    launched->OnEnd.Add([this, holderRef](Arrow* ended) {
        // The holder only carried the flight; the projectile rests on what it hit.
        if (platform::GameObject* h = holderRef.get()) {
            // Detached only if it still hangs under the holder; a projectile already attached to
            // something else stays there.
            if (ended && ended->transform().parent() == &h->transform()) ended->transform().SetParent(nullptr);
            if (h->transform().childCount() == 0) world().Destroy(h);
        }
        OnArrowEnd(ended);
    });
    OnThrowBullet.Raise(launched, bullet);
    if (auto* camera = CameraFollow::Instance.get()) {
        platform::Transform* target = camera->Target();
        // The nearest shooter's arrow takes the camera only from an archer or from no target at
        // all, so an arrow already followed keeps it. The priority man's arrow takes it
        // regardless.
        const bool followShooter =
            nearMan && nearMan == &man.transform() &&
            (!target || target->gameObject().GetComponent<Arrowman>() != nullptr);
        if (followShooter || launched->CompareSender(priorityMan.get())) camera->SetTarget(&launched->transform());
    }
    // Slides the holder, and the projectile under it, to the aiming arc's x in 0.1 seconds.
    if (isAimShoot)
        if (Bastion* b = GetBastion())
            if (platform::Transform* arc = b->GetTrajectory())
                platform::Tween::MoveX(holder.transform(), arc->position().x, 0.1f).SetLink(holder);
}

void BastionMans::ChangeCameraModes() {
    checkFirstEndArrow = false;
    if (!arrow || !useCamera) return;
    auto* camera = CameraFollow::Instance.get();
    if (!camera) return;
    if (IsEnemySide()) {
        camera->SetMode(CameraFollow::CameraMode::EnemyArrow);
    } else {
        camera->SetMode(CameraFollow::CameraMode::Arrow);
        // Follows the middle arrow of the volley: with 5 in flight that is index 2, with 4 also
        // index 2.
        if (!throwedArrows.empty())
            if (Arrow* mid = throwedArrows[throwedArrows.size() / 2].get()) camera->SetTarget(&mid->transform());
    }
}

void BastionMans::OnArrowEnd(Arrow* ended) {
    if (isNextTurn) return;
    // Projectiles that vanished without reporting are dropped here too, so they cannot hold up the
    // turn once another one ends.
    std::erase_if(throwedArrows, [ended](const platform::Ref<Arrow>& a) { return !a || a.get() == ended; });
    if (!throwedArrows.empty()) return;
    // Set before the event and NextTurn, so a projectile ending inside either call cannot pass the
    // turn again.
    isNextTurn = true;
    OnShootEnd.Raise();
    if (auto* level = GameManager::CurrentLevel.get()) level->NextTurn();
    if (auto* camera = CameraFollow::Instance.get()) {
        camera->SetMode(CameraFollow::CameraMode::Player);
        camera->SetTarget(nullptr);
    }
}

// Lets a single archer join the latest volley, with that volley's force and whatever targets are
// left in its shared list.
void BastionMans::ThrowCustom(Arrowman* getMan, BastionMans* enemy) {
    if (!getMan || getMan->HaveEffect(Arrowman::Effects::Sheep)) return;
    if (!lastTargets_) {
        lastTargets_ = std::make_shared<Targets>();
        if (enemy) lastTargets_->list = enemy->Arrowmans;
    }
    const platform::Ref<Arrowman> ref(getMan);
    if (std::find(Arrowmans.begin(), Arrowmans.end(), ref) == Arrowmans.end()) return;
    // With no volley yet there is nothing to join.
    if (mansCopy.empty()) return;
    // lastForce was stored without forceOffcet, so it is added here as in Volley. Passing the
    // shooter as the nearest man lets the camera follow its arrow.
    StartCoroutine(ThrowRoutine(ref, lastTargets_, lastForce + forceOffcet, platform::Ref<platform::Transform>(&getMan->transform()),
                                Spread{arrowRandomOffcet, overrideRandomArrow, randomX, randomY}, getMan->throwDelay));
}

// For the enemy side, returns the archer able to shoot with the smallest local x. For other sides,
// returns null and adds extra targets to the list instead.
platform::Transform* BastionMans::CalculateMostNearMan(std::vector<platform::Ref<Arrowman>>& mans) {
    if (IsEnemySide()) {
        auto* camera = CameraFollow::Instance.get();
        Arrowman* byEvent = nullptr;
        for (const auto& m : Arrowmans)
            if (m && m->shootByEvent) {
                byEvent = m.get();
                break;
            }
        // The camera lets go of its target unless it is already on the first event shooter.
        if (camera && (!byEvent || camera->Target() != &byEvent->transform())) camera->SetTarget(nullptr);
        Arrowman* pick = nullptr;
        const bool single = Arrowmans.size() == 1;
        for (const auto& ref : Arrowmans) {
            Arrowman* m = ref.get();
            if (!m || !m->CanShoot() || m->IsDead()) continue;
            if (!pick) {
                // cantBeNear rules an archer out unless it is the only one listed; with x of 4, 2
                // and 3, and the 2 ruled out, the 3 is picked.
                if (!m->cantBeNear || single) pick = m;
                continue;
            }
            if (m->transform().localPosition().x < pick->transform().localPosition().x && (!m->cantBeNear || single))
                pick = m;
        }
        return pick ? &pick->transform() : nullptr;
    }
    // The archer inside the key object becomes one more target, even while inactive.
    if (auto* keys = KeyGenerator::Instance.get())
        if (platform::GameObject* key = keys->keyObject.get())
            if (auto* man = key->GetComponentInChildren<Arrowman>(true)) mans.emplace_back(man);
    if (BattleHooks::chestTargets) BattleHooks::chestTargets(mans);
    return nullptr;
}

// Keeps targets in the list after a shot so that one hero can be hit repeatedly, and changes the
// arrow spread while leaving the bomb values alone. Volley copies the spread when it starts each
// routine, so arrows already under way keep their old spread.
void BastionMans::ChangeShootOptionsForSingleHero() {
    killLastHero = true;
    missingRandomChange = 0;
    arrowRandomOffcet = 0.25f;
    overrideRandomArrow = 0.85f;
    randomX = 1.5f;
    randomY = 1.5f;
    Print::LogError("SET SPECIAL PARAMETERS FOR SINGLE PLAYER HERO");
}

}  // namespace Keldrath_Game::Gameplay
