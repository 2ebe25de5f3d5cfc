/*
 * Runs the pop-up offers for a pack and for a hero. The pack offer picks an unbought shop set in
 * Initialize, fills its widgets from that set, reveals them in timed steps and passes a press of
 * Buy to the store, whose answer comes back through OnPurchaseComplete. The hero offer draws
 * nothing itself: it waits for the heroes' offers manager and hands it the product with two
 * callbacks. Both report the press to analytics and tell the shop window through OfferClosed.
 * _selectedShopSet links the pack's steps, so it must be chosen before filling, buying or
 * congratulating.
 */
#include "shop/offers/ui_launch_offer.h"

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/popups/window_animations.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/heroes/heroes_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "platform/log/log.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "services/ads/analytics_manager.h"
#include "shop/offers/ui_heroes_offers_manager.h"
#include "shop/preview/ui_shop_offer_preview_window.h"
#include "shop/store/in_app_manager.h"
#include "shop/window/ui_shop_premium_pack_container.h"
#include "shop/window/ui_shop_special_pack_item.h"
#include "shop/window/ui_shop_window.h"

namespace {

using Saves = Template::Scriptable::AbstractSavesDataObject;

Saves* SaveStore() {
    auto& data = Template::Managers::GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}

// Reads 0 when there is no game data or save, so a hero offer, for example, then fails its check
// for 10 completed levels.
int Saved(Prefs key) {
    auto* saves = SaveStore();
    return saves ? saves->GetInt(key) : 0;
}

// False for a missing set as well as for an unbought one. A caller that must tell the two apart
// tests the pointer itself, as Initialize does.
bool Bought(const ShopSettingsSO::ShopSet* set) {
    auto* saves = SaveStore();
    return set && saves && saves->GetBool(set->GetSpecialOfferSettings().GetSavePrefs());
}

}  // namespace

namespace UI::Shop {

void UI_LaunchOffer::Initialize(bool) {
    if (auto* window = _windowAnimations.get()) window->ShowWindow();
}

void UI_LaunchOffer::OfferClosed() {
    if (auto* shop = UIShopWindow::Instance.get()) shop->OnLaunchOfferClosed();
}

// Without an analytics manager nothing is sent; without level data the level name goes out empty,
// and without saves the counters go out as 0.
void UI_LaunchOffer::SendAnalitycs(const std::string& offerType) {
    auto* analytics = AnalyticsManager::Instance.get();
    if (!analytics) return;
    auto& data = Template::Managers::GameManager::GameData;
    const std::string level = data && data->main.levelsData ? data->main.levelsData->GetCurrentLevel() : std::string();
    auto* saves = SaveStore();
    analytics->OnOfferPurchasePressed(Saved(Prefs::CompletedLevels), level, Saved(Prefs::StartsCount),
                                      saves && saves->GetBool(Prefs::GameCompleted), "normal", Saved(Prefs::Points),
                                      offerType);
}

}  // namespace UI::Shop

// ---- the pack ----------------------------------------------------------------

UI_LaunchOffer_PackUI::Choice UI_LaunchOffer_PackUI::ChoosePack(bool currentBought, bool secondBought,
                                                                bool secondPackForced, float draw) {
    // Forcing loses its effect once the second pack is bought: (false, true, true) falls through
    // to Current.
    if (secondPackForced && !secondBought) return Choice::Second;
    // The comparison is strict: a draw of 0.7 gives Current, while exactly 0.5 gives Second.
    if (!currentBought && !secondBought) return draw > 0.5f ? Choice::Current : Choice::Second;
    if (currentBought && !secondBought) return Choice::Second;
    if (!currentBought && secondBought) return Choice::Current;
    return Choice::None;
}

bool UI_LaunchOffer_PackUI::IsAvailable() const {
    const auto settings = ShopSettingsSO::OfGame();
    if (!settings) return false;
    return !Bought(settings->GetCurrentPremiumPackShopSet()) || !Bought(settings->GetSecondPremiumPackShopSet());
}

void UI_LaunchOffer_PackUI::Initialize(bool secondPackForced) {
    UI_LaunchOffer::Initialize(secondPackForced);
    if (_purchaseButton) {
        // Listeners from an earlier Initialize are dropped first, or one press would start the
        // purchase more than once.
        _purchaseButton->onClick.RemoveAllListeners();
        _purchaseButton->onClick.AddListener(this, [this] { OnPurchaseButtonPressed(); });
    }
    if (_closeButton) {
        _closeButton->onClick.RemoveAllListeners();
        _closeButton->onClick.AddListener(this, &UI_LaunchOffer_PackUI::OnCloseButtonPressed);
    }
    _selectedShopSet = nullptr;
    const auto settings = ShopSettingsSO::OfGame();
    const Set* current = settings ? settings->GetCurrentPremiumPackShopSet() : nullptr;
    const Set* second = settings ? settings->GetSecondPremiumPackShopSet() : nullptr;
    const bool currentBought = Bought(current), secondBought = Bought(second);
    // The coin toss only when it decides: the world's generator draws nothing otherwise.
    const bool toss = !currentBought && !secondBought && !(secondPackForced && second);
    const float draw = toss ? world().random().Value() : 0.0f;
    // A missing set is passed as bought, so the choice cannot land on a null set. With no current
    // set and an unbought second one the flags are (true, false), which gives Second.
    switch (ChoosePack(currentBought || !current, secondBought || !second, secondPackForced, draw)) {
        case Choice::Current: _selectedShopSet = current; break;
        case Choice::Second: _selectedShopSet = second; break;
        case Choice::None: break;
    }
    // Both packs bought: nothing to sell, nothing to fill from.
    if (!_selectedShopSet && SellsPack()) {
        // The early return keeps FillInfo and Reveal from running on a closed offer. An offer
        // whose SellsPack is false carries on with a null set, and the FillInfo of this class then
        // does nothing.
        platform::LogWarning("Shop: a pack offer opened with both packs bought; it closes");
        OnCloseButtonPressed();
        return;
    }
    FillInfo();
    StartCoroutine(Reveal());
}

void UI_LaunchOffer_PackUI::FillInfo() {
    if (!_selectedShopSet || !_rewardsGridContainer) return;
    const auto& pack = _selectedShopSet->GetSpecialOfferSettings();
    UI::Shop::UI_Shop_PremiumPackContainer::Widgets widgets;
    widgets.backArt = _backArtImage.get();
    widgets.titleBack = _titleBackImage.get();
    widgets.title = _titleText.get();
    widgets.cost = _costText.get();
    widgets.sale = _saleObject.get();
    widgets.saleText = _saleText.get();
    UI::Shop::UI_Shop_PremiumPackContainer::FillSpecialPackInfo(pack, _lobbyData.get(), widgets, *_rewardsGridContainer,
                                                               false, true, false);
    // A laser tower among the rewards swaps the art for the video. The flag is read again by
    // Reveal, to open the preview, and by OnCloseButtonPressed, to close it.
    if (UI::Shop::UI_Shop_PremiumPackContainer::RewardsHaveLaserTower(pack._rewards)) {
        if (_backArtImage) _backArtImage->gameObject().SetActive(false);
        _showVideoOffer = true;
    }
}

// Each wait starts when the one before it ends. With the default StartDelay the header and main
// art appear at 0.2 s, the reward grid at 1.7 s and the buy button at 3.2 s.
platform::Routine UI_LaunchOffer_PackUI::Reveal() {
    co_await platform::WaitSeconds(StartDelay());
    for (auto* o : {_header.get(), _mainArt.get()})
        if (o) o->SetActive(true);
    if (_showVideoOffer && _offerPreviewWindow)
        _offerPreviewWindow->ShowOffer({});
    else if (_blinkParticles)
        _blinkParticles->SetActive(true);
    co_await platform::WaitSeconds(1.5f);
    if (_rewardsGrid) _rewardsGrid->SetActive(true);
    if (_rewardsGridContainer) {
        UI::Shop::UI_Shop_PremiumPackContainer::DisableLastGridItemSeparator(*_rewardsGridContainer);
        // Counts only the shown slots, so hidden ones leave no gap in the rhythm: the delays are
        // 0.25, 0.45, 0.65 s and so on. Each tween takes 0.3 s, so a fourth slot ends at 1.15 s,
        // before the buy button appears.
        int k = 0;
        for (const auto& entry : _rewardsGridContainer->GetRewardsItems()) {
            UI::Shop::UI_Shop_SpecialPackItem* slot = entry.GetItem();
            if (!slot || !slot->IsActive()) continue;
            platform::Transform& t = slot->transform();
            // The full scale is read before the height is flattened to 0, because it is the value
            // the tween grows back to.
            const platform::Vector3 scale = t.localScale();
            t.SetLocalScale({scale.x, 0, scale.z});
            platform::Tween::Scale(t, scale, 0.3f)
                .SetDelay(0.25f + static_cast<float>(k++) * 0.2f)
                .SetEase(platform::Ease::OutBack);
        }
    }
    co_await platform::WaitSeconds(1.5f);
    if (_purchaseButtonObject) _purchaseButtonObject->SetActive(true);
}

void UI_LaunchOffer_PackUI::OnPurchaseButtonPressed() {
    auto* store = InAppManager::Instance.get();
    if (store && _selectedShopSet) {
        // The store may answer after this offer is gone, so the callback holds a Ref and tests it
        // instead of capturing the bare pointer.
        const platform::Ref<UI_LaunchOffer_PackUI> self(this);
        store->InitiatePurchase(UI::Shop::UI_Shop_PremiumPackContainer::ProductId(_selectedShopSet->GetSpecialOfferSettings()),
                                [self](bool purchased) {
                                    if (self) self->OnPurchaseComplete(purchased);
                                });
    }
    // Reported at the press, whether or not the purchase then completes.
    SendAnalitycsInternal();
}

// A purchase closes the offer before the congrats window is asked for. When nothing was bought the
// offer stays on screen, so the player can press Buy again or close it.
void UI_LaunchOffer_PackUI::OnPurchaseComplete(bool purchased) {
    if (purchased) {
        OnCloseButtonPressed();
        if (auto* shop = UI::Shop::UIShopWindow::Instance.get(); shop && _selectedShopSet)
            shop->ShowCongratsWindow(_selectedShopSet->GetSpecialOfferSettings());
    }
    OfferClosed();
}

// Serves the close button, a completed purchase and an offer with nothing to sell. The object is
// deactivated, not destroyed, and _selectedShopSet is kept, which lets OnPurchaseComplete still
// read the pack afterwards.
void UI_LaunchOffer_PackUI::OnCloseButtonPressed() {
    if (auto* window = _windowAnimations.get()) window->Unblock();
    // Before the offer hides: the video's close unloads its frames.
    if (_showVideoOffer && _offerPreviewWindow) _offerPreviewWindow->CloseOffer();
    gameObject().SetActive(false);
    OfferClosed();
}

int UI_LaunchOffer_PackUI::ShownSlots() const {
    int shown = 0;
    if (auto* grid = _rewardsGridContainer.get())
        for (const auto& entry : grid->GetRewardsItems())
            if (const auto* slot = entry.GetItem(); slot && slot->IsActive()) ++shown;
    return shown;
}

// ---- the hero ----------------------------------------------------------------

namespace {

// Null when the settings, the current set or a hero for this progress is missing; both callers
// take that as no offer.
const ShopSettingsSO::ShopSet::HeroesSettings::ShopHeroesList* FeaturedHero(int completed) {
    const auto settings = ShopSettingsSO::OfGame();
    const auto* set = settings ? settings->GetCurrentShopSet() : nullptr;
    return set ? set->GetHeroesSettings().GetHeroForLobbyButton(completed) : nullptr;
}

}  // namespace

// With 9 completed levels there is no offer; from 10 on it depends on a hero being featured.
bool UI_LaunchOffer_Hero::IsAvailable() const {
    const int completed = Saved(Prefs::CompletedLevels);
    return completed >= 10 && FeaturedHero(completed);
}

// The base version is not called, so no window animation of this object is started; the visible
// window belongs to the offers manager. Without a featured hero nothing opens.
void UI_LaunchOffer_Hero::Initialize(bool) {
    const int completed = Saved(Prefs::CompletedLevels);
    const auto* entry = FeaturedHero(completed);
    if (!entry) return;
    const bool sale = entry->OnSale(completed);
    // The product, sale flag and hero id are taken as values now, so the wait below does not
    // depend on the entry staying in place.
    const std::string id = entry->InappID(completed);
    const int heroID = entry->GetHeroSO();
    // The lambda captures nothing and gets its data as parameters. Parameters are copied into the
    // coroutine's frame, while captures would live in the temporary closure, which is gone once
    // this statement ends.
    StartCoroutine([](platform::Ref<UI_LaunchOffer_Hero> self, int hero, bool onSale, std::string product) -> platform::Routine {
        co_await platform::WaitUntil([] { return static_cast<bool>(UI::UIHeroesOffersManager::Instance); });
        auto* offers = UI::UIHeroesOffersManager::Instance.get();
        auto* heroes = Heroes::HeroesManager::Instance.get();
        Heroes::HeroData* data = heroes ? heroes->GetHeroByID(hero) : nullptr;
        // The wait can last many frames, so this offer is tested again before use; the hero may
        // also be unknown to the roster.
        if (!self || !offers || !data) co_return;
        offers->ShowOffer(data, onSale, product,
                          [self] {
                              if (self) self->OnPurchasePressed();
                          },
                          [self] {
                              if (self) self->OnCloseButtonPressed();
                          });
    }(platform::Ref<UI_LaunchOffer_Hero>(this), heroID, sale, id));
}

// Handed to the manager as the purchase action. It leaves this object active; only the close
// action deactivates it.
void UI_LaunchOffer_Hero::OnPurchasePressed() {
    SendAnalitycsInternal();
    OfferClosed();
}

void UI_LaunchOffer_Hero::OnCloseButtonPressed() {
    gameObject().SetActive(false);
    OfferClosed();
}
