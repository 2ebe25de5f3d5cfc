/*
 * Shows a hero's offer, either for purchase or as a free try, with the hero's own scene loaded
 * behind it. Show stores the callbacks, sets up the buttons and names the wanted scene; Hide
 * clears that wish, restores the active scene and runs the close action. SyncOfferScene brings the
 * loaded scene in line with the wanted one and runs again whenever a load finishes, so quick
 * changes settle on the last wish. A completed purchase closes the window first and reveals the
 * hero afterwards.
 */
#include "shop/offers/ui_hero_window.h"

#include <utility>

#include "framework/flow/game_manager.h"
#include "framework/popups/window_animations.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_manager.h"
#include "lobby/lobby_manager.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/core/async_operation.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shop/store/in_app_manager.h"

namespace UI {

KELDRATH_STATIC_RESET(UIHeroWindow) {
    UIHeroWindow::Instance = nullptr;
    UIHeroWindow::RevealHero = nullptr;
    UIHeroWindow::ShowTabWarning = nullptr;
}

bool UIHeroWindow::IsShowed() {
    const UIHeroWindow* window = Instance.get();
    const Keldrath_Game::WindowAnimations* animations = window ? window->windowAnimations.get() : nullptr;
    return animations && animations->isShowed;
}

void UIHeroWindow::ShowHeroWarningsStatic() {
    if (UIHeroWindow* window = Instance.get()) window->ShowWarnings();
}

void UIHeroWindow::Awake() { Instance = this; }

void UIHeroWindow::OnDestroy() {
    closeButtonDelay_.Kill();
    // Cleared only if it still points here, so a newer window that has taken over stays
    // registered.
    if (Instance.get() == this) Instance = nullptr;
}

void UIHeroWindow::ShowWarnings() {
    if (ShowTabWarning) ShowTabWarning();
    if (auto* badge = tabWarning.get()) badge->SetActive(true);
}

// Moves loaded_ towards wanted_, one load at a time. If A is wanted and the window is hidden
// before A has loaded, the call made by Hide returns early; when A completes, this runs again,
// finds wanted_ empty and unloads A.
void UIHeroWindow::SyncOfferScene() {
    platform::SceneManager& scenes = world().scenes();
    if (loading_ && !loading_->isDone()) return;  // one load at a time
    loading_.reset();
    if (!loaded_.empty() && loaded_ != wanted_) {
        if (scenes.IsLoaded(loaded_)) (void)scenes.UnloadSceneAsync(loaded_);
        loaded_.clear();
    }
    if (wanted_.empty() || loaded_ == wanted_ || !scenes.Exists(wanted_)) return;
    // Set when the load starts, not when it ends, so loaded_ may name a scene still on its way.
    loaded_ = wanted_;
    if (scenes.IsLoaded(wanted_)) return;
    loading_ = scenes.LoadSceneAsync(wanted_, platform::LoadSceneMode::Additive);
    loading_->completed.Add(this, [this](platform::AsyncOperation&) { OnOfferSceneLoaded(); });
}

void UIHeroWindow::OnOfferSceneLoaded() {
    // Copied because SyncOfferScene may clear loaded_ or start loading another scene.
    const std::string done = loaded_;
    // The operation being reported stays alive until its report ends.
    const auto reported = loading_;
    SyncOfferScene();
    // The wish changed during the load, so this scene must not become the active one.
    if (done.empty() || done != wanted_) return;
    // Over the lobby the offer scene is the one shown: the battle tab goes
    // under it.
    if (!Lobby::Lobby_Manager::IsLoaded()) return;
    if (!Keldrath_Game::UI::UIBottomPanel::IsBattleOpened()) Keldrath_Game::UI::UIBottomPanel::OpenBattle();
    if (platform::Scene* scene = world().scenes().GetSceneByName(done)) world().scenes().SetActiveScene(scene);
}

// With buy false the button gives a free try; with buy true it starts a purchase. A price is shown
// only when there is also a product id. A null hero leaves the window and its stored callbacks
// untouched.
void UIHeroWindow::Show(Heroes::HeroData* hero, bool withSale, const std::string& inappID,
                        std::function<void()> onPurchaseButtonPressed, std::function<void()> onCloseAction, bool buy) {
    if (!hero) return;
    onPurchaseButtonPressed_ = std::move(onPurchaseButtonPressed);
    onCloseAction_ = std::move(onCloseAction);
    heroData = hero;
    if (auto* animations = windowAnimations.get()) animations->ShowWindow();
    wanted_ = hero->offerScene;
    SyncOfferScene();
    if (auto* name = heroName.get()) name->SetText(hero->heroName);
    platform::Button* button = buyButton.get();
    // The window is reused, and a listener from an earlier Show would buy or try along with the
    // new one.
    if (button) button->onClick.RemoveAllListeners();
    if (auto* close = closeButton.get()) close->SetActive(false);
    // A pending delay from an earlier Show would reveal the close button too soon.
    closeButtonDelay_.Kill();
    const bool priced = buy && !inappID.empty();
    if (auto* price = buyButtonText.get()) price->SetText("");
    if (auto* old = buyButtonTextSale.get()) {
        old->SetText("");
        old->gameObject().SetActive(priced && withSale);
    }
    // A free try returns before the close delay starts, so the close button stays hidden and
    // TryButton closes the window.
    if (!buy) {
        if (auto* tip = saleTip.get()) tip->SetActive(false);
        if (button) button->onClick.AddListener(this, &UIHeroWindow::TryButton);
        return;
    }
    if (auto* heroes = Heroes::HeroesManager::Instance.get()) heroes->SetSawOffer(*hero);
    // The id is captured by value, because the parameter is a reference that may be gone by the
    // time of the press.
    if (button) button->onClick.AddListener(this, [this, inappID] { BuyButton(inappID); });
    if (InAppManager* store = InAppManager::Instance.get(); store && priced) {
        store->SetProductLocalPrice(buyButtonText.get(), inappID);
        if (withSale) store->SetProductLocalSalePrice(buyButtonTextSale.get(), inappID);
    }
    if (auto* tip = saleTip.get()) tip->SetActive(withSale);
    platform::DelayOptions options;
    // Real time lets the close button appear even when game time is slowed or stopped.
    options.realTime = true;
    options.link = &gameObject();
    closeButtonDelay_ = world().Delay(
        kCloseDelay,
        [ref = closeButton] {
            if (auto* close = ref.get()) close->SetActive(true);
        },
        options);
}

void UIHeroWindow::Hide() {
    closeButtonDelay_.Kill();
    if (auto* animations = windowAnimations.get()) animations->HideWindow(true);
    // An empty wish makes SyncOfferScene unload the offer scene, now or once its load has
    // finished.
    wanted_.clear();
    SyncOfferScene();
    platform::SceneManager& scenes = world().scenes();
    // The active scene returns to the window's own, or to the lobby's during the lobby stage if
    // there is one.
    platform::Scene* back = gameObject().scene();
    if (Template::Managers::GameManager::GameStage == Template::Managers::GameStage::Lobby)
        if (platform::Scene* lobby = Lobby::Lobby_Manager::LobbyScene()) back = lobby;
    if (back && scenes.GetActiveScene() != back) scenes.SetActiveScene(back);
    if (onCloseAction_) {
        // Moved out and cleared before the call, so it runs once and a close action that calls
        // Show again keeps its new callback.
        auto close = std::move(onCloseAction_);
        onCloseAction_ = nullptr;
        close();
    }
}

void UIHeroWindow::BuyButton(const std::string& inappID) {
    InAppManager* store = InAppManager::Instance.get();
    if (!inappID.empty() && store) {
        // The store may answer after the window has been destroyed, so the callback holds a Ref
        // and checks it.
        const platform::Ref<UIHeroWindow> self(this);
        store->InitiatePurchase(inappID, [self](bool purchased) {
            if (!purchased || !self) return;
            // Kept aside before Hide, whose close action may show another hero and replace
            // heroData.
            Heroes::HeroData* hero = self->heroData;
            self->ShowWarnings();
            self->Hide();
            // The reveal comes after the window has gone.
            platform::DelayOptions options;
            options.realTime = true;
            self->world().Delay(
                0,
                [hero] {
                    if (hero && RevealHero && Lobby::Lobby_Manager::IsLoaded()) RevealHero(*hero);
                },
                options);
        });
    }
    // Runs on the press itself, without waiting for the purchase result, and also when no purchase
    // could be started.
    if (onPurchaseButtonPressed_) onPurchaseButtonPressed_();
}

void UIHeroWindow::TryButton() {
    // The try is added before Hide, so the close action already finds it granted.
    if (auto* heroes = Heroes::HeroesManager::Instance.get()) heroes->AddOneTryHero(heroData);
    Hide();
}

}  // namespace UI
