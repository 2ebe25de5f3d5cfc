#pragma once

#include <string>
#include <vector>

#include "level_ui/tutorials/tap_tutor.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Button;
class Canvas;
class Component;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace platform
namespace SuperWeapons {
class UIHeroesWindow;
}
namespace Lobby {
class Lobby_ChestOpener;
}
namespace UI {
class UICountersWidget;
}

namespace UI {

// Shown once, the first time a hero can go up a level: over a dimmed
// screen a hand leads from the magic tab to the heroes page, to a hero that
// can go up and to the viewer's upgrade button, and the lesson ends when the
// hero's level has changed. It starts when a chest reveal closes or at a
// later level start, only with an upgrade possible; the viewed mark goes into
// the roster as it starts (saved with the roster's next save).
class UpgradeHeroTutorial : public Tutorials::TapTutor {
public:
    // The tab bar's canvases are lifted over the dimming by this much.
    static constexpr int kLift = 991;
    static constexpr float kDimAlpha = 0.8f;
    static constexpr float kDimIn = 0.6f;
    static constexpr float kDimOut = 0.3f;
    static constexpr float kPause = 0.5f;
    static constexpr float kHandTurn = 210;
    static constexpr int kViewerWait = 600;  // frames

    // Whether this launch has already considered the lesson once.
    static inline bool isFirstEnter = false;

    // Authored with the level's screens.
    platform::Ref<platform::Image> background;  // the dimming layer
    platform::Ref<platform::RectTransform> magicButton;
    std::vector<platform::Ref<platform::Canvas>> bottomPanelCanvas;
    std::vector<platform::Ref<platform::GameObject>> bottomPanelButtons;
    platform::Ref<platform::GameObject> hand;
    // The hand's canvas, made a root of its own while the lesson runs.
    platform::Ref<platform::GameObject> handLayer;
    // Shown from the start until the viewer opens (the viewer's buttons take its place).
    platform::Ref<platform::GameObject> caption;
    platform::Ref<UICountersWidget> countersWidget;
    platform::Ref<platform::Button> optionsButton;
    // The lobby's side, found once the lobby is there when not authored: the
    // heroes page, its button in the magic tab's strip (by this name) and
    // the strip's other page buttons.
    platform::Ref<SuperWeapons::UIHeroesWindow> heroesWindow;
    platform::Ref<platform::GameObject> heroesTab;
    platform::Ref<platform::RectTransform> heroesButton;
    std::vector<platform::Ref<platform::GameObject>> weaponTabs;
    std::string heroesButtonName = "HeroesTab";

    [[nodiscard]] bool IsRunning() const noexcept { return running_; }

    void StartObject() override;
    void CheckUnitForUpgrade();
    void OnInited() override;
    void StopTutorial();

    void OnDestroy() override;

private:
    platform::Routine WaitForLobby(bool checkAtOnce);
    platform::Routine Sequence();
    void FindLobbySide();
    // The hand over `target` (followed while it moves), shown; null hides it.
    void PointAt(platform::RectTransform* target);
    void FollowTarget();
    void FadeBackground(float alpha, float duration, bool hideAfter);
    void Unlisten();
    [[nodiscard]] static bool MagicTabActive();

    bool running_ = false;
    bool lifted_ = false;
    platform::Ref<platform::RectTransform> handTarget_;
    std::vector<platform::Ref<platform::Component>> added_;  // canvases given to buttons for the lesson
    platform::Ref<Lobby::Lobby_ChestOpener> opener_;
    platform::ListenerId closedListener_ = 0;
};

}  // namespace UI
