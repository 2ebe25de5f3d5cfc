/*
 * Small independent developer helpers that turn a key, a button, a UI selection or a component's
 * change of state into an event, a log line or a service call. They share no state with one
 * another. ScreenshoterInput keeps a static Instance: the first one to wake claims it, and its
 * destruction gives it up.
 */
#include "dev/tools/dev_probes.h"

#include "framework/log/print.h"
#include "lobby/quests/quests_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/services/services.h"
#include "platform/ui/event_system.h"

KELDRATH_STATIC_RESET(ScreenshoterInput) { ScreenshoterInput::Instance = nullptr; }

void MediationDebuggerButton::OpenMediationDebugger() { platform::ServicesOf(world()).ads().ShowMediationDebugger(); }

void ScreenshoterInput::Awake() {
    if (Instance) {
        platform::Destroy(&gameObject());
        return;
    }
    Instance = this;
    world().DontDestroyOnLoad(gameObject());
    keyDownEvent = {};
}

void ScreenshoterInput::Update() {
    if (world().input().GetKeyDown(platform::KeyCode::C)) keyDownEvent.Raise();
}

void ScreenshoterInput::OnDestroy() {
    keyDownEvent.Clear();
    // The end of a duplicate must leave the surviving Instance in place, so only its holder clears
    // it.
    if (Instance.get() == this) Instance = nullptr;
}

void InputDebug::Awake() { world().DontDestroyOnLoad(gameObject()); }

void InputDebug::Update() {
    platform::EventSystem* events = platform::EventSystem::current();
    platform::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    // last is kept while nothing is selected, so selecting A, then nothing, then A again logs A
    // once.
    if (!selected || selected == last.get()) return;
    Print::Log(selected->name);
    last = selected;
}

void Enabler::OnEnable() { Print::LogError("1"); }
void Enabler::OnDisable() { Print::LogError("2"); }

namespace Lobby {

void Quests_Debug::RemoveDay(int days) {
    auto* quests = GetComponent<QuestsSystem::QuestsManager>();
    if (!quests || !enabled()) {
        Print::LogError("Quests_Debug: the game must be running and the QuestsManager found beside this component");
        return;
    }
    quests->Data().RemoveDay(days);
    quests->Save();
}

}  // namespace Lobby
