/*
 * Decides whether the tower being built can be given now, keeps the reward button in step with
 * that, and gives the tower once the reward is earned. Offered is the shared test: it is asked
 * when the button is drawn, at the press and again before giving. Subscribe and Unsubscribe follow
 * the component's enabled time, and ticket, ad and tower-change events lead back to UpdateButton.
 */
#include "lobby/skins/skins_ad.h"

#include "framework/audio/audio_manager.h"
#include "framework/config/skin_object.h"
#include "framework/popups/rewarded_press.h"
#include "framework/popups/tickets_rewarded_data.h"
#include "lobby/skins/bastion_skins_manager.h"
#include "lobby/skins/skin_view_manager.h"
#include "lobby/skins/skins_build.h"
#include "lobby/skins/ui_skins_dawer.h"
#include "platform/core/game_object.h"

namespace Keldrath_Game::UI::Skins {

bool SkinsAd::Offered() const {
    BastionSkinsManager* skins = BastionSkinsManager::Instance.get();
    if (!skins || !skins->HasSkinToOpen()) return false;
    const int target = skins->buildData.lastBuildSkin;
    const Scriptable::SkinObject* skin = skins->Skin(target);
    return skin && !skin->hided && !skins->IsOpened(target) && !skins->buildData.IsTowerFinished(target, *skin);
}

void SkinsAd::Start() { Subscribe(); }

// Heard only while the window shows: a lobby left on another tab keeps no
// listener on the records that outlive it.
void SkinsAd::Subscribe() {
    if (!ticketsData) ticketsData = Template::Scriptable::TicketsRewardedData::Current();
    const platform::Ref<SkinsAd> self(this);
    // A non-zero id means already listening, so a second Subscribe adds nothing; Unsubscribe
    // zeroes it for the next round.
    if (ticketsData && !ticketsListener_)
        ticketsListener_ = ticketsData->AddToEvent([self] {
            if (self) self->UpdateButton();
        });
    if (Template::AdCalls* ads = Template::AdCalls::Installed(); ads && !adHooked_) {
        adHooked_ = true;
        adHooks_ = ads->AddRewardedHooks(*this, [self] {
            if (self) self->UpdateButton();
        });
    }
    Listen();
    UpdateButton();
}

void SkinsAd::Unsubscribe() {
    if (ticketsData && ticketsListener_) ticketsData->RemoveFromEvent(ticketsListener_);
    ticketsListener_ = 0;
    if (adHooked_)
        if (Template::AdCalls* ads = Template::AdCalls::Installed()) ads->RemoveRewardedHooks(adHooks_);
    adHooked_ = false;
    if (SkinsView::SkinViewManager* view = heard_.get()) view->OnChangeSkin.RemoveOwner(this);
    heard_ = nullptr;
}

// The offer follows the tower shown.
void SkinsAd::Listen() {
    SkinsView::SkinViewManager* view = SkinsView::SkinViewManager::Instance.get();
    if (!view || view == heard_.get()) return;
    if (SkinsView::SkinViewManager* old = heard_.get()) old->OnChangeSkin.RemoveOwner(this);
    heard_ = view;
    view->OnChangeSkin.Add(this, &SkinsAd::UpdateButton);
}

void SkinsAd::OnEnable() {
    // Until Start has run, the first Subscribe is left to it; later enables subscribe again here.
    if (started()) Subscribe();
}

void SkinsAd::OnDisable() { Unsubscribe(); }

void SkinsAd::OnDestroy() { Unsubscribe(); }

void SkinsAd::UpdateButton() {
    // A view that appears late is picked up here; the enabled check keeps a disabled offer from
    // hooking itself up again.
    if (isActiveAndEnabled()) Listen();
    if (Offered()) {
        rewardedButton.On();
        rewardedButton.RewardedButtonConfigure(ticketsData);
        return;
    }
    rewardedButton.SetTicket(false);
    rewardedButton.SetInteractive(false);
    rewardedButton.Off();
}

void SkinsAd::AddSkin() {
    if (!Offered()) return;
    Keldrath_Game::PressRewarded(*this, ticketsData, rewardedButton, kPlacement, [this] { return AddRewardSkin(); });
}

void SkinsAd::OnRewardHidden() {
    // Paying out and closing are separate events: OnRewardRecieved only sets the flag, and the
    // tower is given here, once the ad is hidden. Clearing the flag makes the next ad start
    // unpaid.
    if (reciveAd) {
        (void)AddRewardSkin();
        reciveAd = false;
    } else {
        UpdateButton();
    }
    if (Template::AdCalls* ads = Template::AdCalls::Installed()) ads->InvokeOnRewardedHidden();
}

bool SkinsAd::AddRewardSkin() {
    // Checked again: the tower may have been finished or opened while the ad played.
    if (!Offered()) return false;
    BastionSkinsManager* skins = BastionSkinsManager::Instance.get();
    const int target = skins->buildData.lastBuildSkin;
    skins->AddSkin(target, true);
    // On the bastion at once, and the next tower to build is shown.
    skins->ChooseSkin(target);
    // Must come before GenerateSkin, which shows the build target: the other way round, the tower
    // just given would stay in view.
    skins->CheckBuildSkin();
    if (auto* view = SkinsView::SkinViewManager::Instance.get()) view->GenerateSkin();
    if (UISkinsDawer* grid = drawer.get()) grid->Redraw();
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::getTowerSkin);
    UpdateButton();
    return true;
}

}  // namespace Keldrath_Game::UI::Skins
