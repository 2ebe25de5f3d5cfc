/*
 * Keeps one live Print as the gate for log messages and routes each passed message to the engine
 * log's error, warning or info channel. Awake installs the gate, OnDestroy withdraws it, and Write
 * asks IsOpen before it touches the instance, so messages outside that span are dropped.
 */
#include "framework/log/print.h"

#include <exception>

#include "framework/config/game_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"

KELDRATH_STATIC_RESET(Print) {
    Print::Instance = nullptr;
}

void Print::Awake() {
    // A later gate (of a later scene) takes over; the earlier one stays alive.
    Instance = this;
    world().DontDestroyOnLoad(gameObject());
}

void Print::OnDestroy() {
    // Only the current gate clears the slot; an earlier one destroyed later must not remove its
    // successor.
    if (Instance.get() == this) Instance = nullptr;
}

bool Print::IsOpen(LogKind kind) noexcept {
    try {
        const Print* gate = Instance.get();
        if (!gate || !gate->gameDataObject) return false;
        const auto& options = gate->gameDataObject->logsOptions;
        return options.LogsEnabled() && options.IsTypeContains(static_cast<int>(kind));
    } catch (...) {
        // A failure while reading the options counts as closed.
        return false;
    }
}

void Print::Write(LogKind kind, std::string_view message) noexcept {
    try {
        if (!IsOpen(kind)) return;
        platform::Log& log = Instance->world().log();
        switch (kind) {
            case LogKind::Error:
            case LogKind::Assert:
            case LogKind::Exception:
                log.Error(message);
                break;
            case LogKind::Warning:
                log.Warning(message);
                break;
            case LogKind::Log:
                log.Info(message);
                break;
        }
    } catch (...) {
        // Logging never fails toward its caller.
    }
}
