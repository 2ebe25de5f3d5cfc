#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/flow/init_object.h"
#include "framework/popups/rewarded_button.h"
#include "level_ui/level_end/rewarded_refresh.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Animation;
class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace platform

class DesignColorsMapper;
namespace Template::Scriptable {
class AbstractSavesDataObject;
class TicketsRewardedData;
}  // namespace Template::Scriptable

namespace Keldrath_Game::Scriptable {
class SuperWeaponObject;
}

namespace Keldrath_Game::UI {

// The win panel's bar toward the next super weapon: one step per win, and
// when full a window that gives the weapon for a ticket or an ad, or moves
// it back in the unlock queue on no-thanks.
class UIWeaponEnabler : public InitObject {
public:
    struct WeaponAnimator {
        platform::Ref<platform::Animation> animation;
        std::string open;
        std::string clear;
        void PlayOpen() const;
        void PlayClear() const;
    };
    // The win events of a scene without a level screen manager (the boss
    // fight), found by the subsystem that owns them; null when none.
    struct WinEvents {
        platform::Event<>* onWin = nullptr;
        platform::Event<>* afterWin = nullptr;
        platform::Ref<platform::Object> owner;
    };
    static inline std::function<WinEvents()> OtherWinEvents;

    static constexpr const char* kPlacement = "GET_OPENED_SUPERWEAPON";
    static constexpr float kFillDelay = 2.0f;
    static constexpr float kFillTime = 1.5f;
    static constexpr float kSkipDelay = 2.0f;  // real seconds

    std::shared_ptr<DesignColorsMapper> colorsMapper;
    platform::Ref<platform::GameObject> holder;
    platform::Ref<platform::GameObject> luchi;
    platform::Ref<platform::Image> back;
    platform::Ref<platform::Image> forward;
    platform::Ref<platform::Canvas> weaponOpener;
    platform::Ref<platform::Canvas> weaponBackground;
    platform::Ref<platform::CanvasGroup> background;
    platform::Ref<platform::Image> coloredBackground;
    platform::Ref<platform::RectTransform> skipButton;
    platform::Ref<platform::Text> description;
    platform::Ref<platform::Text> skillName;
    platform::Ref<platform::Button> nextButton;
    platform::Ref<platform::Animation> weaponOpenerAnimations;
    WeaponAnimator weaponAnimator;
    platform::Ref<platform::GameObject> grareParticles;
    platform::Ref<platform::GameObject> confittiParticles;
    std::string blinkMaterial = "UI/Blink";
    // The window's sorting over its scene's canvas: the card, and its backdrop just under it.
    int openerSortingOrder = 6;
    int backgroundSortingOrder = 5;
    int toAppendCount = 4;
    float backgroundAlpha = 0.95f;
    RewardedButton rewardedButton;
    int currentGetOpen = 0;
    Template::Scriptable::TicketsRewardedData* ticketsData = nullptr;
    platform::Ref<platform::Button> skip;
    Template::Scriptable::AbstractSavesDataObject* saveData = nullptr;
    bool reciveAd = false;

    void UpdateButton();
    void AddWeaponProgress();
    void Fill();
    void ShowAnimation();
    void GetSkill();
    void NoThanks();
    void AddCurrentWeapon();
    void ApplySkill();
    void HideOpenedUI();
    void OnRewardRecieved() { reciveAd = true; }
    void OnRewardHidden();
    // Whether the window is up (opened and not yet answered).
    [[nodiscard]] bool windowOpen() const noexcept { return windowOpen_; }

    void StartObject() override;
    void OnDestroy() override;

private:
    platform::Routine OpenWindow(const Scriptable::SuperWeaponObject* weapon);
    [[nodiscard]] int Steps() const noexcept { return toAppendCount < 1 ? 1 : toAppendCount; }
    void Unsubscribe();

    RewardedRefresh refresh_;
    platform::Ref<platform::Object> winSource_;
    platform::Event<>* onWin_ = nullptr;
    platform::Event<>* afterWin_ = nullptr;
    platform::ListenerId winListener_ = 0;
    platform::ListenerId afterWinListener_ = 0;
    bool windowOpen_ = false;
    bool backdropFaded_ = false;
};

}  // namespace Keldrath_Game::UI
