/*
 * Plays the change from one league to another: the old league first, the new one after a while,
 * then a tap to go on. UpgradeLegue and DowngradeLegue both start it through Begin, Update
 * advances it by a clock, and OnTap closes it and runs the caller's callback. Init has to come
 * before either start, as it clears the state.
 */
#include "arena/view/arena_view_next_legue_screen.h"

#include "arena/data/arena_data_controller.h"
#include "arena/data/legue_data_object.h"
#include "arena/view/arena_legue_chest_widget.h"
#include "arena/view/arena_view_analytics.h"
#include "arena/view/arena_view_ui_manager.h"
#include "framework/audio/audio_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ArenaView {

void ArenaViewNextLegueScreen::Init(ArenaViewUIManager* ui, Arena::Arena_DataController* record) {
    ui_ = ui;
    record_ = record;
    ResetScreen();
}

void ArenaViewNextLegueScreen::ResetScreen() {
    showing_ = false;
    // A callback still waiting is dropped here without being run.
    callback_ = nullptr;
    if (root) root->SetActive(false);
    if (tapToContinue) tapToContinue->SetInteractable(false);
    if (tapHint) tapHint->SetActive(false);
}

void ArenaViewNextLegueScreen::ShowLegue(const Template::Scriptable::LegueDataObject& legue) {
    if (legueNameText) legueNameText->SetText(legue.LegueName());
    if (icon) icon->color = legue.GetGradientColors().second;
}

void ArenaViewNextLegueScreen::Begin(const Template::Scriptable::LegueDataObject& start,
                                     const Template::Scriptable::LegueDataObject& end, bool upgrade,
                                     std::function<void()> callback) {
    // Kept as pointers until the tap, so both leagues have to outlive the screen.
    start_ = &start;
    end_ = &end;
    upgrade_ = upgrade;
    callback_ = std::move(callback);
    showing_ = true;
    switched_ = false;
    time_ = 0;
    if (root) root->SetActive(true);
    if (congratzText) congratzText->gameObject().SetActive(upgrade);
    if (youLost) youLost->gameObject().SetActive(!upgrade);
    // Input stays off until the hint time, so a tap meant for the screen before cannot skip this
    // one.
    if (tapToContinue) tapToContinue->SetInteractable(false);
    if (tapHint) tapHint->SetActive(false);
    ShowLegue(start);
    if (ArenaViewAnalytics* reports = ui_ ? ui_->Analytics() : nullptr)
        reports->ArenaLegueMoveReport(start.LegueIndex(), end.LegueIndex(), reports->CalculatePlayerAndLegue().place,
                                      upgrade);
    (void)::audioManager::PlayFxAudioStatic(upgrade ? ::audioManager::FxType::arenaLegueUpgrade
                                                    : ::audioManager::FxType::arenaLegueDowngrade);
}

void ArenaViewNextLegueScreen::UpgradeLegue(const Template::Scriptable::LegueDataObject& start,
                                            const Template::Scriptable::LegueDataObject& end,
                                            std::function<void()> callback) {
    Begin(start, end, true, std::move(callback));
}

void ArenaViewNextLegueScreen::DowngradeLegue(const Template::Scriptable::LegueDataObject& start,
                                              const Template::Scriptable::LegueDataObject& end,
                                              std::function<void()> callback) {
    Begin(start, end, false, std::move(callback));
}

void ArenaViewNextLegueScreen::Update() {
    if (!showing_) return;
    time_ += world().time().deltaTime;
    // The flag makes the switch happen once, even if a long frame jumps well past the time.
    if (!switched_ && time_ >= kSwitchAt) {
        switched_ = true;
        if (end_) ShowLegue(*end_);
    }
    // The button's own state serves as the once-flag here, so without a button the hint does not
    // appear either.
    if (time_ >= kHintAt && tapToContinue && !tapToContinue->IsInteractable()) {
        tapToContinue->SetInteractable(true);
        if (tapHint) tapHint->SetActive(true);
    }
}

void ArenaViewNextLegueScreen::OnTap() {
    // The time is checked here too, so a call that does not come through the button cannot end the
    // screen early.
    if (!showing_ || time_ < kHintAt) return;
    const Template::Scriptable::LegueDataObject* left = start_;
    const bool upgrade = upgrade_;
    // Taken out before ResetScreen, which clears callback_.
    auto callback = std::move(callback_);
    ResetScreen();
    // The league left behind pays its chest once, after the screen has gone.
    if (upgrade && left && record_ && ui_) (void)ArenaLegueChestWidget::Claim(*record_, *left, *ui_);
    // Runs last because it can start this screen again: the board's Redraw may call DowngradeLegue
    // at once, and a reset after that would close the new run. The chest is claimed by then, so
    // the redraw comes after the claim.
    if (callback) callback();
}

}  // namespace ArenaView
