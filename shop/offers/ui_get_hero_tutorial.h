#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace platform {
class Animation;
class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace platform

namespace Heroes {
class HeroData;
}

namespace UI {

class UIHeroesOffersManager;

// The overlay that hands the featured hero out on the tutorial level: the
// player's side waits while it shows, and its button lends the hero, who
// lands beside the board.
class UIGetHeroTutorial : public platform::Component {
public:
    static constexpr float kFadeTime = 0.5f;

    platform::Ref<UIHeroesOffersManager> heroesOffersManager;
    platform::Ref<platform::GameObject> overlay;
    platform::Ref<platform::CanvasGroup> group;
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Animation> animation;
    platform::Ref<platform::Text> text;
    platform::Ref<platform::Canvas> shootTutorialCanvas;
    platform::Ref<platform::GameObject> itemTypeObject;

    void StartHeroesTutorial(Heroes::HeroData* heroData);
    // The overlay's button; once per hand-out.
    void OpenHeroOffer();

    void Awake() override;
    void OnDestroy() override;

private:
    void FadeGroup(float to);

    platform::Ref<UIHeroesOffersManager> subscribed_;
    platform::ListenerId tutorialListener_ = 0;
    platform::Vector3 buttonScale_{1, 1, 1};
    bool offering_ = false;
};

}  // namespace UI
