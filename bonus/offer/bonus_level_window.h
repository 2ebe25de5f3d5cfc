#pragma once

#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"
#include "platform/tween/tween_handle.h"

namespace platform {
class Button;
class Canvas;
}  // namespace platform

namespace Keldrath_Game {
class WindowAnimations;
}

namespace UI::BonusLevel {

// The bonus-level offer: every so many completed levels it offers the
// rope-arrow bonus level for a rewarded ad, over the "BonusRender" preview.
// It keeps its own level counter in the save; a closed offer is remembered as
// skipped and lengthens the wait for the next one.
class BonusLevelWindow : public platform::Component {
public:
    static constexpr const char* kPreviewScene = "BonusRender";
    static constexpr const char* kBonusScene = "BonusLevel2";
    static constexpr const char* kPlacement = "BONUS_LEVEL_OFFER";

    struct CanvasState {
        platform::Ref<platform::Canvas> canvas;
        bool state = false;
    };

    static inline platform::Ref<BonusLevelWindow> Instance;

    platform::Ref<platform::Button> adButton;
    platform::Ref<platform::Button> closeButton;
    float toCloseTime = 3;
    std::vector<CanvasState> canvases;
    platform::Ref<Keldrath_Game::WindowAnimations> animations;

    // Sets Instance; the close button's authored scale is taken here, once.
    void OnAwake();
    void Show(std::function<void()> OnEnd);
    // Closes the offer as skipped (the close button).
    void Hide();
    // The ad button: with a ready rewarded ad, the ad; once it has paid, the bonus scene.
    void PlayReward();
    void OnRewardRecieved();
    void OnRewardHidden();

    // Past the start levels, the counter at the offer level (the skipped-offer
    // level after a skipped offer) plus `offcet`, and a rewarded ad ready.
    [[nodiscard]] bool IsCanShowBonusLevel(float offcet) const;
    // One more level, once the start levels are passed.
    void AddCounter();
    [[nodiscard]] static bool IsOutStartLevels();
    // Goes to the rope-arrow bonus level and clears the skipped mark.
    static void MoveToBonusScene();

    [[nodiscard]] bool Shown() const noexcept { return shown_; }
    [[nodiscard]] const platform::Vector3& CloseButtonScale() const noexcept { return startCloseButtonScale; }

    void Awake() override { OnAwake(); }

private:
    void SetButtons(bool interactable);

    platform::Vector3 startCloseButtonScale = platform::Vector3::One();
    bool scaleTaken_ = false;
    std::function<void()> onEnd;
    bool reciveAd = false;
    bool shown_ = false;
    platform::TweenHandle closeGrow_;
};

}  // namespace UI::BonusLevel
