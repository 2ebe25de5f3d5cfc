#pragma once

#include <string>

#include <memory>

#include "battle/units/weapons_type.h"
#include "framework/config/e_unit_nation.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"

namespace platform {
class AnimatorController;
class GameObject;
class World;
}  // namespace platform

namespace content {

// The projectile templates: the standard kinds by weapon and the bomb.
inline constexpr const char* kArrowTemplate = "Projectile Arrow";
inline constexpr const char* kAxeTemplate = "Projectile Axe";
inline constexpr const char* kSpearTemplate = "Projectile Spear";
inline constexpr const char* kBombTemplate = "Projectile Bomb";
// The shop's super bomb: its own projectile kind with a wider blast.
inline constexpr const char* kSuperBombTemplate = "Projectile Super Bomb";

// The projectile kinds the bomb effects give the units for their bomb volley.
inline constexpr Keldrath_Game::Gameplay::WeaponsType kBombProjectileType =
    Keldrath_Game::Gameplay::WeaponsType::Cannonball;
inline constexpr Keldrath_Game::Gameplay::WeaponsType kSuperBombProjectileType =
    Keldrath_Game::Gameplay::WeaponsType::ExposionOrb;

// Height of a unit's origin above its feet: its floor probe starts clear of
// the floor it stands on.
inline constexpr float kUnitOriginHeight = 1.0f;

// Every archer template the root asset names ("Archer <nation> <level>"),
// all from one builder and the stats table "UnitStats", and the projectiles.
void RegisterBattleTemplates(platform::World& world);

// The battle's layer matrix: projectiles miss their own side, other
// projectiles and resting ones, and thrown building parts.
void SetupBattleLayers();

// A unit of the authored stats at `level` throwing `weapon` in the pose
// family `animation`, as the archer templates are built.
void BuildArcherUnit(platform::GameObject& root, int level, Keldrath_Game::Gameplay::WeaponsType weapon, int animation);

// A plain projectile: trigger box, body, model and trail.
void BuildProjectile(platform::GameObject& root, platform::Vector3 size, float damage, float mass, platform::Color color);

// A fresh copy of the units' layered controller, for units that add states.
[[nodiscard]] std::shared_ptr<platform::AnimatorController> NewUnitController();

// The queen's controller: the units' one with her hurt layer and "State".
[[nodiscard]] std::shared_ptr<platform::AnimatorController> QueenController();

// Puts a placed unit and everything under it on a side's layer.
void SetLayerRecursively(platform::GameObject& object, int layer);

}  // namespace content
