#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector2.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace Gameplay {
class ArrowmansGroup;
class ArrowmansGroupEnemy;
}  // namespace Gameplay

namespace Keldrath_Game::Gameplay {

class Arrow;
class Arrowman;
class Bastion;
struct CurrentMissData;

// A side's archers: collected from the authored groups at the battle start,
// ordered, and fired as one volley on the side's turn; the turn passes when
// the volley's last projectile has ended. A removed archer makes the side's
// bastion check whether the fight is over.
class BastionMans : public InitObject {
public:
    enum class Sound : std::int32_t { Bow = 1, Spear = 2, Axe = 3 };

    // Half-width of the lane jitter around a target.
    static constexpr float randomLeftRightArrow = 0.5f;

    // The side's living archers, in shooting order.
    std::vector<platform::Ref<Arrowman>> Arrowmans;
    // Further targets that must fall before the enemy side counts as beaten.
    std::vector<platform::Ref<Arrowman>> additionalMans;
    std::vector<platform::Ref<::Gameplay::ArrowmansGroupEnemy>> enemyGroups;
    platform::Ref<::Gameplay::ArrowmansGroup> baseGroup;
    // Physics layer of this side's projectiles.
    int arrowLayer = 0;
    // Projectiles of the current volley that have not ended.
    std::vector<platform::Ref<Arrow>> throwedArrows;
    platform::Vector2 forceOffcet{};
    bool isAimShoot = false;
    bool killLastHero = false;
    float missingRandomChange = 0.5f;
    float arrowRandomOffcet = 0.75f;
    float overrideRandomArrow = 0.8f;
    float randomX = 1;
    float randomY = 2;
    float bombRandomOffcet = 0.75f;
    float BombOverrideRandom = 0.8f;
    float bombRandomX = 1;
    float bombRandomY = 2;
    float arrowSpeedSide = 5;
    float maxSide = 5;
    Sound sound = Sound::Bow;
    bool isNextTurn = false;
    bool useCamera = false;

    platform::Event<> OnStartAim;
    platform::Event<> OnShoot;
    platform::Event<> OnShootStart;
    platform::Event<> OnShootEnd;
    platform::Event<> OnManDeath;
    platform::Event<> OnFindMans;
    platform::Event<> OnAwake;
    platform::Event<Arrow*, int> OnThrowBullet;

    bool checkFirstEndArrow = false;
    platform::Ref<Arrowman> priorityMan;
    platform::Ref<Arrow> arrow;
    platform::Vector2 lastForce{};
    std::vector<platform::Ref<Arrowman>> mansCopy;

    [[nodiscard]] std::vector<platform::Ref<Arrowman>>& arrowmans() noexcept { return Arrowmans; }
    [[nodiscard]] std::vector<platform::Ref<Arrowman>>& AdditionalMans() noexcept { return additionalMans; }
    [[nodiscard]] std::vector<platform::Ref<::Gameplay::ArrowmansGroupEnemy>>& EnemyGroups() noexcept {
        return enemyGroups;
    }
    [[nodiscard]] ::Gameplay::ArrowmansGroup* BaseGroup() const noexcept;
    [[nodiscard]] Bastion* GetBastion();
    [[nodiscard]] int GetMask() const noexcept { return arrowLayer; }
    // The target list of the last volley (shared with its throw routines);
    // null before the first.
    [[nodiscard]] const std::vector<platform::Ref<Arrowman>>* LastMans() const noexcept {
        return lastTargets_ ? &lastTargets_->list : nullptr;
    }

    // Collects the side's archers; once per battle.
    void Init();
    // Fires a volley at the opposing side.
    void AllThrowArrowsStart(platform::Vector2 force, BastionMans* enemy, const CurrentMissData& missData);
    void AddCustomGroup(::Gameplay::ArrowmansGroupEnemy* group);
    // Lists an archer (once).
    void AddMan(Arrowman* man);
    // An archer died: it leaves the list and the bastion checks for the end.
    void RemoveMan(Arrowman* man);
    // An archer that shoots on its animation's throw moment fires its own volley.
    void ThrowCustom(Arrowman* getMan, BastionMans* enemy);
    // The nearest shooter for the camera (enemy side); the player's side adds
    // the extra targets (key, magic chests) to `mans` and returns none.
    platform::Transform* CalculateMostNearMan(std::vector<platform::Ref<Arrowman>>& mans);
    void ChangeShootOptionsForSingleHero();
    void SetRandom(float rndOffcet, float ovrRndArrow) noexcept {
        arrowRandomOffcet = rndOffcet;
        overrideRandomArrow = ovrRndArrow;
    }
    [[nodiscard]] std::vector<float> GetOverrideOffcet() const { return {arrowRandomOffcet, overrideRandomArrow}; }

    void StartObject() override;

private:
    struct Spread {
        float randomOffcet;
        float overrideRandom;
        float x;
        float y;
    };
    // The side's volley targets, shared by all its throw routines.
    struct Targets {
        std::vector<platform::Ref<Arrowman>> list;
    };

    [[nodiscard]] bool IsEnemySide();
    [[nodiscard]] bool IsPlayerSide();
    void PlayVolleySound();
    platform::Routine Volley(platform::Vector2 force, platform::Ref<BastionMans> enemy, bool hasMissData,
                             CurrentMissData missData);
    platform::Routine ThrowRoutine(platform::Ref<Arrowman> man, std::shared_ptr<Targets> targets,
                                   platform::Vector2 force, platform::Ref<platform::Transform> nearMan, Spread spread,
                                   float delay);
    void ThrowSingleArrow(Arrowman& man, Targets& targets, platform::Vector2 force, platform::Transform* nearMan,
                          const Spread& spread, std::vector<platform::Ref<Arrowman>>& removed, bool& overrideLane,
                          int bullet);
    void ChangeCameraModes();
    void OnArrowEnd(Arrow* ended);
    void PassTurnWithoutShots();

    platform::Ref<Bastion> currentBastion_;
    std::shared_ptr<Targets> lastTargets_;
    bool collected_ = false;
};

}  // namespace Keldrath_Game::Gameplay
