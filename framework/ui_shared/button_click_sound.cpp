/*
 * Attaches the click sound to the button as a listener, once, when the component is enabled.
 */
#include "framework/ui_shared/button_click_sound.h"

#include "framework/audio/audio_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"

namespace Keldrath_Game::UI {

void ButtonClickSound::OnEnable() {
    if (soundAdded) return;
    if (auto* button = GetComponent<platform::Button>()) {
        if (tutorButton) {
            auto& data = Template::Managers::GameManager::GameData;
            const int completed = data && data->main.saves ? data->main.saves->GetInt(Prefs::CompletedLevels) : 0;
            // Leaves soundAdded false, so the next enable checks the progress again.
            if (completed < kTutorLevels) return;
        }
        button->onClick.AddListener([] { (void)audioManager::PlayFxAudioStatic(audioManager::FxType::buttonClick); });
    }
    // Set even when no button was found, so later enables do not search again.
    soundAdded = true;
}

}  // namespace Keldrath_Game::UI
