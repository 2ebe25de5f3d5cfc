#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/event_handlers.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace BonusLevel2 {

class BonusLevel2Manager;

// The mode's screen: the aim hint, the aim button with its crosshair, and
// the steering hint shown once the arrow flies.
class UIManager : public platform::Component {
public:
    platform::Ref<platform::GameObject> _tutorial;
    platform::Ref<platform::GameObject> _arrowTutorial;
    platform::Ref<platform::GameObject> _aimButton;
    platform::Ref<platform::GameObject> _crosshair;
    // Over the key-chest room: the keys caught and the coins its chests paid.
    platform::Ref<platform::GameObject> _roomPanel;
    platform::Ref<platform::Text> _collectedText;
    platform::Ref<platform::Text> _addedText;

    void Initialize(BonusLevel2Manager& manager);
    void AimReadyEvent();
    void StartAimButtonPointerDown();
    void StartAimButtonPointerUp();
    void DisableArrowTutorial();
    // The room opens with `keys` caught; what its chests pay counts from now.
    void ShowRoomRewards(int keys);
    void Update() override;

private:
    platform::Ref<BonusLevel2Manager> _bonusLevel2Manager;
    bool aiming_ = false;
    bool roomShown_ = false;
    long coinsAtRoom_ = 0;
    long shownAdded_ = -1;
};

// The aim button: held down it aims, let go it shoots.
class AimButton final : public platform::Component,
                        public platform::IPointerDownHandler,
                        public platform::IPointerUpHandler {
public:
    platform::Ref<UIManager> screens;

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
};

}  // namespace BonusLevel2
