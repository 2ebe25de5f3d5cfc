/*
 * Runs the key-chest room from the generator's open event to the exit. An opened chest gets a
 * reward pop at its screen point, then OpenBuyBtn picks the controls from two numbers: the keys in
 * the save and the generator's count of opened chests. When the keys run out early, GetKeys adds
 * two through a ticket or an ad. The leave button of that offer comes up on a timer, and
 * StopRoutines cancels the timer once the choice is made. The generator's event reaches OnOpen
 * only after Start has added the listener, which OnDestroy takes off.
 */
#include "level_ui/chests/ui_chests_opener.h"

#include "framework/flow/game_manager.h"
#include "framework/level_end/ui_manager.h"
#include "framework/log/print.h"
#include "framework/popups/ad_calls.h"
#include "framework/popups/tickets_rewarded_data.h"
#include "framework/save/abstract_saves_data_object.h"
#include "level_ui/chests/chest_opener.h"
#include "level_ui/chests/chests_generator.h"
#include "level_ui/chests/key_chest.h"
#include "level_ui/chests/room_links.h"
#include "level_ui/chests/ui_chest_item.h"
#include "level_ui/level_end/ui_key_counter.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace Keldrath_Game::UI {

namespace {

using Template::Managers::GameManager;

Template::Scriptable::AbstractSavesDataObject* Saves() {
    auto& data = GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}

int Keys() {
    auto* saves = Saves();
    return saves ? saves->GetInt(Prefs::KeysCount) : 0;
}

void SetActive(const platform::Ref<platform::GameObject>& o, bool state) {
    if (o) o->SetActive(state);
}

}  // namespace

void UIChestsOpener::Awake() {
    if (!opener) opener = gameObject().GetComponentInChildren<Chests::ChestOpener>(true);
}

void UIChestsOpener::Start() {
    if (Chests::ChestsGenerator* g = generator.get()) {
        openSource_ = g;
        // The listener keeps a Ref and tests it, so an event that comes after this component is
        // gone does nothing.
        openListener_ = g->OnOpenChest.Add([self = platform::Ref<UIChestsOpener>(this)](Chests::KeyChest& chest) {
            if (self) self->OnOpen(chest);
        });
    }
    transform().SetLocalScale(platform::Vector3::One());
    ticketsData = refresh_.Subscribe(*this, [self = platform::Ref<UIChestsOpener>(this)] {
        if (self) self->UpdateButton();
    });
    UpdateButton();
    // Entering with no keys leaves nothing to open, so the room starts on the next button, without
    // a key offer.
    if (Keys() == 0) {
        SetActive(next, true);
        SetActive(noThanks, false);
        SetActive(buyKeys, false);
        SetActive(counter, false);
        StopRoutines();
    }
}

void UIChestsOpener::OnDestroy() {
    refresh_.Unsubscribe();
    // The listener id belongs to the generator kept at Start; `generator` is public and may point
    // elsewhere by now.
    if (auto* g = openSource_.get()) g->OnOpenChest.Remove(openListener_);
    openSource_ = nullptr;
}

void UIChestsOpener::UpdateButton() { rewardedButton.RewardedButtonConfigure(ticketsData); }

void UIChestsOpener::StopRoutines() { StopAllCoroutines(); }

int UIChestsOpener::Opened() const {
    const auto* g = generator.get();
    return g ? g->opened : 0;
}

void UIChestsOpener::OnOpen(Chests::KeyChest& chest) {
    // An empty or unknown template name skips the pop, yet OpenBuyBtn still runs at the end, so
    // the controls stay in step with the chests.
    if (platform::ObjectTemplate* item = chestItem.empty() ? nullptr : world().templates().Find(chestItem)) {
        platform::GameObject& copy = world().Instantiate(*item, itemsParent ? itemsParent.get() : &transform());
        // The overlay's world points are screen pixels.
        if (platform::Camera* camera = opener ? opener->GetCamera() : nullptr) {
            // The depth is dropped: a chest seen at (640, 360, 12) puts its pop at (640, 360, 0).
            // Without a camera the pop stays where Instantiate put it.
            const platform::Vector3 p = camera->WorldToScreenPoint(chest.transform().position());
            copy.transform().SetPosition({p.x, p.y, 0});
        }
        copy.SetActive(true);
        if (auto* pop = copy.GetComponent<UIChestItem>()) {
            // Set before Init, so the opener is in place by the time the reward is set up.
            pop->opener = opener;
            pop->Init(chest.rewardType);
        }
    }
    OpenBuyBtn();
}

void UIChestsOpener::OpenBuyBtn() {
    const int opened = Opened();
    // Keys left, or all nine chests open, means no offer. With 1 key and 4 chests open the counter
    // stays up; with 9 open the next button shows whatever keys remain; with 0 keys and 3 open the
    // code goes on to the offer.
    if (Keys() != 0 || opened > kChests - 1) {
        if (opened == kChests) {
            SetActive(next, true);
            SetActive(noThanks, false);
            SetActive(buyKeys, false);
            SetActive(counter, false);
            StopRoutines();
        } else {
            SetActive(counter, true);
        }
        return;
    }
    // A timer left from an earlier offer would show the leave button too early in this one.
    StopRoutines();
    SetActive(buyKeys, true);
    Print::Log("active");
    UpdateButton();
    SetActive(counter, false);
    if (opener && opener->IsResetOpen) {
        SetActive(buyKeys, false);
        SetActive(noThanks, false);
        return;
    }
    StartCoroutine(ShowNoThanksLater());
}

platform::Routine UIChestsOpener::ShowNoThanksLater() {
    co_await platform::WaitSeconds(kNoThanksDelay);
    SetActive(noThanks, true);
}

void UIChestsOpener::GetKeys() {
    // Must be false before the ad starts: the hidden callback reads it to tell a watched ad from
    // one closed early.
    reciveAd = false;
    if (ticketsData && ticketsData->IsHaveTickets()) {
        AddKeys();
        ticketsData->SubTickets(-1);
        return;
    }
    rewardedButton.SetInteractive(false);
    const platform::Ref<UIChestsOpener> self(this);
    auto reward = [self] {
        // Only marks the reward; the keys are added by the hidden callback.
        if (self) self->reciveAd = true;
    };
    auto hidden = [self] {
        if (!self) return;
        if (self->reciveAd) {
            self->AddKeys();
            self->reciveAd = false;
        } else {
            self->StopRoutines();
            SetActive(self->noThanks, true);
            SetActive(self->buyKeys, false);
        }
        // With the reward added the save holds keys again and this is skipped. Without it the
        // offer comes back beside the leave button, and UpdateButton sets up again the button that
        // was disabled before the ad.
        if (Keys() == 0) {
            SetActive(self->buyKeys, true);
            self->UpdateButton();
        }
        if (Template::AdCalls* ads = Template::AdCalls::Installed()) ads->InvokeOnRewardedHidden();
    };
    const char* placement = Chests::RoomLinks::Get().bonusLevel2 && Chests::RoomLinks::Get().bonusLevel2()
                                ? kBonusPlacement
                                : kPlacement;
    // With no ad service the hidden step runs at once with the flag still false, so the leave
    // button shows instead of a wait for callbacks that would not come.
    if (Template::AdCalls* ads = Template::AdCalls::Installed())
        ads->ShowRewardedAndInvokeCallbacks(placement, std::move(reward), std::move(hidden));
    else
        hidden();
}

void UIChestsOpener::AddKeys() {
    auto* saves = Saves();
    if (saves) (void)saves->AddToPref(Prefs::KeysCount, PrefValue(kKeysForAd));
    UIKeyCounter* keys = UIKeyCounter::Instance.get();
    if (!keys) keys = gameObject().GetComponentInChildren<UIKeyCounter>(true);
    if (keys) {
        // One animation per added key: 0 and 1 for a kKeysForAd of 2, so a change of that constant
        // has to be matched here.
        keys->AnimateKey(0);
        keys->AnimateKey(1);
    }
    if (saves) (void)saves->Save();
    SetActive(noThanks, false);
    SetActive(buyKeys, false);
    SetActive(counter, true);
    // Cancels the wait in ShowNoThanksLater, which would otherwise bring the leave button back
    // after it was hidden above.
    StopRoutines();
}

void UIChestsOpener::PayFlyingCoins() {
    // Must be the same parent choice as in OnOpen, or the pops would not be found.
    platform::Transform* parent = itemsParent ? itemsParent.get() : &transform();
    for (UIChestItem* pop : parent->gameObject().GetComponentsInChildren<UIChestItem>(true)) pop->PayNow();
}

void UIChestsOpener::NoThanks() {
    // Comes before every exit below, since each of them leads out of the room while coins may
    // still be flying.
    PayFlyingCoins();
    auto* saves = Saves();
    if (opener && opener->IsResetOpen) {
        if (saves) (void)saves->SetPref(Prefs::HaveResetReward, PrefValue(false));
        opener->IsResetOpen = false;
        GameManager::NextLevel();
        return;
    }
    if (saves) {
        (void)saves->SetPref(Prefs::KeysCount, PrefValue(0));
        (void)saves->Save();
    }
    if (UIKeyCounter* keys = UIKeyCounter::Instance.get()) keys->isKeyAdded = false;
    if (auto* ui = Template::Managers::UIManager::Instance.get()) {
        platform::Button* button = noThanks ? noThanks->GetComponent<platform::Button>() : nullptr;
        // The level-end chain takes over from here, so NextLevel at the end must not run as well.
        ui->NextAds(button);
        return;
    }
    const Chests::RoomLinks& links = Chests::RoomLinks::Get();
    if (links.bonusLevel2 && links.bonusLevel2()) {
        if (saves) {
            (void)saves->AddToPref(Prefs::PlayedBonusesCount, PrefValue(1));
            (void)saves->Save();
        }
    }
    // A bonus-level scene has no level-end chain: back to the level flow.
    GameManager::NextLevel();
}

}  // namespace Keldrath_Game::UI
