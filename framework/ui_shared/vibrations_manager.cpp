/*
 * Passes a vibration request to the device if a manager exists, the setting allows it and enough
 * time has passed since the last one.
 */
#include "framework/ui_shared/vibrations_manager.h"

#include <exception>

#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "platform/io/device.h"

namespace Keldrath_Game {

KELDRATH_STATIC_RESET(VibrationsManager) { VibrationsManager::Instance = nullptr; }

void VibrationsManager::Awake() { Instance = this; }

void VibrationsManager::PlayHaptic() {
    VibrationsManager* self = Instance.get();
    if (!self) return;
    auto& data = Template::Managers::GameManager::GameData;
    // Without game data or saves, vibration counts as allowed.
    if (data && data->main.saves && data->main.saves->GetBool(Prefs::VibrationsIsOff)) return;
    const float now = self->world().time().time;
    // The last time starts at 0, so requests in the first 0.05 s are dropped too.
    if (now - self->lastTimeHaptic < kMinInterval) return;
    try {
        self->world().device().Vibrate();
    } catch (const std::exception&) {
        // The platform's haptics are optional.
    }
    // Runs after a failed attempt as well, so failures are held to the same interval.
    self->lastTimeHaptic = now;
}

}  // namespace Keldrath_Game
