#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "shop/config/shop_settings_so.h"

namespace platform {
class RectTransform;
}

class UI_HeroOfferButton;
class UI_SpecialOfferButton;

namespace UI::Shop {

class UI_Shop_Container;
class UI_Shop_GemsContainer;
class UI_Shop_GetRewardWindow;
class UI_Shop_GoldContainer;
class UI_Shop_HeroesContainer;
class UI_Shop_NoAdsContainer;
class UI_Shop_PremiumPackContainer;
class UI_Shop_SkipitsContainer;
class UI_Shop_VIPSubsriptionContainer;

// The lobby's shop tab: one scroll page of containers. It starts them,
// refreshes them whenever the tab shows, scrolls to the one the lobby asked
// for and shows the reward pop-up after a purchase.
class UIShopWindow : public platform::Component {
public:
    static inline platform::Ref<UIShopWindow> Instance;
    // The template the lobby's shop page holds.
    static constexpr const char* kTemplate = "ShopWindow";

    platform::Ref<UI_Shop_PremiumPackContainer> _premiumPackContainer;
    platform::Ref<UI_Shop_VIPSubsriptionContainer> _vipSubsriptionContainer;
    platform::Ref<UI_Shop_NoAdsContainer> _noAdsContainer;
    platform::Ref<UI_Shop_HeroesContainer> _heroesContainer;
    platform::Ref<UI_Shop_SkipitsContainer> _skipitsContainer;
    platform::Ref<UI_Shop_GoldContainer> _goldContainer;
    platform::Ref<UI_Shop_GemsContainer> _gemsContainer;
    platform::Ref<UI_Shop_GetRewardWindow> _getRewardWindow;
    // The scroll view's content; its anchored y scrolls the page.
    platform::Ref<platform::RectTransform> content;
    // Between two containers of the column.
    float containerGap = 24;
    // The launch offers' templates by position; an empty name holds a
    // position no offer fills. Position 0 is also the pack button's offer.
    std::vector<std::string> _uiLaunchOffers;
    // Spent at the first lobby start of the process, before any test, even
    // when no offer follows.
    static inline bool _launchOfferShown = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The tab shows: every container refreshed, then the scroll one frame later.
    void OnShow();
    // Ignored while the pop-up shows.
    void ShowGetRewardWindow(int rewardAmount, const std::string& icon);
    void OnGemsPurchased();
    void OnGoldPurchased();
    void OnNoAdsPurchased();
    // The VIP block hides, the lobby's VIP chest button comes, and the
    // blocks whose prices depend on the subscription are refreshed.
    void OnVIPSubscriptionPurchase();
    // A new copy of the congrats window, shown over the lobby for the pack;
    // it goes with the lobby's scene and is destroyed when it closes.
    void ShowCongratsWindow(const ShopSettingsSO::ShopSet::SpecialOfferSettings& pack);
    [[nodiscard]] bool Initialized() const noexcept { return _initialized; }
    // The shown containers one under the other from the content's top, and
    // the content as tall as they are: a bought pack leaves no hole.
    void StackContainers();
    // After an offer closed, a pack was paid or a track's step was taken:
    // both lobby offer buttons hide and come back when they still qualify.
    void OnLaunchOfferClosed();
    // The special pack's button: from 7 completed levels, once the store has
    // started, while the second set's pack is not bought.
    void OnSpecialOfferButtonInit(UI_SpecialOfferButton* button);
    void OnSpecialOfferButtonPressed(UI_SpecialOfferButton* button);
    // The hero button: from 10 completed levels, once the store and the
    // roster are there, with the set's hero for the lobby at that count.
    void OnHeroOfferButtonInit(UI_HeroOfferButton* button);
    void OnHeroOfferButtonPressed(const ShopSettingsSO::ShopSet::HeroesSettings::ShopHeroesList& heroSettings,
                                  UI_HeroOfferButton* button);

    // At the lobby's start: at most one launch offer a process, from 7
    // completed levels, once the store has started and outside the map's
    // region choice, chosen among the available offers the remote
    // "launch_offer_type" allows.
    void StartLaunchOffer();
    [[nodiscard]] std::vector<std::string> GetAvailableLaunchOffers() const;
    // The whole numbers of a comma-separated text ("1, 3,x" gives 1 and 3).
    [[nodiscard]] static std::vector<int> AllowedPositions(const std::string& text);
    // A copy of one of the offers, drawn from the world's generator, over the lobby.
    void CreateOfferWindow(const std::vector<std::string>& offers, bool secondPackForced);

    // Groups of three digits split by a space: 1234567 gives "1 234 567", -1234 "-1 234".
    [[nodiscard]] static std::string FormatInt(int count);

private:
    void Initialize();
    platform::Routine ScrollTo(platform::Ref<UI_Shop_Container> target);

    // Run on the lobby, outliving this window's page: they hold no window.
    static platform::Routine ShowSpecialOfferButton(platform::Ref<UI_SpecialOfferButton> button);
    static platform::Routine ShowHeroOfferButton(platform::Ref<UI_HeroOfferButton> button);
    static platform::Routine ShowLaunchOffer(platform::Ref<UIShopWindow> self);

    bool _initialized = false;
    platform::RoutineHandle scroll_, specialButton_, heroButton_;
    platform::Ref<UI_SpecialOfferButton> _uiSpecialOfferButton;
    platform::Ref<UI_HeroOfferButton> _uiHeroOfferButton;
};

}  // namespace UI::Shop
