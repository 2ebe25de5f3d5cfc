/*
 * Runs the win panel's unlock bar from two events: the win event adds a step to the saved
 * progress, and the after-win event picks the candidate weapon, animates the fill and, when the
 * bar is full, opens the offer window. The window is answered through GetSkill (ticket or ad) or
 * NoThanks, and both end in HideOpenedUI. The flag windowOpen_ ties them together: it is set
 * before the window's routine starts and cleared by the first accepted answer, so later taps do
 * nothing. Progress, candidate, equipped weapon and the declined list live in the saves, so
 * StartObject must find these before a win can count.
 */
#include "weapons/ui/ui_weapon_enabler.h"

#include <algorithm>
#include <vector>

#include "framework/config/design_colors_mapper.h"
#include "framework/config/super_weapon_object.h"
#include "framework/flow/game_manager.h"
#include "framework/level_end/ui_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/log/print.h"
#include "framework/popups/ad_calls.h"
#include "framework/popups/tickets_rewarded_data.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/animation/animation.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/json/json.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/image_fade.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "weapons/super_weapon_manager.h"

namespace Keldrath_Game::UI {

namespace {

using SuperWeapons::SuperWeaponManager;

// With no image this returns without calling done, so a caller that waits for done must check the
// image first, as OpenWindow does.
void FadeImage(platform::Image* image, float alpha, float duration, std::function<void()> done = {}) {
    if (!image) return;
    auto tween = platform::FadeImage(*image, alpha, duration);
    if (done) tween.OnComplete(std::move(done));
}

// The tween reads and writes through a Ref, since the group can be destroyed while it runs. As in
// FadeImage, done is not called for a null group.
void FadeGroup(platform::CanvasGroup* group, float alpha, float duration, std::function<void()> done = {}) {
    if (!group) return;
    platform::Ref<platform::CanvasGroup> ref(group);
    auto tween = platform::Tween::To([ref] { return ref ? ref->alpha : 0.0f; },
                                     [ref](float a) {
                                         if (ref) ref->alpha = a;
                                     },
                                     alpha, duration)
                     .SetLink(group->gameObject());
    if (done) tween.OnComplete(std::move(done));
}

// Activates the object and sets its starting scale at once, so it can be shown again after
// HideOpenedUI has shrunk it to 0.
void Pop(platform::Transform* t, float from, float to, float duration) {
    if (!t) return;
    t->gameObject().SetActive(true);
    t->SetLocalScale(platform::Vector3::One() * from);
    platform::Tween::Scale(*t, to, duration).SetLink(t->gameObject());
}

// Position and scale run as two tweens of equal length. A card without a RectTransform is still
// scaled, just not moved.
void MoveCard(platform::Canvas* card, platform::Vector2 to, float scale, float duration) {
    if (!card) return;
    auto* rect = card->gameObject().GetComponent<platform::RectTransform>();
    if (rect) {
        platform::Ref<platform::RectTransform> ref(rect);
        platform::Tween::To([ref] { return ref ? ref->anchoredPosition() : platform::Vector2{}; },
                            [ref](platform::Vector2 v) {
                                if (ref) ref->SetAnchoredPosition(v);
                            },
                            to, duration)
            .SetLink(card->gameObject());
    }
    platform::Tween::Scale(card->transform(), scale, duration).SetLink(card->gameObject());
}

}  // namespace

void UIWeaponEnabler::WeaponAnimator::PlayOpen() const {
    if (animation) {
        animation->clip = open;
        (void)animation->Play(open);
    }
}

void UIWeaponEnabler::WeaponAnimator::PlayClear() const {
    if (animation) {
        animation->clip = clear;
        (void)animation->Play(clear);
    }
}

// Puts the bar in its hidden state and connects it to one source of win events. The saves may be
// absent; saveData is then null, and the methods that use it check for that.
void UIWeaponEnabler::StartObject() {
    auto& data = Template::Managers::GameManager::GameData;
    saveData = data ? data->main.saves.get() : nullptr;
    if (holder) holder->SetActive(false);
    if (luchi) luchi->SetActive(false);
    if (background) background->alpha = 0;
    if (skipButton) skip = skipButton->gameObject().GetComponentInChildren<platform::Button>(true);

    // Dropping earlier listeners first keeps a repeated start from counting one win twice.
    Unsubscribe();
    const platform::Ref<UIWeaponEnabler> self(this);
    WinEvents events = OtherWinEvents ? OtherWinEvents() : WinEvents{};
    // The hook's events win if it supplies at least one of the two; otherwise the level's
    // UIManager is the source. With neither, the bar stays unconnected and hidden.
    if (!events.onWin && !events.afterWin) {
        if (auto* ui = Template::Managers::UIManager::Instance.get())
            events = {&ui->OnWin, &ui->AfterWin, platform::Ref<platform::Object>(ui)};
    }
    // The event pointers are raw and belong to this owner, so its Ref is kept beside them to tell
    // later whether they may still be touched.
    winSource_ = events.owner;
    onWin_ = events.onWin;
    afterWin_ = events.afterWin;
    if (onWin_)
        winListener_ = onWin_->Add([self] {
            if (self) self->AddWeaponProgress();
        });
    if (afterWin_)
        afterWinListener_ = afterWin_->Add([self] {
            if (self) self->ShowAnimation();
        });
    // Subscribing also yields the ticket data, so it has to come before the UpdateButton call
    // below, which passes that data on.
    ticketsData = refresh_.Subscribe(*this, [self] {
        if (self) self->UpdateButton();
    });
    UpdateButton();
}

// Listeners are removed only while the owner is alive, since its events go with it. The pointers
// are cleared either way, which makes a second call harmless.
void UIWeaponEnabler::Unsubscribe() {
    if (winSource_) {
        if (onWin_) onWin_->Remove(winListener_);
        if (afterWin_) afterWin_->Remove(afterWinListener_);
    }
    winSource_ = nullptr;
    onWin_ = afterWin_ = nullptr;
    refresh_.Unsubscribe();
}

void UIWeaponEnabler::OnDestroy() { Unsubscribe(); }

void UIWeaponEnabler::UpdateButton() { rewardedButton.RewardedButtonConfigure(ticketsData); }

// Steps() is at least 1, so a weapon with 0 wins needed does not divide by zero. With 3 wins of 4
// the fill is 0.75; without saves it is 0.
void UIWeaponEnabler::Fill() {
    const int progress = saveData ? saveData->GetInt(Prefs::MagicProgress) : 0;
    if (forward) forward->SetFillAmount(static_cast<float>(progress) / static_cast<float>(Steps()));
}

// The bar is drawn before the step is added, so it still shows the old value, such as 3/4, and
// ShowAnimation can then animate from there to 4/4.
void UIWeaponEnabler::AddWeaponProgress() {
    Fill();
    if (saveData) (void)saveData->AddToPref(Prefs::MagicProgress, PrefValue(1));
}

// Settles which weapon the bar is for, then animates it, then handles a full bar. Expects
// AddWeaponProgress to have counted the win already.
void UIWeaponEnabler::ShowAnimation() {
    SuperWeaponManager* manager = SuperWeaponManager::Instance.get();
    if (!manager || manager->NotUsedWeaponID() == -1 || !saveData) {
        weaponAnimator.PlayClear();
        return;
    }
    weaponAnimator.PlayOpen();
    const int previous = saveData->GetInt(Prefs::MagicCurrentOpen);
    const int candidate = manager->CheckWeaponProgressValidity(previous);
    // The saved candidate can stop being the valid one, for instance when 5 is saved but 2 now
    // heads the queue. SetWeaponToProgress comes before the new step, so that step counts for the
    // new candidate.
    if (candidate != previous) {
        // A new candidate starts at one step: the win that made it counts.
        manager->SetWeaponToProgress(candidate);
        Fill();
        AddWeaponProgress();
    }
    const auto& list = manager->weaponsList;
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& w) { return w && w->id == candidate; });
    if (it == list.end()) {
        weaponAnimator.PlayClear();
        return;
    }
    const Scriptable::SuperWeaponObject* weapon = it->get();
    currentGetOpen = weapon->id;
    // Must be set before Steps() is used below, because the fill and the full check both depend on
    // this weapon's count.
    toAppendCount = weapon->levelsToOpen;
    if (back) back->sprite = weapon->icon;
    if (forward) forward->sprite = weapon->icon;
    // Read into locals before the saved progress is reset to 0 at the end of this method; the
    // tween starts 2 seconds later and still has to run to the old value.
    const int progressSteps = saveData->GetInt(Prefs::MagicProgress);
    const float progress = static_cast<float>(progressSteps) / static_cast<float>(Steps());
    if (holder) holder->SetActive(true);

    if (platform::Image* bar = forward.get()) {
        const platform::Ref<platform::Image> barRef(bar);
        const platform::Ref<UIWeaponEnabler> self(this);
        platform::Tween::To([barRef] { return barRef ? barRef->fillAmount() : 0.0f; },
                            [barRef](float v) {
                                if (barRef) barRef->SetFillAmount(v);
                            },
                            progress, kFillTime)
            .SetDelay(kFillDelay)
            .SetLink(bar->gameObject())
            .OnComplete([self, progress] {
                // The celebration belongs to a full bar, so a partial fill such as 1/4 ends here
                // without effects.
                if (!self || progress < 1) return;
                if (self->weaponOpenerAnimations) self->weaponOpenerAnimations->CrossFade("WeaponOpenerOpen");
                if (self->grareParticles) self->grareParticles->SetActive(true);
                if (self->forward) self->forward->material = self->blinkMaterial;
                if (self->confittiParticles) self->confittiParticles->SetActive(true);
            });
    }
    // A count above the target is full as well. If a full bar was not shown at 4 of 4, the next
    // win makes it 5 of 4 and the window still opens.
    if (progressSteps < Steps()) return;
    // Heard while the bar does not show (a boss level's own win screen stands
    // in for it): the full bar waits for the next win screen that shows it.
    if (!gameObject().activeInHierarchy()) return;

    // windowOpen_ stays false on this path, so GetSkill and NoThanks do nothing. ApplySkill
    // records currentGetOpen, which is the bomb's id here.
    if (currentGetOpen == SuperWeaponManager::kBombId && manager->openedWeapons.empty()) {
        // The first weapon is the bomb: no window, it is equipped and counted as declined.
        (void)saveData->SetPref(Prefs::CurrentSuperWeapon, PrefValue(SuperWeaponManager::kBombId));
        ApplySkill();
    } else {
        // Set now and not in the routine, which starts its visible work a frame later. Progress is
        // reset below as the window opens, not when it is answered, so a closed ad or a decline
        // does not bring the full bar back.
        windowOpen_ = true;
        StartCoroutine(OpenWindow(weapon));
    }
    (void)saveData->SetPref(Prefs::MagicProgress, PrefValue(0));
    (void)saveData->SetPref(Prefs::MagicCurrentOpen, PrefValue(manager->CheckWeaponProgressValidity(previous)));
}

// Shows the window in stages: sorting and backdrop, a wait for the one-second fade, then the take
// button, card and texts, with the skip button following later. Any widget may be missing, and its
// stage is then passed over.
platform::Routine UIWeaponEnabler::OpenWindow(const Scriptable::SuperWeaponObject* weapon) {
    // The asset outlives the scene; its texts are read now.
    const std::string name = weapon ? weapon->weaponName : std::string();
    const std::string text = weapon ? weapon->description : std::string();
    const platform::Color color = colorsMapper && weapon ? colorsMapper->GetMagicColor(weapon) : platform::Color::White();
    co_await platform::NextFrame();
    // Lifts the card over the scene's own canvas; HideOpenedUI turns the override off again once
    // the panel has faded.
    if (platform::Canvas* card = weaponOpener.get()) {
        card->overrideSorting = true;
        card->sortingOrder = openerSortingOrder;
    }
    // The player has to answer before moving on. HideOpenedUI enables the button again, so both
    // ways of answering must reach it.
    if (nextButton) nextButton->SetEnabled(false);
    platform::Image* backdrop = nullptr;
    if (platform::Canvas* b = weaponBackground.get()) {
        b->overrideSorting = true;
        b->sortingOrder = backgroundSortingOrder;
        backdrop = b->gameObject().GetComponent<platform::Image>();
    }
    // The flag is reset before the fade because an earlier window leaves it true, and the wait
    // below would then end at once. With no backdrop there is nothing to wait for, as FadeImage
    // would not report back.
    if (backdrop) {
        backdropFaded_ = false;
        backdrop->SetEnabled(true);
        backdrop->raycastTarget = true;
        FadeImage(backdrop, backgroundAlpha, 1.0f, [self = platform::Ref<UIWeaponEnabler>(this)] {
            if (self) self->backdropFaded_ = true;
        });
        // The routine dies with this component, so it may read it directly.
        co_await platform::WaitUntil([this] { return backdropFaded_; });
    }
    // HideOpenedUI leaves this button inactive at scale 0, so both are restored. The parent is
    // activated too, since a child of an inactive object does not show.
    if (platform::GameObject* take = rewardedButton.gameObject()) {
        if (platform::Transform* parent = take->transform().parent()) parent->gameObject().SetActive(true);
        take->transform().SetLocalScale(platform::Vector3::One());
        take->SetActive(true);
    }
    if (skipButton) {
        platform::DelayOptions options;
        options.realTime = true;
        options.link = &gameObject();
        // Skip appears 2 real seconds after the fade. The player may have taken the weapon by
        // then, so windowOpen_ is checked again; otherwise the button would come up on a closed
        // window.
        world().Delay(kSkipDelay, [self = platform::Ref<UIWeaponEnabler>(this)] {
            if (!self || !self->windowOpen_ || !self->skipButton) return;
            self->skipButton->transform().SetLocalScale(platform::Vector3::One());
            self->skipButton->gameObject().SetActive(true);
        }, options);
    }
    // Stopped before the card is moved, as a clip still playing could write over the tweened
    // position and scale.
    if (weaponOpenerAnimations) weaponOpenerAnimations->Stop();
    MoveCard(weaponOpener.get(), {0, 168}, 0.52f, 0.2f);
    if (platform::CanvasGroup* panel = background.get()) {
        panel->gameObject().SetActive(true);
        FadeGroup(panel, 1, 0.2f);
    }
    if (coloredBackground) coloredBackground->color = color;
    // A text without a translation is shown as stored in the weapon, so the label is not left with
    // the previous weapon's words.
    if (description) description->SetText(Localization::LocalizationManager::Word(text).value_or(text));
    if (skillName) skillName->SetText(Localization::LocalizationManager::Word(name).value_or(name));
    if (description) Pop(&description->transform(), 0, 1, 0.5f);
    if (skillName && skillName->transform().parent()) Pop(skillName->transform().parent(), 0, 1, 0.5f);
}

// Takes the offered weapon, with a ticket if there is one and otherwise through a rewarded ad,
// whose result arrives later in OnRewardHidden.
void UIWeaponEnabler::GetSkill() {
    if (!windowOpen_) return;
    // Both buttons are locked before anything else, so a second tap cannot start another ad or
    // decline while the first one is playing.
    rewardedButton.SetInteractive(false);
    if (skip) skip->SetEnabled(false);
    if (ticketsData && ticketsData->IsHaveTickets()) {
        AddCurrentWeapon();
        // The amount is passed as a negative number: starting from one ticket, the bar's test
        // expects 0 after this call.
        ticketsData->SubTickets(-1);
        return;
    }
    // Cleared for each ad, so a reward noted for an earlier one cannot pay for this one.
    reciveAd = false;
    // The callbacks may arrive after the scene is gone, so they hold a Ref and do nothing once the
    // bar is destroyed.
    const platform::Ref<UIWeaponEnabler> self(this);
    auto reward = [self] {
        if (self) self->OnRewardRecieved();
    };
    auto hidden = [self] {
        if (self) self->OnRewardHidden();
    };
    // Without an ad service the request is treated as an ad closed with no reward: OnRewardHidden
    // runs at once and unlocks the buttons.
    if (Template::AdCalls* ads = Template::AdCalls::Installed())
        ads->ShowRewardedAndInvokeCallbacks(kPlacement, std::move(reward), std::move(hidden));
    else
        hidden();
}

// Makes the decision for both outcomes when the ad closes. The reward callback merely sets
// reciveAd, so the weapon is handed over after the ad is off the screen, and a close without
// reward leaves the window open for another try.
void UIWeaponEnabler::OnRewardHidden() {
    if (reciveAd) {
        AddCurrentWeapon();
        reciveAd = false;
    } else {
        UpdateButton();
        rewardedButton.SetInteractive(true);
        if (skip) skip->SetEnabled(true);
    }
    if (Template::AdCalls* ads = Template::AdCalls::Installed()) ads->InvokeOnRewardedHidden();
}

void UIWeaponEnabler::AddCurrentWeapon() {
    // Equipped in memory before the file is written, so no write leaves the two apart.
    if (saveData) (void)saveData->SetPref(Prefs::CurrentSuperWeapon, PrefValue(currentGetOpen));
    // Moves the weapon into the opened list: with [13] opened and 2 on offer, the saved list
    // becomes [13,2]. The window closes even if the manager is gone.
    if (auto* manager = SuperWeaponManager::Instance.get()) manager->AddWeapons(currentGetOpen, true);
    HideOpenedUI();
}

// HideOpenedUI clears windowOpen_, so a second tap during the shrink stops at the check and the id
// is not queued twice.
void UIWeaponEnabler::NoThanks() {
    if (!windowOpen_) return;
    HideOpenedUI();
    ApplySkill();
}

// Appends the current weapon to the saved list of declined ids and writes the file. Empty text is
// a normal start: declining 2 gives [2].
void UIWeaponEnabler::ApplySkill() {
    if (!saveData) return;
    const std::string text = saveData->GetString(Prefs::MagicSkipped);
    std::vector<int> skipped;
    if (!text.empty() && !platform::FromJson(text, skipped)) {
        // Written back valid below.
        Print::LogError("MagicSkipped is not a list of ids, read as empty: " + text);
        // A failed parse may have filled in part of the list, so it is emptied. Text such as {oops
        // then ends as [2] after declining 2.
        skipped.clear();
    }
    skipped.push_back(currentGetOpen);
    (void)saveData->SetPref(Prefs::MagicSkipped, PrefValue(platform::ToJson(skipped)));
    (void)saveData->Save();
}

void UIWeaponEnabler::HideOpenedUI() {
    // Cleared first, so taps during the half-second shrink and a skip button still waiting for its
    // delay are ignored.
    windowOpen_ = false;
    if (nextButton) nextButton->SetEnabled(true);
    if (platform::Canvas* b = weaponBackground.get())
        if (auto* backdrop = b->gameObject().GetComponent<platform::Image>()) {
            // Taps pass through at once, while the picture is still fading, so the next button can
            // be used right away.
            backdrop->raycastTarget = false;
            FadeImage(backdrop, 0, 0.5f);
        }
    // Accepts null, which covers a skill name without a parent. Only the two buttons are
    // deactivated; the texts stay active at scale 0 until Pop scales them up again.
    const auto shrink = [](platform::Transform* t, bool hide = false) {
        if (!t) return;
        auto tween = platform::Tween::Scale(*t, 0.0f, 0.5f).SetLink(t->gameObject());
        // A button shrunk away takes no more taps.
        if (hide)
            tween.OnComplete([ref = platform::Ref<platform::GameObject>(&t->gameObject())] {
                if (ref) ref->SetActive(false);
            });
    };
    if (platform::GameObject* take = rewardedButton.gameObject()) shrink(&take->transform(), true);
    if (skipButton) shrink(&skipButton->transform(), true);
    if (description) shrink(&description->transform());
    if (skillName) shrink(skillName->transform().parent());
    MoveCard(weaponOpener.get(), {0, 51.5f}, 0.65f, 0.2f);
    // The card keeps its raised sorting until the fade is done, so it does not drop behind the
    // panel midway. The Refs are copied in, as both objects can be destroyed before the fade ends.
    FadeGroup(background.get(), 0, 0.2f, [card = weaponOpener, panel = background] {
        if (card) card->overrideSorting = false;
        // A faded panel takes no taps meant for the screen under it.
        if (panel) panel->gameObject().SetActive(false);
    });
}

}  // namespace Keldrath_Game::UI
