#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class Component;
class GameObject;
}  // namespace platform
class MergerTutorial;
namespace Keldrath_Game::Scriptable {
class SkinObject;
}

namespace Keldrath_Game {

class Merger;
namespace Gameplay {
class ArrowmanData;
}

// What the merge board and its buttons ask of the subsystems built on the
// fight: the lobby's tab bar, heroes, skins and quests, the boss fight's
// stage and camera, the level interface's merge tutorial. Each is filled at
// start-up by the subsystem that owns the part and reset with every new
// world; the board works without any of them (as in a scene without a lobby
// or a boss).
struct MergeLinks {
    // The boss fight's stage; its board takes units in the merge stage only.
    enum class BossStage { Merge, MergeLock, Play };
    // None outside a boss scene.
    static inline std::function<std::optional<BossStage>()> bossStage;
    // The event raised at each change of that stage; none outside a boss scene.
    static inline std::function<platform::Event<>*()> bossStageChanged;
    // The boss scene's camera between its merge and collection views.
    static inline std::function<void(bool collectionView)> bossCollectionView;

    // The lobby's tab bar: the battle tab is open; the bar slides down (the
    // storage opens); the event of a tab switch, with its holder as `owner`.
    static inline std::function<bool()> battleTabOpened;
    static inline std::function<void()> moveDownPanel;
    static inline std::function<platform::Event<int>*(platform::Ref<platform::Component>& owner)> tabSwitched;

    // The hero unit to stand on the board ("" for none), and the event of a
    // change of hero, with its holder as `owner` (none until the heroes load).
    static inline std::function<std::string()> heroToSpawn;
    static inline std::function<platform::Event<>*(platform::Ref<platform::Component>& owner)> heroChanged;

    // The bastion skin in use on the board's object; none without skins.
    static inline std::function<const Scriptable::SkinObject*(platform::GameObject& board)> boardSkin;

    // The board's tutorial.
    static inline std::function<void(MergerTutorial&, const std::vector<platform::Ref<Gameplay::ArrowmanData>>&,
                                     Merger&)>
        initTutorial;
    static inline std::function<void(MergerTutorial&, bool remove, Merger&)> hideTutorial;

    // Two units merged; an archer was bought with a ticket or a rewarded ad.
    static inline platform::Event<> OnUnitMerged;
    static inline platform::Event<> OnArcherBoughtByAd;

    // The boss stage now; none without a boss scene or its link.
    [[nodiscard]] static std::optional<BossStage> BossStageNow();
    // False without a tab bar.
    [[nodiscard]] static bool BattleTabOpened();
};

}  // namespace Keldrath_Game
