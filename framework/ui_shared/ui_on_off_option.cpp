/*
 * Shows a stored setting as a switch and flips it on request. Sound and vibration are stored as
 * "is off" flags, while music is stored as a volume, so the two kinds are read differently. Each
 * change updates the display and then writes and saves the preference; sound and music also pass
 * the new volume to the audio manager first.
 */
#include "framework/ui_shared/ui_on_off_option.h"

#include "platform/ui/text.h"

#include "framework/audio/audio_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/ui/image.h"

namespace Keldrath_Game::UI {

namespace {
// Null while there is no game data or saves; callers then leave everything as it is.
Template::Scriptable::AbstractSavesDataObject* Saves() {
    auto& data = Template::Managers::GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}
}  // namespace

void UIOnOffOption::Start() {
    auto* saves = Saves();
    if (!saves) return;
    if (pref == Prefs::MusicVolume)
        ChangeVisuals(saves->GetFloat(pref) != kMutedDb);
    else
        ChangeVisuals(!saves->GetBool(pref));
}

void UIOnOffOption::ChangeVisuals(bool on) {
    on_ = on;
    const State& state = on ? onSprite : offSprite;
    if (icon) icon->sprite = state.iconVariant;
    if (background) background->sprite = state.backgroundVariant;
    if (auto* label = stateLabel.get()) label->SetText(on ? onText : offText);
}

void UIOnOffOption::ChangeSound() {
    auto* saves = Saves();
    if (!saves) return;
    // The old "off" flag equals the new "on" state, so it goes to the display as it is and into
    // the saves inverted.
    const bool wasOff = saves->GetBool(pref);
    if (auto* audio = audioManager::Instance.get()) audio->SetFxVolume(wasOff ? 0 : kMutedDb);
    ChangeVisuals(wasOff);
    (void)saves->SetPref(pref, PrefValue(!wasOff));
    (void)saves->Save();
}

void UIOnOffOption::ChangeMusic() {
    auto* saves = Saves();
    if (!saves) return;
    const float volume = saves->GetFloat(pref);
    // Only exactly 0 counts as on here; a stored -80 or -20 both go to 0.
    const float next = volume == 0 ? kMutedDb : 0;
    if (auto* audio = audioManager::Instance.get()) audio->SetMusicVolume(next);
    ChangeVisuals(volume != 0);
    (void)saves->SetPref(pref, PrefValue(next));
    (void)saves->Save();
}

void UIOnOffOption::ChangeVibro() {
    auto* saves = Saves();
    if (!saves) return;
    const bool wasOff = saves->GetBool(pref);
    ChangeVisuals(wasOff);
    (void)saves->SetPref(pref, PrefValue(!wasOff));
    (void)saves->Save();
}

}  // namespace Keldrath_Game::UI
