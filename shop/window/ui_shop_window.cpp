/*
 * Runs the lobby's shop page and the offers opened around it. Showing the page refreshes its
 * containers, lays them out as one column and then tweens the scroll to a block the lobby asked
 * for. The offer buttons and the launch offer run as separate routines on the lobby: each tests
 * the completed levels, waits for the store to start, then reads its remaining conditions. Closing
 * an offer goes through OnLaunchOfferClosed, which hides both buttons and starts those routines
 * again. Since pages and buttons can be destroyed during a wait, routines and callbacks hold Refs
 * and test them before use.
 */
#include "shop/window/ui_shop_window.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/heroes/heroes_manager.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "shop/lobby_buttons/lobby_offer_buttons.h"
#include "shop/lobby_buttons/lobby_routine.h"
#include "framework/constants/constants.h"
#include "framework/levels/levels_regions_data.h"
#include "platform/core/random.h"
#include "platform/core/static_reset.h"
#include "shop/offers/ui_heroes_offers_manager.h"
#include "shop/offers/ui_launch_offer.h"
#include "shop/store/in_app_manager.h"
#include "shop/window/ui_shop_congrats_window.h"
#include "shop/window/ui_shop_containers.h"
#include "shop/window/ui_shop_premium_pack_container.h"
#include "shop/window/ui_shop_get_reward_window.h"
#include "shop/window/ui_shop_heroes_container.h"
#include "shop/window/ui_shop_no_ads_container.h"
#include "shop/window/ui_shop_vip_subscription_container.h"

// A new world starts like a new process: its first lobby may show a launch offer.
KELDRATH_STATIC_RESET(UIShopWindow) { UI::Shop::UIShopWindow::_launchOfferShown = false; }

namespace UI::Shop {

namespace {

// Without game data or saves the count is 0, which is below each level gate here, so the offer
// routines end at once.
int CompletedLevels() {
    auto& data = Template::Managers::GameManager::GameData;
    return data && data->main.saves ? data->main.saves->GetInt(Prefs::CompletedLevels) : 0;
}

// Polled by WaitUntil, so the store is looked up afresh on each call: one created later is picked
// up, and no store counts as not started yet.
bool StoreStarted() {
    const auto* store = InAppManager::Instance.get();
    return store && store->_purchasingInitialized;
}

// The purchase is a flag in the saves, under the name the second set's special offer gives. A
// missing set or missing saves reads as not bought.
bool SecondPackBought() {
    const auto settings = ShopSettingsSO::OfGame();
    const auto* set = settings ? settings->GetSecondPremiumPackShopSet() : nullptr;
    auto& data = Template::Managers::GameManager::GameData;
    return set && data && data->main.saves && data->main.saves->GetBool(set->GetSpecialOfferSettings().GetSavePrefs());
}

}  // namespace

std::string UIShopWindow::FormatInt(int count) {
    // Through 64 bits: the int's lowest value has no positive counterpart.
    std::int64_t value = count;
    // The sign is set aside so that the grouping below counts digits alone; with it included, -123
    // would come out as "- 123".
    const bool negative = value < 0;
    if (negative) value = -value;
    std::string digits = std::to_string(value);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A space goes in where the digits left are a multiple of three. For 1234567 that is
        // before index 1 (6 left) and index 4 (3 left). The i > 0 test keeps 123456 from starting
        // with a space.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

// The latest window to wake takes over Instance; OnDestroy allows for that.
void UIShopWindow::Awake() { Instance = this; }

void UIShopWindow::Start() { Initialize(); }

// Once, at the start or at the first showing of the tab if that comes first.
void UIShopWindow::Initialize() {
    // Both Start and OnShow come through here, in either order, so the containers must be set up
    // by whichever is first.
    if (_initialized) return;
    if (auto* c = _premiumPackContainer.get()) c->Initialize(*this);
    if (auto* c = _vipSubsriptionContainer.get()) c->Initialize(*this);
    if (auto* c = _noAdsContainer.get()) c->Initialize(*this);
    if (auto* c = _heroesContainer.get()) c->Initialize(*this);
    if (auto* c = _skipitsContainer.get()) c->Initialize(*this);
    if (auto* c = _goldContainer.get()) c->Initialize(*this);
    if (auto* c = _gemsContainer.get()) c->Initialize(*this);
    // The layout reads each container's active state and height, so it follows their setup.
    StackContainers();
    _initialized = true;
}

// The scroll tween is targeted at content, so killing by that target ends it with the window.
// Instance is cleared only while it still points here; otherwise a newer window would lose its
// registration.
void UIShopWindow::OnDestroy() {
    if (content) platform::Tween::Kill(content.get());
    if (Instance.get() == this) Instance = nullptr;
}

void UIShopWindow::OnShow() {
    Initialize();
    for (UI_Shop_Container* c : {static_cast<UI_Shop_Container*>(_premiumPackContainer.get()),
                                 static_cast<UI_Shop_Container*>(_vipSubsriptionContainer.get()),
                                 static_cast<UI_Shop_Container*>(_noAdsContainer.get()),
                                 static_cast<UI_Shop_Container*>(_heroesContainer.get()),
                                 static_cast<UI_Shop_Container*>(_skipitsContainer.get()),
                                 static_cast<UI_Shop_Container*>(_goldContainer.get()),
                                 static_cast<UI_Shop_Container*>(_gemsContainer.get())})
        if (c) c->UpdateContainer();
    // Stacked after the refresh because the layout depends on which containers are active and how
    // tall they are, and before the scroll reads a position.
    StackContainers();
    auto* lobby = Lobby::Lobby_Manager::LobbyUIManager();
    if (!lobby) return;
    platform::Ref<UI_Shop_Container> target;
    // A placement of 0 asks for the gold block and 1 for the gems block. The request is reset to
    // -1 as it is taken, so the next showing doesn't scroll again; with other values the page
    // stays where it is.
    if (lobby->ShopOpenPlacement == 0) {
        lobby->ShopOpenPlacement = -1;
        target = _goldContainer.get();
    } else if (lobby->ShopOpenPlacement == 1) {
        lobby->ShopOpenPlacement = -1;
        target = _gemsContainer.get();
    }
    if (!target) return;
    // A scroll still waiting for its frame from an earlier showing is dropped, so just the latest
    // request moves the page.
    if (scroll_) StopCoroutine(scroll_);
    scroll_ = StartCoroutine(ScrollTo(target));
}

// The target and the content are tested after the frame's wait, as either may be gone by then. The
// target's position is also read then, not when the scroll was requested.
platform::Routine UIShopWindow::ScrollTo(platform::Ref<UI_Shop_Container> target) {
    co_await platform::NextFrame();
    if (!target || !content) co_return;
    const float y = target->AnchorYPosition();
    platform::Ref<platform::RectTransform> rect = content;
    // An earlier tween still running on the content would write the same position as the new one.
    platform::Tween::Kill(rect.get());
    // The tween outlives this routine, so its callbacks hold their own Ref to the content and test
    // it on each call. The move takes one second after a 0.2 second delay and ends at x 0.
    platform::Tween::To([rect] { return rect ? rect->anchoredPosition() : platform::Vector2{}; },
                        [rect](platform::Vector2 v) {
                            if (rect) rect->SetAnchoredPosition(v);
                        },
                        platform::Vector2{0, y}, 1.0f)
        .SetDelay(0.2f)
        .SetTarget(rect.get());
}

void UIShopWindow::ShowGetRewardWindow(int rewardAmount, const std::string& icon) {
    if (auto* window = _getRewardWindow.get()) (void)window->Show(rewardAmount, icon);
}

void UIShopWindow::OnGemsPurchased() {
    if (auto* gold = _goldContainer.get()) gold->UpdateContainer();
    if (auto* gems = _gemsContainer.get()) gems->UpdateContainer();
}

void UIShopWindow::OnGoldPurchased() {
    if (auto* gold = _goldContainer.get()) gold->UpdateContainer();
}

// Walks down the column with top as the height used so far. Shown containers of 100 and 200 with a
// gap of 24 land at y 0 and -124, and the content becomes 324 tall. Only y and the height are
// changed; x and the width stay.
void UIShopWindow::StackContainers() {
    if (!content) return;
    float top = 0;
    for (UI_Shop_Container* c : {static_cast<UI_Shop_Container*>(_premiumPackContainer.get()),
                                 static_cast<UI_Shop_Container*>(_vipSubsriptionContainer.get()),
                                 static_cast<UI_Shop_Container*>(_noAdsContainer.get()),
                                 static_cast<UI_Shop_Container*>(_heroesContainer.get()),
                                 static_cast<UI_Shop_Container*>(_skipitsContainer.get()),
                                 static_cast<UI_Shop_Container*>(_goldContainer.get()),
                                 static_cast<UI_Shop_Container*>(_gemsContainer.get())}) {
        // A missing or inactive container takes no room and adds no gap.
        auto* rect = c && c->gameObject().activeSelf() ? c->gameObject().GetComponent<platform::RectTransform>() : nullptr;
        if (!rect) continue;
        // Added before a container rather than after it, so there is no gap above the first or
        // below the last.
        if (top > 0) top += containerGap;
        rect->SetAnchoredPosition({rect->anchoredPosition().x, -top});
        top += rect->rect().height;
    }
    content->SetSizeDelta({content->sizeDelta().x, top});
}

void UIShopWindow::OnNoAdsPurchased() {
    if (auto* pack = _premiumPackContainer.get()) pack->UpdateContainer();
}

void UIShopWindow::OnVIPSubscriptionPurchase() {
    if (auto* vip = _vipSubsriptionContainer.get()) vip->OnVIPSubscriptionPurchase();
    if (auto* noAds = _noAdsContainer.get()) noAds->UpdateContainer();
    if (auto* pack = _premiumPackContainer.get()) pack->UpdateContainer();
    // Last, so that the column closes up over the blocks the calls above have hidden.
    StackContainers();
}

void UIShopWindow::ShowCongratsWindow(const ShopSettingsSO::ShopSet::SpecialOfferSettings& pack) {
    const platform::ObjectTemplate* congrats = world().templates().Find(UI_Shop_CongratsWindow::kTemplate);
    if (!congrats) {
        platform::LogWarning("Shop: no congrats window template; the pack's purchase shows no window");
        return;
    }
    // Over the lobby's screens, in the lobby's scene: a pack bought from an
    // offer on the battle page shows it while this page is hidden.
    auto* lobby = Lobby::Lobby_Manager::LobbyUIManager();
    // With no lobby UI the copy hangs under this window instead.
    platform::GameObject& copy = world().Instantiate(*congrats, lobby ? &lobby->transform() : &transform());
    if (auto* window = copy.GetComponent<UI_Shop_CongratsWindow>()) window->Show(pack);
}

// ---- the lobby's offer buttons ----------------------------------------------

void UIShopWindow::OnLaunchOfferClosed() {
    auto* lobby = Lobby::Lobby_Manager::IsLoaded() ? Lobby::Lobby_Manager::LobbyUIManager() : nullptr;
    // Takes a pointer to one of the lobby's button holders, so both lookups below share the null
    // test for an unloaded lobby.
    const auto held = [lobby](platform::Ref<platform::GameObject> Lobby::Lobby_UIManager::*holder) {
        platform::GameObject* o = lobby ? (lobby->*holder).get() : nullptr;
        return o;
    };
    // The button last pressed comes first; if none was pressed or it has been destroyed, the one
    // in the lobby's holder is used.
    UI_SpecialOfferButton* special = _uiSpecialOfferButton.get();
    if (!special)
        if (auto* o = held(&Lobby::Lobby_UIManager::specialOfferButton)) special = o->GetComponent<UI_SpecialOfferButton>();
    if (special) OnSpecialOfferButtonInit(special);
    UI_HeroOfferButton* hero = _uiHeroOfferButton.get();
    if (!hero)
        if (auto* o = held(&Lobby::Lobby_UIManager::heroOfferButton)) hero = o->GetComponent<UI_HeroOfferButton>();
    if (hero) OnHeroOfferButtonInit(hero);
}

// Hides the button first and lets the routine bring it back if it still qualifies. The earlier
// routine is stopped, or a run started before a purchase could still go on beside the new one.
void UIShopWindow::OnSpecialOfferButtonInit(UI_SpecialOfferButton* button) {
    if (!button) return;
    button->Disable();
    if (specialButton_) StopCoroutine(specialButton_);
    specialButton_ = RunOnLobby(*button, ShowSpecialOfferButton(platform::Ref<UI_SpecialOfferButton>(button)));
}

platform::Routine UIShopWindow::ShowSpecialOfferButton(platform::Ref<UI_SpecialOfferButton> button) {
    if (CompletedLevels() <= 6) co_return;
    co_await platform::WaitUntil(StoreStarted);
    co_await platform::WaitSeconds(0.5f);
    // Tested after the waits because the pack may have been bought, or the button destroyed, in
    // the meantime.
    if (SecondPackBought() || !button) co_return;
    button->SetActive();
}

void UIShopWindow::OnSpecialOfferButtonPressed(UI_SpecialOfferButton* button) {
    // Remembered so that OnLaunchOfferClosed refreshes this very button.
    _uiSpecialOfferButton = button;
    if (SecondPackBought()) return;
    if (_uiLaunchOffers.empty() || _uiLaunchOffers.front().empty()) {
        platform::LogWarning("Shop: no pack offer to open from the lobby's special-offer button");
        return;
    }
    // The list holds one name, so the draw in CreateOfferWindow has a single outcome; true is
    // handed on to the offer's Initialize.
    CreateOfferWindow({_uiLaunchOffers.front()}, true);
}

// ---- launch offers -----------------------------------------------------------

std::vector<int> UIShopWindow::AllowedPositions(const std::string& text) {
    // Cuts the text at commas, trims each piece and keeps those that are whole numbers throughout:
    // " +2, 3a,,4" gives 2 and 4. An empty text is a single empty piece and gives nothing.
    std::vector<int> out;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = text.find(',', from);
        std::string piece = text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        // The unsigned char parameter matters: isspace is undefined for negative values, which a
        // plain char outside ASCII may have.
        const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
        piece.erase(piece.begin(), std::find_if_not(piece.begin(), piece.end(), blank));
        piece.erase(std::find_if_not(piece.rbegin(), piece.rend(), blank).base(), piece.end());
        // from_chars doesn't accept a leading plus, so it is stepped over here.
        const char* begin = piece.data() + (!piece.empty() && piece.front() == '+' ? 1 : 0);
        int value = 0;
        const auto [end, ec] = std::from_chars(begin, piece.data() + piece.size(), value);
        // The parse must reach the end of the piece, which rejects "3a"; a number too large for
        // int sets ec and is dropped too.
        if (!piece.empty() && ec == std::errc() && end == piece.data() + piece.size()) out.push_back(value);
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return out;
}

// The allowed numbers are indexes into _uiLaunchOffers, so empty names are skipped without
// shifting the later positions. Availability is asked of the template's prototype, so no copy is
// made for the test. The result keeps the list's order.
std::vector<std::string> UIShopWindow::GetAvailableLaunchOffers() const {
    const std::string& text = Constants::LaunchOfferType;
    platform::LogInfo("_offerTypeString = " + text);
    const std::vector<int> allowed = AllowedPositions(text);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < _uiLaunchOffers.size(); ++i) {
        if (_uiLaunchOffers[i].empty()) continue;
        const platform::ObjectTemplate* offer = world().templates().Find(_uiLaunchOffers[i]);
        const auto* tpl = offer ? offer->Prototype().GetComponent<UI_LaunchOffer>() : nullptr;
        if (tpl && tpl->IsAvailable() &&
            std::find(allowed.begin(), allowed.end(), static_cast<int>(i)) != allowed.end())
            out.push_back(_uiLaunchOffers[i]);
    }
    return out;
}

void UIShopWindow::StartLaunchOffer() {
    (void)RunOnLobby(*this, ShowLaunchOffer(platform::Ref<UIShopWindow>(this)));
}

// The flag is set before the first wait, so a second start during the waits ends at once.
platform::Routine UIShopWindow::ShowLaunchOffer(platform::Ref<UIShopWindow> self) {
    if (_launchOfferShown) co_return;
    _launchOfferShown = true;
    if (CompletedLevels() <= 6) co_return;
    co_await platform::WaitUntil(StoreStarted);
    auto& data = Template::Managers::GameManager::GameData;
    if (data && data->main.levelsData && data->main.levelsData->IsRegionSelect()) co_return;
    co_await platform::WaitSeconds(0.5f);
    // The window may have been destroyed while the routine waited on the lobby; its list of offers
    // is needed from here on.
    if (!self) co_return;
    const auto offers = self->GetAvailableLaunchOffers();
    if (!offers.empty()) self->CreateOfferWindow(offers, false);
}

void UIShopWindow::CreateOfferWindow(const std::vector<std::string>& offers, bool secondPackForced) {
    if (offers.empty()) return;
    const std::string& name = offers[static_cast<std::size_t>(world().random().Range(0, static_cast<int>(offers.size())))];
    const platform::ObjectTemplate* offer = world().templates().Find(name);
    auto* lobby = Lobby::Lobby_Manager::LobbyUIManager();
    // The template or the lobby may be missing by the time of the call; the offer is then logged
    // and dropped, with no retry.
    if (!offer || !lobby) {
        platform::LogWarning("Shop: the offer " + name + " cannot open over the lobby");
        return;
    }
    // Over the lobby's screens, in the lobby's scene: the copy goes with it.
    platform::GameObject& copy = world().Instantiate(*offer, &lobby->transform());
    if (auto* window = copy.GetComponent<UI_LaunchOffer>()) window->Initialize(secondPackForced);
}

// Works like OnSpecialOfferButtonInit, with its own handle, so restarting one button's routine
// leaves the other's running.
void UIShopWindow::OnHeroOfferButtonInit(UI_HeroOfferButton* button) {
    if (!button) return;
    button->Disable();
    if (heroButton_) StopCoroutine(heroButton_);
    heroButton_ = RunOnLobby(*button, ShowHeroOfferButton(platform::Ref<UI_HeroOfferButton>(button)));
}

platform::Routine UIShopWindow::ShowHeroOfferButton(platform::Ref<UI_HeroOfferButton> button) {
    // Read once before the waits; the same count passes the gate and later picks the hero.
    const int completed = CompletedLevels();
    if (completed < 10) co_return;
    co_await platform::WaitUntil(StoreStarted);
    co_await platform::WaitUntil([] { return static_cast<bool>(Heroes::HeroesManager::Instance); });
    co_await platform::WaitSeconds(0.5f);
    const auto settings = ShopSettingsSO::OfGame();
    const auto* set = settings ? settings->GetCurrentShopSet() : nullptr;
    const auto* entry = set ? set->GetHeroesSettings().GetHeroForLobbyButton(completed) : nullptr;
    // With no shop set or no hero for this count the button stays hidden, as OnHeroOfferButtonInit
    // left it.
    if (entry && button) button->SetActive(*entry);
}

void UIShopWindow::OnHeroOfferButtonPressed(const ShopSettingsSO::ShopSet::HeroesSettings::ShopHeroesList& heroSettings,
                                            UI_HeroOfferButton* button) {
    _uiHeroOfferButton = button;
    auto* offers = ::UI::UIHeroesOffersManager::Instance.get();
    auto* heroes = Heroes::HeroesManager::Instance.get();
    Heroes::HeroData* hero = heroes ? heroes->GetHeroByID(heroSettings.GetHeroSO()) : nullptr;
    if (!offers || !hero) {
        platform::LogWarning("Shop: the hero offer cannot open (no offers manager or no hero " +
                             std::to_string(heroSettings.GetHeroSO()) + ")");
        // No offer opens that could report its closing, so the buttons are refreshed from here.
        OnLaunchOfferClosed();
        return;
    }
    // One count serves both calls below, so the sale state and the product ID belong to the same
    // level.
    const int completed = CompletedLevels();
    // The offer may close after this window is destroyed, so the callback holds a Ref and does
    // nothing if it is empty.
    const platform::Ref<UIShopWindow> self(this);
    offers->ShowOffer(hero, heroSettings.OnSale(completed), heroSettings.InappID(completed), nullptr, [self] {
        if (self) self->OnLaunchOfferClosed();
    });
}

}  // namespace UI::Shop
