#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/popups/rewarded_button.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/tween/tween.h"
#include "framework/popups/ad_calls.h"
#include "level_ui/level_end/rewarded_refresh.h"

namespace platform {
class GameObject;
class RectTransform;
class Text;
}  // namespace platform

namespace Template::Scriptable {
class TicketsRewardedData;
}

namespace Keldrath_Game::UI {

// The win screen's multiplier roulette: a pointer swings over a dial of
// sectors until the player takes the multiplied reward (ad or ticket) or the
// plain one.
class UIRouletteLogic : public platform::Component {
public:
    enum class SectorType { X2 = 0, X3 = 1, X4 = 2, Chest = 3 };
    struct Sector {
        SectorType sectorType = SectorType::X2;
        float leftAngle = 0;   // degrees, exclusive
        float rightAngle = 0;  // degrees, exclusive
    };

    static constexpr const char* kPlacement = "GET_BONUS";
    static constexpr const char* kCoinSprite = " <sprite=4>";
    static constexpr float kNoThanksDelay = 5.0f;  // real seconds

    platform::Ref<platform::GameObject> variant4GM;
    platform::Ref<platform::GameObject> variant5GM;
    platform::Ref<platform::GameObject> variant6GM;
    platform::Ref<platform::RectTransform> pointerParent;
    platform::Ref<platform::GameObject> noThanksBtn;
    platform::Ref<platform::GameObject> nextBtn;
    RewardedButton rewardedButton;
    Template::Scriptable::TicketsRewardedData* ticketsData = nullptr;
    platform::Ref<platform::Text> text;
    platform::Ref<platform::Text> buttonText;
    std::vector<Sector> variant4sectors;
    std::vector<Sector> variant5sectors;
    std::vector<Sector> variant6sectors;
    platform::TweenHandle rotationTween;
    SectorType currentSectorType = SectorType::X2;
    int selectedVariant = 4;
    bool _playerPressedSomeButton = false;
    bool reciveAd = false;

    // The two buttons' press: the ad button passes true, no-thanks false.
    void GetRewardButtons(bool playAd);
    void PlayAD();
    void NoAd();
    void UpdateGetBonusButton();

    // The variant for a draw `v` in [0, 1]: 4, 5 or 6 sectors.
    [[nodiscard]] static int VariantFor(float v) noexcept;
    [[nodiscard]] static int Factor(SectorType type) noexcept;
    // The first sector strictly holding `z`, or null on a bound or outside all.
    [[nodiscard]] static const Sector* SectorAt(const std::vector<Sector>& sectors, float z) noexcept;
    // The level's reward coins times its multiplier (the boss level's without a level scene).
    [[nodiscard]] static int BaseCoins();
    [[nodiscard]] static float Multiply();
    static void SetMultiply(float value);
    [[nodiscard]] const std::vector<Sector>& SelectedSectors() const;
    // Re-reads the sector under the pointer; called on every pointer update.
    void UpdateSector();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void AddReward();
    void SetButtonText(SectorType type);
    void PressNoThanks();
    void Unsubscribe();
    platform::Routine ShowNoThanks();

    RewardedRefresh refresh_;
};

}  // namespace Keldrath_Game::UI
