#pragma once

#include <string>

namespace platform {
class World;
}

enum class EUnitNation : int;

namespace content {

// The boss fight's projectile templates, by the manager's field they fill.
inline constexpr const char* kBossArrowTemplate = "BossArrow";
inline constexpr const char* kBossBigArrowTemplate = "BossBigArrow";
inline constexpr const char* kBossSpearTemplate = "BossSpear";
inline constexpr const char* kBossBigSpearTemplate = "BossBigSpear";
inline constexpr const char* kBossForkTemplate = "BossFork";
inline constexpr const char* kBossAxeTemplate = "BossAxe";
inline constexpr const char* kBossHammerTemplate = "BossHammer";
inline constexpr const char* kBossMagicOrbTemplate = "BossMagicOrb";
// The archer that shoots from a tower by itself (a bowman by name: the
// archers the demo player reads as a side's are the board's and the enemy's).
inline constexpr const char* kBossTowerArcherTemplate = "Tower Bowman";
// The dragon's fire ball.
inline constexpr const char* kBossDragonBallTemplate = "BossDragonBall";
// The heroes' figures (a hero's boss template names one).
inline constexpr const char* kBossHammerHeroTemplate = "Boss Hero Hammer";
inline constexpr const char* kBossMageHeroTemplate = "Boss Hero Mage";
// The levels of the figures the board's archers become.
inline constexpr int kBossFigureLevels = 10;

// The figure template that stands for a board archer of that nation and level
// in a boss fight (the root asset's `bossUnits` names them).
[[nodiscard]] std::string BossFigureTemplate(EUnitNation nation, int level);
// The name of one of the fight's effect templates, 0 to 10 in the manager's order.
[[nodiscard]] std::string BossEffectTemplate(int index);

// Figures of every nation and level, the heroes' figures, the eight projectiles, the eleven effects and
// the bosses' own missiles.
void RegisterBossTemplates(platform::World& world);

}  // namespace content
