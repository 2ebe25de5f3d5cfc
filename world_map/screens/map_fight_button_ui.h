#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

class mapCamParent;
class mapUIManager;
class mapUIPointer;

// The FIGHT button: its click raises the screens' fight action; a finger
// resting on it keeps the map from panning.
class mapFightButtonUI final : public platform::Component {
public:
    platform::Ref<mapUIManager> uiManager;
    platform::Ref<mapCamParent> camParent;
    platform::Ref<mapUIPointer> myButtonPointer;

    void Init(mapUIManager& manager, mapCamParent* rig);
    void PointerAction(bool left);
    void PressFightButton();

private:
    platform::ListenerId pointerListener_ = 0;
};
