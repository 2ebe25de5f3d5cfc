#include "shop/offers/ui_hero_window.h"

#include <utility>

#include "framework/popups/window_animations.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace UI {

KELDRATH_STATIC_RESET(UIHeroWindow) { UIHeroWindow::Instance = nullptr; }

bool UIHeroWindow::IsShowed() {
    const UIHeroWindow* window = Instance.get();
    const Keldrath_Game::WindowAnimations* animations = window ? window->windowAnimations.get() : nullptr;
    return animations && animations->isShowed;
}

void UIHeroWindow::Awake() { Instance = this; }

void UIHeroWindow::OnDestroy() {
    closeButtonDelay_.Kill();
    if (Instance.get() == this) Instance = nullptr;
}

void UIHeroWindow::Show(Heroes::HeroData* hero, bool withSale, const std::string& inappID,
                        std::function<void()> onPurchaseButtonPressed, std::function<void()> onCloseAction, bool buy) {
    if (!hero) return;
    onPurchaseButtonPressed_ = std::move(onPurchaseButtonPressed);
    onCloseAction_ = std::move(onCloseAction);
    heroData = hero;
    if (auto* animations = windowAnimations.get()) animations->ShowWindow();
    // The hero's own scene shows it while the window is open; a second offer
    // keeps the scene that is already there.
    platform::SceneManager& scenes = world().scenes();
    if (offerScene_ != hero->offerScene && !offerScene_.empty() && scenes.IsLoaded(offerScene_))
        (void)scenes.UnloadSceneAsync(offerScene_);
    offerScene_ = hero->offerScene;
    if (!offerScene_.empty() && scenes.Exists(offerScene_) && !scenes.IsLoaded(offerScene_))
        scenes.LoadScene(offerScene_, platform::LoadSceneMode::Additive);
    if (auto* name = heroName.get()) name->SetText(hero->heroName);
    platform::Button* button = buyButton.get();
    if (button) button->onClick.RemoveAllListeners();
    if (auto* close = closeButton.get()) close->SetActive(false);
    closeButtonDelay_.Kill();
    if (!buy) {
        if (button) button->onClick.AddListener(this, &UIHeroWindow::TryButton);
        return;
    }
    if (auto* heroes = Heroes::HeroesManager::Instance.get()) heroes->SetSawOffer(*hero);
    if (button)
        button->onClick.AddListener(this, [this, inappID] { BuyButton(inappID); });
    if (auto* tip = saleTip.get()) tip->SetActive(withSale);
    platform::DelayOptions options;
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
    platform::SceneManager& scenes = world().scenes();
    if (!offerScene_.empty() && scenes.IsLoaded(offerScene_)) (void)scenes.UnloadSceneAsync(offerScene_);
    offerScene_.clear();
    if (onCloseAction_) {
        auto close = std::move(onCloseAction_);
        onCloseAction_ = nullptr;
        close();
    }
}

void UIHeroWindow::BuyButton(const std::string& inappID) {
    // No store is linked to the level yet: an empty id starts no purchase.
    (void)inappID;
    if (onPurchaseButtonPressed_) onPurchaseButtonPressed_();
}

void UIHeroWindow::TryButton() {
    if (auto* heroes = Heroes::HeroesManager::Instance.get()) heroes->AddOneTryHero(heroData);
    Hide();
}

}  // namespace UI
