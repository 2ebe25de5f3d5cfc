#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class GameObject;
}

// Opens the ad mediation's debugger (bound to a button).
class MediationDebuggerButton : public platform::Component {
public:
    void OpenMediationDebugger();
};

// The C key raises keyDownEvent (its listeners are authored); the first one
// lives across scenes, later ones remove themselves.
class ScreenshoterInput : public platform::Component {
public:
    static inline platform::Ref<ScreenshoterInput> Instance;
    platform::Event<> keyDownEvent;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

// Logs each newly selected UI object; lives across scenes.
class InputDebug : public platform::Component {
public:
    platform::Ref<platform::GameObject> last;

    void Awake() override;
    void Update() override;
};

// Logs the error "1" when enabled and "2" when disabled.
class Enabler : public platform::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

namespace Lobby {

// Beside a QuestsManager: moves the quests' end dates back by some days and
// saves the quest record.
class Quests_Debug : public platform::Component {
public:
    void RemoveDay(int days);
};

}  // namespace Lobby
