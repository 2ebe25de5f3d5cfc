#pragma once

namespace platform {
class GameObject;
class RectTransform;
class World;
}  // namespace platform

namespace content {

inline constexpr const char* kLevelCanvasTemplate = "LevelCanvas";
// The battle start button under the level canvas.
inline constexpr const char* kStartButtonName = "StartButton";
// The merge phase's controls under the level canvas.
inline constexpr const char* kBuyButtonName = "BuyButton";
// The note over the buy button while the board has no free cell.
inline constexpr const char* kBoardFullName = "BoardFull";
inline constexpr const char* kPitButtonName = "BuyPitButton";
inline constexpr const char* kStorageButtonName = "StorageButton";
inline constexpr const char* kStorageWindowName = "StorageWindow";
inline constexpr const char* kStorageCloseName = "StorageClose";
inline constexpr const char* kMergeAllName = "MergeAll";
inline constexpr const char* kStorageItemTemplate = "StorageItem";
// The battle screen's restart button ("restart" would read as a start button to
// a player who looks for one by name; the lose screen has its own).
inline constexpr const char* kReplayButtonName = "ReplayButton";
// The lessons' hands and the group of in-level controls they bring back.
inline constexpr const char* kAimHandName = "AimHand";
inline constexpr const char* kBuyHandName = "BuyHand";
inline constexpr const char* kMergeHandName = "MergeHand";
inline constexpr const char* kLevelButtonsName = "LevelButtons";
// The bomb level's lesson: the hand on the ability button and the dimming layer.
inline constexpr const char* kBombHandName = "BombHand";
inline constexpr const char* kBombFaderName = "BombFader";
// One level label per cell of the largest board stage.
inline constexpr int kLevelLabels = 12;
// The ability button under the level canvas.
inline constexpr const char* kAbilityButtonName = "AbilityButton";

// The level canvas the level driver creates at a level's start.
void RegisterLevelCanvas(platform::World& world);
// The win screen's multiplier dial under `roulette`; `next` shows once it paid.
void BuildRoulette(platform::RectTransform& roulette, platform::GameObject& next);

}  // namespace content
