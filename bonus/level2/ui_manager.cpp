/*
 * Switches the mode's panels as the shot advances and relays the aim button to the manager.
 * Initialize hides the panels, AimReadyEvent brings up the aim controls, and a press and release
 * trade them for the steering hint. After ShowRoomRewards, Update shows how far the saved coins
 * have risen above the balance noted there.
 */
#include "bonus/level2/ui_manager.h"

#include "bonus/level2/bonus_level2_manager.h"
#include <string>

#include "bonus/frame/bonus_rewards.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace BonusLevel2 {

namespace {
void SetShown(const platform::Ref<platform::GameObject>& o, bool state) {
    if (o) o->SetActive(state);
}
}  // namespace

void UIManager::Initialize(BonusLevel2Manager& manager) {
    _bonusLevel2Manager = &manager;
    SetShown(_tutorial, false);
    SetShown(_arrowTutorial, false);
    SetShown(_aimButton, false);
    SetShown(_crosshair, false);
    SetShown(_roomPanel, false);
}

void UIManager::AimReadyEvent() {
    SetShown(_tutorial, true);
    SetShown(_aimButton, true);
    SetShown(_crosshair, true);
}

void UIManager::StartAimButtonPointerDown() {
    // A press counts only while the button is visible, so no aim can begin before AimReadyEvent
    // has shown it. Another press during a hold is ignored.
    if (aiming_ || !_bonusLevel2Manager || !_aimButton || !_aimButton->activeInHierarchy()) return;
    aiming_ = true;
    SetShown(_tutorial, false);
    _bonusLevel2Manager->StartAimButtonPointerDown();
}

void UIManager::StartAimButtonPointerUp() {
    // Only a press that began the aim lets the arrow go, and only once.
    if (!aiming_) return;
    aiming_ = false;
    if (_bonusLevel2Manager) _bonusLevel2Manager->StartAimButtonPointerUp();
    SetShown(_crosshair, false);
    SetShown(_aimButton, false);
    SetShown(_arrowTutorial, true);
}

void UIManager::DisableArrowTutorial() { SetShown(_arrowTutorial, false); }

namespace {
long Coins() {
    auto* saves = BonusLevel::Saves();
    return saves ? static_cast<long>(saves->GetInt(Prefs::Points)) : 0;
}
}  // namespace

void UIManager::ShowRoomRewards(int keys) {
    roomShown_ = true;
    coinsAtRoom_ = Coins();
    // A gain of 0 differs from -1, so the first Update writes "+0" even if nothing has been paid
    // yet. After that the text is set only when the gain changes.
    shownAdded_ = -1;
    SetShown(_roomPanel, true);
    if (_collectedText) _collectedText->SetText("Keys " + std::to_string(keys));
}

void UIManager::Update() {
    if (!roomShown_ || !_addedText) return;
    const long added = Coins() - coinsAtRoom_;
    if (added == shownAdded_) return;
    shownAdded_ = added;
    _addedText->SetText("+" + std::to_string(added));
}

void AimButton::OnPointerDown(platform::PointerEventData& /*eventData*/) {
    if (UIManager* ui = screens.get()) ui->StartAimButtonPointerDown();
}

void AimButton::OnPointerUp(platform::PointerEventData& /*eventData*/) {
    if (UIManager* ui = screens.get()) ui->StartAimButtonPointerUp();
}

}  // namespace BonusLevel2
