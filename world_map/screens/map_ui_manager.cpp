/*
 * Shows and hides the widgets of the map screens and turns button presses into events. Init hands
 * this object to the two buttons, whose presses come back through PressFightButton and
 * PressAttackRegionButton and leave as OnPressFightButton and OnPressAttackButton. The selected
 * region is remembered by its localization keys, so UpdateText can rebuild the text when the
 * language changes. That subscription is made by the first ActivateSelectText that finds a
 * localization manager, and OnDestroy removes it.
 */
#include "world_map/screens/map_ui_manager.h"

#include <algorithm>

#include "framework/levels/levels_regions_data.h"
#include "framework/localization/localization_manager.h"
#include "framework/log/print.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "world_map/items/map_get_item_ui.h"
#include "world_map/screens/map_attack_region_button_ui.h"
#include "world_map/screens/map_fight_button_ui.h"
#include "world_map/screens/map_select_text_ui.h"

namespace {

// Accepts null, so callers can pass an unset widget without a check.
void Show(platform::Component* c, bool shown) {
    if (c) c->gameObject().SetActive(shown);
}

}  // namespace

float mapUIManager::ProgressBar::StartFill(float fill, float perLevel) { return std::max(0.0f, fill - perLevel); }

// Animates the bar from the fill before the last gain to the current one. With a fill of 0.5 and a
// gain of 0.2 it grows from 0.3 to 0.5; with a fill of 0.1 it starts at 0.
void mapUIManager::ProgressBar::Init(Keldrath_Game::Scriptable::LevelsRegionsData& plan, platform::GameObject& owner) const {
    using Keldrath_Game::Scriptable::LevelsRegionsData;
    if (platform::GameObject* holder = progressBarHolder.get()) holder->SetActive(true);
    // Runs before the colour is picked below, so that an ID past the end of the list is reset
    // first.
    if (LevelsRegionsData::GetColorID() >= static_cast<int>(barColors.size())) LevelsRegionsData::ResetColor();
    if (platform::Image* fill = progressBar.get()) {
        const float target = LevelsRegionsData::GetFill();
        const float start = StartFill(target, plan.levelProgress());
        if (target - plan.levelProgress() < 0)
            Print::Log("mapUIManager: the replay bar holds less than one level's gain; it starts empty");
        fill->SetFillAmount(start);
        // The tween outlives this call, so it holds a Ref and checks it on each step instead of
        // keeping the raw pointer.
        platform::Ref<platform::Image> ref(fill);
        platform::Tween::Float(start, target, 0.2f, [ref](float v) {
            if (ref) ref->SetFillAmount(v);
        }).SetLink(owner);
    }
    if (platform::Image* image = progressBarImage.get()) {
        if (barColors.empty()) {
            Print::LogError("mapUIManager: the replay bar has no colours; it keeps its own");
        } else {
            // The clamp keeps the index inside the list for a negative ID too; the list is known
            // to be non-empty here.
            image->color = barColors[static_cast<std::size_t>(
                std::clamp(LevelsRegionsData::GetColorID(), 0, static_cast<int>(barColors.size()) - 1))];
        }
    }
}

// The buttons get their links before they are hidden, and the widgets listed here start hidden
// until an Activate call shows them.
void mapUIManager::Init(mapData& record, mapCamParent* rig) {
    myData = &record;
    if (mapFightButtonUI* fight = fightButton.get()) fight->Init(*this, rig);
    if (mapAttackRegionButtonUI* attack = attackButton.get()) attack->Init(*this);
    Show(fightButton.get(), false);
    Show(attackButton.get(), false);
    Show(selectText.get(), false);
    Show(selectedRegionText.get(), false);
    Show(blackScreenImage.get(), false);
}

void mapUIManager::ActiveUI(bool shown) {
    if (platform::GameObject* holder = uiHolder.get()) holder->SetActive(shown);
}

// The bar belongs to replay mode only: outside it the holder is hidden, and without a plan nothing
// is changed.
void mapUIManager::LoadBar() {
    if (!data) return;
    if (data->isRandom()) {
        bar.Init(*data, gameObject());
    } else if (platform::GameObject* holder = bar.progressBarHolder.get()) {
        holder->SetActive(false);
    }
}

// The prompt and the selected region's text exclude each other, so the region's text is hidden
// even when shown is false.
void mapUIManager::ActivateChooseText(bool shown) {
    Show(selectedRegionText.get(), false);
    Show(selectText.get(), shown);
    if (shown)
        if (mapSelectTextUI* prompt = selectText.get()) prompt->ActivateChooseText();
}

void mapUIManager::ActivateSelectText(bool shown, const std::string& nameKey, const std::string& phraseKey) {
    // The state is stored before UpdateText, which reads these members and not the parameters.
    lastSelectTextState = shown;
    lastNationNameCode = nameKey;
    lastSelectPhraseCode = phraseKey;
    if (auto* loc = Localization::LocalizationManager::Instance.get()) {
        // Subscribes once per localization manager. If the instance has changed, the listener is
        // first removed from the old one, provided that one still exists, and then added to the
        // new one.
        if (languageOwner_.get() != loc || languageListener_ == 0) {
            if (auto* old = languageOwner_.get(); old && languageListener_ != 0)
                static_cast<Localization::LocalizationManager*>(old)->OnChangeLanguage.Remove(languageListener_);
            languageListener_ = loc->OnChangeLanguage.Add(this, &mapUIManager::UpdateText);
            languageOwner_ = loc;
        }
    }
    Show(selectText.get(), false);
    Show(selectedRegionText.get(), shown);
    UpdateText(0);
}

// Serves both as the language listener and as a direct refresh; the argument is ignored, which is
// why ActivateSelectText can pass 0. It returns early while the text is hidden.
void mapUIManager::UpdateText(int /*language*/) {
    if (!lastSelectTextState) return;
    if (mapSelectTextUI* text = selectedRegionText.get()) {
        const std::string phrase =
            Localization::LocalizationManager::Word(lastSelectPhraseCode).value_or(lastSelectPhraseCode);
        // The name goes on as a key, which mapSelectTextUI translates itself, while the phrase
        // must already be translated because it is typed as given. A key without a translation is
        // shown as it stands.
        text->ActivateSelectText(lastNationNameCode, phrase);
    }
}

void mapUIManager::ActivateAttackRegionButton(bool shown) { Show(attackButton.get(), shown); }

void mapUIManager::ActivateFightButton(bool shown) {
    mapFightButtonUI* fight = fightButton.get();
    if (!fight) return;
    // Hiding also sets the scale to zero. Showing restores it to one only from exactly zero, so
    // any other scale the button has at that moment is kept.
    if (!shown) fight->transform().SetLocalScale(platform::Vector3::Zero());
    else if (fight->transform().localScale() == platform::Vector3::Zero()) fight->transform().SetLocalScale(platform::Vector3::One());
    fight->gameObject().SetActive(shown);
}

// Fades in from transparent over the given time, or turns opaque at once when the time is zero or
// negative. Hiding is immediate and leaves the alpha alone, since the next showing resets it.
void mapUIManager::ActivateBlackScreen(bool shown, float time) {
    platform::Image* black = blackScreenImage.get();
    if (!black) return;
    black->gameObject().SetActive(shown);
    if (!shown) return;
    black->SetAlpha(0);
    platform::Ref<platform::Image> ref(black);
    if (time <= 0) {
        black->SetAlpha(1);
        return;
    }
    platform::Tween::Float(0, 1, time, [ref](float a) {
        if (ref) ref->SetAlpha(a);
    }).SetLink(black->gameObject());
}

void mapUIManager::PressFightButton() {
    if (!OnPressFightButton.Empty()) OnPressFightButton.Raise();
}

void mapUIManager::PressAttackRegionButton() {
    if (!OnPressAttackButton.Empty()) OnPressAttackButton.Raise();
}

void mapUIManager::ShowGetItem(int count, const std::string& icon) {
    if (Map::MapItems::MapGetItemUI* window = getItemUI.get()) window->OpenWindow(count, icon);
}

// Without a reward window nothing can be open, so the answer is true.
bool mapUIManager::CanGetItem() const {
    const Map::MapItems::MapGetItemUI* window = getItemUI.get();
    return !window || !window->IsShowed();
}

void mapUIManager::OnDestroy() {
    // The cast relies on ActivateSelectText being the only place that sets languageOwner_, always
    // to a LocalizationManager.
    if (auto* loc = static_cast<Localization::LocalizationManager*>(languageOwner_.get()); loc && languageListener_ != 0)
        loc->OnChangeLanguage.Remove(languageListener_);
}
