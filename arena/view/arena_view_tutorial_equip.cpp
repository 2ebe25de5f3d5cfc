/*
 * Leads the player to put on a first helmet, as a coroutine that watches the screens and the
 * record instead of driving them. Init decides whether the lesson starts; the routine then waits
 * in turn for the builder to open, the helmets button to be pressed and a helmet to be worn. The
 * last two waits also end when the builder closes, so the run still reaches the cleanup that hides
 * the hint and unlocks the buttons.
 */
#include "arena/view/arena_view_tutorial_equip.h"

#include "arena/data/arena_data_controller.h"
#include "arena/view/arena_view_character_builder.h"
#include "arena/view/ui_equipment_button.h"
#include "arena/view/ui_equipment_drawer.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace ArenaView {

using Keldrath_Game::UI::UIBottomPanel;

void ArenaViewTutorialEquip::Init(Arena::Arena_DataController& record, ArenaViewCharacterBuilder& builder) {
    if (running_) return;
    auto& data = record.Data();
    if (data.isTutorialEquipViewed || !data.playerData.itemHelmetID.empty()) return;
    record_ = &record;
    builder_ = &builder;
    // Seen from now on; written with the record's next save.
    data.CompleteEquipTutorial();
    running_ = true;
    StartCoroutine(Lesson());
}

void ArenaViewTutorialEquip::SetLocked(bool locked) {
    for (const auto& button : lockedButtons)
        if (button) button->SetInteractable(!locked);
    if (UIBottomPanel* bar = UIBottomPanel::Instance.get()) bar->LockPanel(locked);
}

void ArenaViewTutorialEquip::PointAt(platform::RectTransform& target, float scale) {
    platform::RectTransform* hint = tapToHelmet.get();
    if (!hint) return;
    // The earlier move and scale are stopped first, or they would go on pulling the hint to the
    // old target against the new ones.
    platform::Tween::Kill(&hint->transform());
    platform::Tween::Move(hint->transform(), target.transform().position(), 1.0f).SetLink(hint->gameObject());
    platform::Tween::Scale(hint->transform(), scale, 0.5f).SetLink(hint->gameObject());
}

platform::Routine ArenaViewTutorialEquip::Lesson() {
    SetLocked(true);
    platform::RectTransform* hint = tapToHelmet.get();
    if (hint && equipButton) {
        hint->gameObject().SetActive(true);
        hint->transform().SetPosition(equipButton->transform().position());
    }
    while (builder_ && !builder_->IsShowed()) co_await platform::NextFrame();

    // Cleared before the listener is added, so a press left from before cannot end the wait below.
    helmetsClicked_ = false;
    if (helmetsButton) {
        const platform::Ref<ArenaViewTutorialEquip> self(this);
        helmetsButton->onClick.AddListener(this, [self] {
            if (self) self->helmetsClicked_ = true;
        });
        if (auto* rect = helmetsButton->gameObject().GetComponent<platform::RectTransform>()) PointAt(*rect, 1.0f);
    }
    while (helmetsButton && !helmetsClicked_ && builder_ && builder_->IsShowed()) co_await platform::NextFrame();
    // From here the helmets button stays off until the cleanup, while the player picks from the
    // cells.
    if (helmetsButton) helmetsButton->SetInteractable(false);

    // The strongest owned helmet of the first page; the base helmet is always there.
    UI::UIEquipmentDrawer* drawer = builder_ ? builder_->drawer.get() : nullptr;
    // The result is used as an index into the cells, so it is checked at both ends; -1 stands for
    // a missing drawer.
    const int first = drawer ? drawer->GetFirstItem() : -1;
    if (drawer && first >= 0 && first < static_cast<int>(drawer->cells.size()) && drawer->cells[first])
        if (auto* rect = drawer->cells[first]->gameObject().GetComponent<platform::RectTransform>()) PointAt(*rect, 0.7f);
    // The record is watched, not the cell pointed at, so putting on any helmet ends the lesson.
    while (record_ && record_->Data().playerData.itemHelmetID.empty() && builder_ && builder_->IsShowed())
        co_await platform::NextFrame();

    if (hint) {
        platform::Tween::Kill(&hint->transform());
        hint->gameObject().SetActive(false);
    }
    if (helmetsButton) helmetsButton->SetInteractable(true);
    SetLocked(false);
    running_ = false;
}

}  // namespace ArenaView
