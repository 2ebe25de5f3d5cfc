/*
 * Drives two lobby buttons that the shop window controls. Init hides a button and starts a wait;
 * once the window exists, the wait hands the button to it, and the window can then call SetActive
 * to show it. A press goes back to the window, which is looked up afresh each time because it may
 * have gone.
 */
#include "shop/lobby_buttons/lobby_offer_buttons.h"

#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/lobby_buttons/lobby_routine.h"
#include "shop/window/ui_shop_window.h"

namespace {

using UI::Shop::UIShopWindow;

// An empty handle counts as not running, so a wait that could not be started leaves Init free to
// try again.
bool Running(platform::Component& c, platform::RoutineHandle h) { return h && c.world().routines().IsRunning(h); }

}  // namespace

// ---- hero --------------------------------------------------------------------

void UI_HeroOfferButton::Init() {
    if (Running(*this, wait_)) return;
    Disable();
    wait_ = UI::Shop::RunOnLobby(*this, WaitForShop(platform::Ref<UI_HeroOfferButton>(this)));
}

// Static and holding a Ref, since the routine can run on another component and outlive the button;
// both ends are checked again after the wait.
platform::Routine UI_HeroOfferButton::WaitForShop(platform::Ref<UI_HeroOfferButton> self) {
    co_await platform::WaitUntil([] { return static_cast<bool>(UIShopWindow::Instance); });
    if (auto* shop = UIShopWindow::Instance.get(); shop && self) shop->OnHeroOfferButtonInit(self.get());
}

void UI_HeroOfferButton::SetActive(const HeroEntry& heroSettings) {
    _currentHeroSettings = heroSettings;
    const auto* heroes = Heroes::HeroesManager::Instance.get();
    const Heroes::HeroData* hero = heroes ? heroes->GetHeroByID(heroSettings.GetHeroSO()) : nullptr;
    if (_heroNameText) _heroNameText->SetText(hero ? hero->HeroName() : std::string());
    // An unknown hero blanks the name but leaves the last sprite in place.
    if (_heroIconImage && hero) _heroIconImage->sprite = hero->ActiveIcon();
    if (!_button) return;
    _button->gameObject().SetActive(true);
    // SetActive can be called repeatedly; without this, one press would be reported once per call.
    _button->onClick.RemoveAllListeners();
    _button->onClick.AddListener(this, &UI_HeroOfferButton::OnButtonPressed);
}

void UI_HeroOfferButton::OnButtonPressed() {
    // Hidden before the shop hears of the press, so a SetActive made during that call is not
    // undone.
    Disable();
    if (auto* shop = UIShopWindow::Instance.get()) shop->OnHeroOfferButtonPressed(_currentHeroSettings, this);
}

void UI_HeroOfferButton::Disable() {
    if (_button) _button->gameObject().SetActive(false);
}

// ---- special pack ------------------------------------------------------------

void UI_SpecialOfferButton::Init() {
    if (Running(*this, wait_)) return;
    Disable();
    wait_ = UI::Shop::RunOnLobby(*this, WaitForShop(platform::Ref<UI_SpecialOfferButton>(this)));
}

platform::Routine UI_SpecialOfferButton::WaitForShop(platform::Ref<UI_SpecialOfferButton> self) {
    co_await platform::WaitUntil([] { return static_cast<bool>(UIShopWindow::Instance); });
    if (auto* shop = UIShopWindow::Instance.get(); shop && self) shop->OnSpecialOfferButtonInit(self.get());
}

void UI_SpecialOfferButton::SetActive() {
    if (!_button) return;
    _button->gameObject().SetActive(true);
    _button->onClick.RemoveAllListeners();
    _button->onClick.AddListener(this, &UI_SpecialOfferButton::OnButtonPressed);
}

// Unlike the hero button, this one stays visible after a press until Disable is called.
void UI_SpecialOfferButton::OnButtonPressed() {
    if (auto* shop = UIShopWindow::Instance.get()) shop->OnSpecialOfferButtonPressed(this);
}

void UI_SpecialOfferButton::Disable() {
    if (_button) _button->gameObject().SetActive(false);
}
