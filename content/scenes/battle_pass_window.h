#pragma once

namespace platform {
class RectTransform;
class World;
}  // namespace platform
namespace Lobby {
class Lobby_BattlePassFinalChest;
class Lobby_UIBattlePassWindow;
}  // namespace Lobby

namespace content {

// The battle pass's window of the lobby: the season's track with a free and
// a premium cell per step, the next-reward widget, the premium pass's buy
// window and the locked text.
inline constexpr const char* kBattlePassStepTemplate = "BattlePassStep";
inline constexpr const char* kBattlePassWindowName = "BattlePassWindow";

void RegisterBattlePassStep(platform::World& world);
// Built hidden on `parent`; the lobby's hub initialises it.
Lobby::Lobby_UIBattlePassWindow& AddBattlePassWindow(platform::RectTransform& parent);
// The next-reward widget for the lobby's main screen.
Lobby::Lobby_BattlePassFinalChest& AddNextRewardWidget(platform::RectTransform& parent, float x, float y);

}  // namespace content
