/*
 * Declares the hub between the map's widgets and the code that reacts to them: calls come in to
 * show or hide widgets, and presses go out as events. Widgets are held as Refs that the methods
 * check before use, so any of them may be left unset. Init must run before the buttons can report
 * presses here, and data must be set before LoadBar has any effect.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform
namespace Keldrath_Game::Scriptable {
class LevelsRegionsData;
}
namespace Map::MapItems {
class MapGetItemUI;
}
class mapAttackRegionButtonUI;
class mapCamParent;
class mapData;
class mapFightButtonUI;
class mapSelectTextUI;

// The map's screens over the map camera: the replay bar, the choose prompt,
// the selected region, the attack and FIGHT buttons, the black screen and
// the reward window.
class mapUIManager final : public platform::Component {
public:
    // The replay bar's widgets and colours. Init changes only the objects behind the Refs, so it
    // can be const.
    struct ProgressBar {
        platform::Ref<platform::GameObject> progressBarHolder;
        platform::Ref<platform::Image> progressBar;
        platform::Ref<platform::Image> progressBarImage;
        // Indexed by the plan's colour ID; when empty, the image keeps its own colour.
        std::vector<platform::Color> barColors;
        void Init(Keldrath_Game::Scriptable::LevelsRegionsData& plan, platform::GameObject& owner) const;
        // The fill the bar starts from: the plan's fill less one level's gain, never below 0.
        [[nodiscard]] static float StartFill(float fill, float perLevel);
    };

    platform::Ref<mapFightButtonUI> fightButton;
    platform::Ref<mapAttackRegionButtonUI> attackButton;
    platform::Ref<mapSelectTextUI> selectText;
    platform::Ref<mapSelectTextUI> selectedRegionText;
    platform::Ref<Map::MapItems::MapGetItemUI> getItemUI;
    platform::Ref<platform::Image> blackScreenImage;
    platform::Ref<platform::GameObject> uiHolder;
    ProgressBar bar;
    std::shared_ptr<Keldrath_Game::Scriptable::LevelsRegionsData> data;
    platform::Event<> OnPressFightButton;
    platform::Event<> OnPressAttackButton;
    // Points at the record given to Init and does not own it.
    mapData* myData = nullptr;
    platform::Event<> OnCloseReward;
    // The last arguments of ActivateSelectText, kept as keys and not as translated words so that
    // UpdateText can look them up again in a new language.
    bool lastSelectTextState = false;
    std::string lastNationNameCode, lastSelectPhraseCode;

    void Init(mapData& record, mapCamParent* rig);
    void ActiveUI(bool shown);
    void LoadBar();
    void ActivateChooseText(bool shown);
    void ActivateSelectText(bool shown, const std::string& nameKey, const std::string& phraseKey);
    void UpdateText(int language);
    void ActivateAttackRegionButton(bool shown);
    void ActivateFightButton(bool shown);
    void ActivateBlackScreen(bool shown, float time);
    void PressFightButton();
    void PressAttackRegionButton();
    // Removes every listener of the attack event, whoever added it; the button itself stays as it
    // is.
    void DeactivateAttackButtonEvent() { OnPressAttackButton.Clear(); }
    void ShowGetItem(int count, const std::string& icon);
    [[nodiscard]] bool CanGetItem() const;

    void OnDestroy() override;

private:
    // Zero means not subscribed. The id is valid only for the manager in languageOwner_, so the
    // two must change together.
    platform::ListenerId languageListener_ = 0;
    platform::Ref<platform::Component> languageOwner_;
};
