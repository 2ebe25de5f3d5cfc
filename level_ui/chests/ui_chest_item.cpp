/*
 * Shows what an opened chest gives and pays it out. Init settles the reward and takes one of two
 * paths. Coins fly to the money counter in CoinRoutine, which calls Pay once they have landed; a
 * skin is handed over at once, and SkinRoutine then keeps the pop up until ApplySkin or SetHide
 * closes it. The flags coins_ and paid_ hold the payment to one, whether it comes from the
 * routine, PayNow or OnDestroy.
 */
#include "level_ui/chests/ui_chest_item.h"

#include <cmath>

#include "framework/audio/audio_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "level_ui/chests/chest_opener.h"
#include "level_ui/chests/chests_generator.h"
#include "level_ui/chests/room_links.h"
#include "level_ui/counters/ui_money_display.h"
#include "level_ui/level_end/coin_exploder.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/image_fade.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Keldrath_Game::UI {

namespace {

using Chests::KeyChest;

void FadeImage(platform::Image* image, float alpha, float duration) {
    if (!image) return;
    platform::FadeImage(*image, alpha, duration);
}

Template::Scriptable::AbstractSavesDataObject* Saves() {
    auto& data = Template::Managers::GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}

// The room opened by the second bonus mini-game, which prices its own chests.
bool InBonusRoom() {
    // Both links are tested before the question is asked, so after a true answer Amount can call
    // bonusChestCoins without a check of its own.
    const Chests::RoomLinks& links = Chests::RoomLinks::Get();
    return links.bonusLevel2 && links.bonusChestCoins && links.bonusLevel2();
}

}  // namespace

// Starts at size zero, so the item is not seen at full size before Start lets it grow.
void UIChestItem::Awake() { transform().SetLocalScale(platform::Vector3::Zero()); }

void UIChestItem::Start() { platform::Tween::Scale(transform(), 1.0f, 0.2f).SetLink(gameObject()); }

void UIChestItem::OnDestroy() {
    // Coins still in flight when the room goes are paid all the same.
    PayNow();
    const Chests::RoomLinks& skins = Chests::RoomLinks::Get();
    // Only an item that started the skin viewer stops it, and clearing the flag keeps that to one
    // stop.
    if (rendering_ && skins.stopRenderSkin) skins.stopRenderSkin();
    rendering_ = false;
}

// The pay before rounding. In a level it is the multiplier times the reward coins over the
// divider: 100 coins at 1.5 with a divider of 3 would give 50. Without a level or a bonus room it
// is 0.
float UIChestItem::Amount() const {
    if (InBonusRoom()) return static_cast<float>(Chests::RoomLinks::Get().bonusChestCoins(mult));
    const auto* level = Template::Managers::GameManager::CurrentLevel.get();
    if (!level) return 0;
    return mult * static_cast<float>(level->RewardCoins()) / finalRewardDivider;
}

void UIChestItem::Init(KeyChest::RewardType type) {
    int index = static_cast<int>(type);
    if (type == KeyChest::RewardType::Skin) {
        const auto* generator = Chests::ChestsGenerator::Instance.get();
        skinID = generator ? generator->tower : -1;
        // No skin left to win: the prize chest pays as a one-times chest.
        if (skinID == -1) index = static_cast<int>(KeyChest::RewardType::MoneyX1);
    }
    // Index 0, a real skin, also falls through to bonus1, but that value pays nothing because
    // coins_ stays false on the skin path.
    mult = index == 3 ? bonus3 : index == 2 ? bonus2 : bonus1;
    if (index >= 0 && index < static_cast<int>(icons.size()) && icons[index].rewardObject)
        icons[index].rewardObject->SetActive(true);
    if (index != static_cast<int>(KeyChest::RewardType::Skin)) {
        if (text) text->gameObject().SetActive(true);
        // Pay refuses while this is false, so it is set before the routine starts; from here on,
        // destroying the item pays the coins too.
        coins_ = true;
        StartCoroutine(CoinRoutine(index));
        return;
    }
    if (text) text->gameObject().SetActive(false);
    const Chests::RoomLinks& skins = Chests::RoomLinks::Get();
    const bool archer = skins.skinName && skins.skinName(skinID) == "Skin_Archer";
    (void)audioManager::PlayFxAudioStatic(archer ? audioManager::FxType::getLaserTower
                                                 : audioManager::FxType::getTowerSkin);
    // Owned from the moment the pop shows, viewer or not.
    if (skins.addSkin) skins.addSkin(skinID, true);
    if (skins.renderSkin) {
        skins.renderSkin(skinID, texture);
        rendering_ = true;
    }
    if (auto* rect = gameObject().GetComponent<platform::RectTransform>()) {
        platform::Ref<platform::RectTransform> ref(rect);
        platform::Tween::To([ref] { return ref ? ref->anchoredPosition() : platform::Vector2{}; },
                            [ref](platform::Vector2 v) {
                                if (ref) ref->SetAnchoredPosition(v);
                            },
                            platform::Vector2{0, 0}, 0.5f)
            .SetLink(gameObject());
    }
    platform::Tween::Scale(transform(), 5.0f, 1.0f).SetLink(gameObject());
    if (platform::Image* f = fader.get()) {
        FadeImage(f, 0.8f, 0.5f);
        // The dimmed background takes pointer hits while the pop is up; SkinRoutine gives them
        // back after closing.
        f->raycastTarget = true;
    }
    StartCoroutine(SkinRoutine());
}

platform::Routine UIChestItem::SkinRoutine() {
    // ChestOpener::Step returns at once while disabled, so no other chest opens behind the pop.
    if (auto* o = opener.get()) o->SetEnabled(false);
    // The routine dies with this component, so it may read it directly.
    co_await platform::WaitUntil([this] { return hide; });
    if (auto* o = opener.get()) o->SetEnabled(true);
    if (const auto& links = Chests::RoomLinks::Get(); rendering_ && links.stopRenderSkin) links.stopRenderSkin();
    rendering_ = false;
    FadeImage(rawImage.get(), 0, 0.5f);
    FadeImage(particle.get(), 0, 0.5f);
    FadeImage(fader.get(), 0, 0.5f);
    // Slightly shorter than the 0.5 second fades, so taps pass through again just before the
    // background is gone.
    co_await platform::WaitSeconds(0.4f);
    if (platform::Image* f = fader.get()) f->raycastTarget = false;
}

// The skin has been owned since Init and is only put on here. Closing through SetHide alone leaves
// it owned but not put on.
void UIChestItem::ApplySkin() {
    const Chests::RoomLinks& skins = Chests::RoomLinks::Get();
    if (skinID != -1 && skins.setSkin) skins.setSkin(skinID);
    SetHide();
}

void UIChestItem::SetHide() {
    // Releases SkinRoutine, which waits for this flag to bring the opener back and fade the pop
    // out.
    hide = true;
    for (const auto& t : {applyBtn, laterBtn})
        if (t)
            platform::Tween::Scale(*t, 0.0f, 0.2f)
                .SetLink(t->gameObject())
                // A button shrunk away takes no more taps: a second claim would put the skin on again.
                .OnComplete([ref = platform::Ref<platform::GameObject>(&t->gameObject())] {
                    if (ref) ref->SetActive(false);
                });
}

platform::Routine UIChestItem::CoinRoutine(int type) {
    const platform::Ref<UIChestItem> self(this);
    if (platform::Text* label = text.get()) {
        platform::Transform& t = label->transform();
        // Read before the scale is zeroed, as the tween has to grow the label back to its own
        // size, which need not be 1.
        const platform::Vector3 own = t.localScale();
        t.SetLocalScale(platform::Vector3::Zero());
        platform::Tween::Scale(t, own, 0.5f).SetLink(label->gameObject());
        if (Template::Managers::GameManager::CurrentLevel || InBonusRoom())
            label->SetText(::UI::UIMoneyDisplay::FormatNumberToK(static_cast<int>(Amount())) + kCoinSprite);
    }
    co_await platform::WaitSeconds(0.5f);
    if (!self) co_return;
    ::UI::UIMoneyDisplay* counter = ::UI::UIMoneyDisplay::Instance.get();
    if (type >= 0 && type < static_cast<int>(icons.size()) && counter) {
        const platform::Vector3 center = counter->transform().position();
        platform::Random& random = world().random();
        for (const auto& coin : icons[type].money) {
            if (!coin) continue;
            const float duration = random.Range(0.2f, 2.0f);
            // Counts the coins in flight. Empty slots are skipped before this, since a coin
            // counted but not sent would keep the routine waiting for good.
            ++count;
            platform::Tween::Move(*coin, center, duration).SetLink(coin->gameObject());
            platform::DelayOptions options;
            options.link = &gameObject();
            // Lands a tenth of a second before the move ends: a flight of 2 seconds is cut at 1.9.
            // The lower bound of 0 keeps the delay from going negative.
            world().Delay(std::max(duration - 0.1f, 0.0f), [self, coin] {
                if (!self) return;
                --self->count;
                if (auto* c = ::UI::UIMoneyDisplay::Instance.get()) CoinExploder::PulseCoins(c->transform());
                (void)audioManager::PlayFxAudioStatic(audioManager::FxType::coinUIHit);
                if (coin) platform::Destroy(&coin->gameObject());
            }, options);
        }
    }
    // With no counter on screen or no coins to fly the count is still 0, so the wait passes and
    // the payment follows all the same.
    co_await platform::WaitUntil([this] { return count <= 0; });
    if (!self) co_return;
    co_await platform::WaitSeconds(0.2f);
    if (!self) co_return;
    Pay();
    platform::Transform& t = transform();
    platform::Vector3 turned = t.localEulerAngles();
    turned.z = 180;
    platform::Tween::LocalRotate(t, turned, 0.4f).SetLink(gameObject());
    platform::Tween::Scale(t, 0.001f, 0.4f).SetLink(gameObject());
}

// Pays without waiting for the flight. Zeroing the count also releases CoinRoutine, whose own call
// to Pay then finds paid_ set; coins landing later push the count below zero, which its test
// accepts.
void UIChestItem::PayNow() {
    if (paid()) return;
    count = 0;
    Pay();
}

void UIChestItem::Pay() {
    if (paid_ || !coins_) return;
    // Set before anything is paid, so no later call gets past the check above. An item with
    // neither a level nor a bonus room is thereby settled without coins.
    paid_ = true;
    const bool bonus = InBonusRoom();
    if (!bonus && !Template::Managers::GameManager::CurrentLevel) return;
    // The bonus room pays what its label shows; a level rounds halves to even.
    const int coins = bonus ? static_cast<int>(Amount()) : platform::Mathf::RoundToInt(Amount());
    Print::Log("Chest coins: " + Print::ToText(coins));
    auto* saves = Saves();
    // The balance changes before the counter refreshes its text, and the save is written last.
    if (saves) (void)saves->AddToPref(Prefs::Points, PrefValue(coins));
    if (auto* counter = ::UI::UIMoneyDisplay::Instance.get()) {
        CoinExploder::PulseCoins(counter->transform());
        counter->UpdateText();
    }
    if (saves) (void)saves->Save();
}

}  // namespace Keldrath_Game::UI
