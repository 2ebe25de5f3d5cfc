#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/config/e_unit_nation.h"
#include "lobby/data/progression_reward.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Animation;
class Animator;
class GameObject;
class ParticleSystem;
class Text;
class Transform;
class World;
}  // namespace platform
namespace Template::Scriptable {
class GameDataObject;
}
namespace Heroes {
class HeroData;
}

namespace Lobby {

class Lobby_LobbyDataSO;
class Lobby_UIChestOpenerItem;
class Lobby_UIChestOpenerRewardSpawner;
class Lobby_UIRewardCoinsDrawer;

// The reveal of every chest, archer and hero the lobby, the shop and the
// arena hand out, on the stage of the "ChestOpening" scene: a chest drops,
// waits for a tap and opens, then its cards pop up and the counters count
// up; a figure stands on the podium instead. The reveal only shows: callers
// grant what it shows before they ask for it, so a closed game never finds
// a reward taken twice.
class Lobby_ChestOpener : public platform::Component {
public:
    static inline platform::Ref<Lobby_ChestOpener> Instance;

    static constexpr float kBeforeTap = 0.5f;
    static constexpr float kHintAfter = 2.0f;  // unscaled
    static constexpr float kOpening = 1.35f;
    static constexpr float kCounterDelay = 0.2f;  // real seconds
    static constexpr float kCounterTime = 1.2f;
    static constexpr float kHideDelay = 0.2f;  // real seconds
    static constexpr float kPodiumStartAngle = 25.0f;

    // The stage, filled in the scene.
    struct ChestVisuals {
        std::shared_ptr<Template::Scriptable::GameDataObject> gameData;
        std::shared_ptr<const Lobby_LobbyDataSO> lobbyData;
        platform::Ref<platform::Transform> chest, unit, podium, cameraCenter;
        platform::Ref<platform::ParticleSystem> unitPoof, particleSystem;
        platform::Ref<platform::Animator> chestDropAnimation;
        platform::Ref<platform::Text> getArcherText;
        platform::Ref<Lobby_UIRewardCoinsDrawer> coinsAnimator, gemsAnimator;
        platform::Ref<platform::GameObject> liveCard;
        platform::Ref<Lobby_UIChestOpenerItem> liveCardItem;
        // Made for one reveal.
        platform::Ref<platform::GameObject> spawnedChest, spawnedUnit, spawnedHero;
        platform::Ref<platform::Animation> animation;

        [[nodiscard]] Lobby_UIRewardCoinsDrawer* CoinsAnimator() const noexcept { return coinsAnimator.get(); }
        [[nodiscard]] Lobby_UIRewardCoinsDrawer* GemsAnimator() const noexcept { return gemsAnimator.get(); }
        [[nodiscard]] platform::Text* GetArcherText() const noexcept { return getArcherText.get(); }
        [[nodiscard]] const Lobby_LobbyDataSO* LobbyData() const noexcept { return lobbyData.get(); }
        [[nodiscard]] float GetRandomHeroCardChance() const noexcept;

        void Init() {}
        void ActivePodium(bool) {}
        void ResetPodium();
        void DisableAll();
        void ActiveChest(const ProgressionReward& reward);
        void ActiveLiveCard(const ProgressionReward& reward);
        // False when the nation's boss-mode list has no figure of that level (logged).
        bool ShowUnit(int level, EUnitNation nation);
        void ShowHero(const Heroes::HeroData& hero);
        void OpenChest();
    };

    // Authored. The screen's canvas is a root of the reveal's scene, shown
    // and hidden with the reveal.
    ChestVisuals chestVisuals;
    platform::Ref<Lobby_UIChestOpenerRewardSpawner> uiRewardSpawner;
    platform::Ref<platform::GameObject> screen;

    ProgressionReward reward;
    bool waitForTap = true;

    // Once per chest reveal, at the tap, with the shown copy (the grant was done before the reveal).
    platform::Event<const ProgressionReward&> OnTap;
    // The reveal has closed; subscribers of OnTap and OnHide serve one reveal.
    platform::Event<> OnHide;
    // After OnHide, once the lobby view is back; kept across reveals.
    platform::Event<> OnChestOpenerClosed;

    // The chest as the reveal shows it, to be granted before the reveal: a
    // copy scaled by the default row with its own cards, random nations
    // drawn, and an extra hero card by the configured chance. Draws from the
    // world's generator: the hero card's number, then the hero.
    [[nodiscard]] static ProgressionReward PrepareChest(const ProgressionReward& chest,
                                                        const Lobby_LobbyDataSO* lobbyData);

    // The coin and gem balances before the grant, which the counters count up from.
    struct Balances {
        int coins = 0;
        int gems = 0;
    };
    [[nodiscard]] Balances ReadBalances() const;

    static constexpr const char* kSceneName = "ChestOpening";
    // Shows `shown` once the reveal exists: at once when its scene is
    // loaded, else after loading it over the present scenes (a few frames).
    static void Reveal(platform::World& world, const ProgressionReward& shown, bool tapToOpen = true);

    // A chest not made by PrepareChest is prepared here. `before` holds the
    // balances from before the grant; without it the counters count from
    // what they hold at the tap, after any grant OnTap's subscribers make.
    void Show(const ProgressionReward& shown, bool tapToOpen, std::optional<Balances> before = std::nullopt);
    void Hide();
    void Disable();
    void ShowUnit(int level, EUnitNation nation);
    void ShowHero(const Heroes::HeroData& hero);
    void UpdateArcherText(int language);

    [[nodiscard]] bool IsShowing() const;
    [[nodiscard]] bool IsWaitingForTap() const noexcept { return waitingForTap_; }

    void Awake() override;
    void OnDestroy() override;

private:
    platform::Routine TapRoutine(ProgressionReward copy);
    void Restore();

    platform::RoutineHandle tapRoutine_;
    platform::ListenerId languageListener_ = 0;
    std::string previousScene_;
    std::optional<Balances> before_;
    bool waitingForTap_ = false;
    bool hintShown_ = false;
};

}  // namespace Lobby
