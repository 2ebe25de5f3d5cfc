/*
 * Builds the whole shop page from code: a masked, scrolling column of containers for the pack,
 * VIP, ad removal, heroes, tickets, coins and gems, with the pop-ups laid beside it.
 * RegisterShopWindow files the builders as templates, and BuildShopWindow assembles the page,
 * passing each container to UIShopWindow. Small helpers do the repeated work: Container makes a
 * titled panel, Row fills it with lots, and ButtonOn returns both button and caption. Prices,
 * amounts and counters start empty and are reached through the pointers stored in the components.
 */
#include "content/scenes/shop_window.h"

#include <string>

#include "content/palette.h"
#include "content/scenes/launch_offers.h"
#include "content/scenes/offer_preview.h"
#include "shop/preview/ui_shop_offer_preview_window.h"
#include "content/scenes/shop_pack.h"
#include "content/scenes/vip_detail_window.h"
#include "content/ui_look.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "shop/window/ui_shop_containers.h"
#include "shop/window/ui_shop_get_reward_window.h"
#include "shop/window/ui_shop_heroes_container.h"
#include "shop/window/ui_shop_no_ads_container.h"
#include "shop/window/ui_shop_premium_pack_container.h"
#include "shop/window/ui_shop_purchase_item.h"
#include "shop/window/ui_shop_vip_subscription_container.h"
#include "shop/window/ui_shop_vip_subscription_detail_window.h"
#include "shop/window/ui_shop_window.h"

namespace content {

namespace {

using platform::RectTransform;
using platform::Vector2;
using UI::Shop::UI_Shop_PurchaseItem;

// Between the counters at the top and the tab bar at the bottom.
constexpr Vector2 kViewport{1040, 1280};
// Moved 90 down from the centre, the 1280 high view covers y from 550 to -730.
constexpr float kViewportY = -90;
constexpr Vector2 kItem{240, 330};
// Centre to centre distance of lots in a row: 240 of lot and 20 of gap.
constexpr float kRowStep = 260;
// Above the level canvas (10) with the counters and the tab bar.
constexpr int kPopupSorting = 30;

// Shortens platform::ui::CreateRect for this file, with the parent first as in the other helpers
// here.
RectTransform& Rect(RectTransform& parent, const std::string& name, Vector2 at, Vector2 size) {
    return platform::ui::CreateRect(name, parent, at, size);
}

// Hung from the top edge of its parent, `top` below it.
RectTransform& TopRect(RectTransform& parent, const std::string& name, float top, Vector2 size) {
    RectTransform& rect = Rect(parent, name, {}, size);
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, -top});
    return rect;
}

// Differs from look::ButtonOn in that it can hand back the caption through `label`, which buttons
// with a price on them need. A caller that passes nothing simply gets the button.
platform::Button& ButtonOn(RectTransform& parent, const std::string& name, const std::string& caption, Vector2 at,
                           Vector2 size, const platform::Color& role, platform::Text** label = nullptr) {
    RectTransform& rect = Rect(parent, name, at, size);
    rect.gameObject().AddComponent<platform::Image>();
    auto* button = rect.gameObject().AddComponent<platform::Button>();
    platform::Text& text = look::Write(rect, "Caption", caption, {}, {size.x - 8, size.y - 8});
    // Painting comes after the image and the caption have been created, so the role is applied to
    // a complete button.
    look::Paint(*button, role);
    if (label) *label = &text;
    return *button;
}

// A lot: its amount, an icon, the price on the buy button and a lock over the icon.
UI_Shop_PurchaseItem& Item(RectTransform& row, const std::string& name, float x) {
    RectTransform& rect = Rect(row, name, {x, 0}, kItem);
    look::Fill(rect, Palette::panel);
    auto* item = rect.gameObject().AddComponent<UI_Shop_PurchaseItem>();
    item->_amountText = &look::Write(rect, "Amount", "", {0, 120}, {230, 70});
    RectTransform& icon = Rect(rect, "Icon", {0, 20}, {110, 110});
    item->_iconImage = &look::Fill(icon, Palette::icon);
    item->_iconImage->raycastTarget = false;
    // The lock has the icon's centre and height and is created after it, so it covers the icon
    // when active. The Buy button lies lower and stays visible.
    RectTransform& locked = Rect(rect, "Locked", {0, 20}, {230, 110});
    look::Fill(locked, Palette::disabled).raycastTarget = false;
    look::Write(locked, "Text", "Need gems", {}, {230, 110});
    item->_locked = &locked.gameObject();
    locked.gameObject().SetActive(false);
    platform::Text* price = nullptr;
    // ButtonOn writes the caption's address into `price` during this call, so the pointer can be
    // read only after it.
    item->_button = &ButtonOn(rect, "Buy", "", {0, -100}, {224, 100}, Palette::primaryButton, &price);
    item->_priceText = price;
    return *item;
}

// Two of these side by side with 40 between them take 920 of the 1040 wide page.
constexpr Vector2 kHeroItem{440, 460};

// A hero: picture, name, the old price on sale, the price on Buy, and the
// mark that replaces Buy once the hero is owned.
UI::Shop::UI_Shop_HeroItem& HeroItemOn(RectTransform& rect) {
    look::Fill(rect, Palette::panel);
    auto* item = rect.gameObject().AddComponent<UI::Shop::UI_Shop_HeroItem>();
    RectTransform& icon = Rect(rect, "Icon", {0, 110}, {180, 180});
    item->_heroIcon = &look::Fill(icon, Palette::icon);
    item->_heroIcon->raycastTarget = false;
    item->_nameText = &look::Label(rect, "Name", "", {0, -30}, {420, 70});
    RectTransform& sale = Rect(rect, "Sale", {0, -95}, {420, 56});
    item->_saleText = &look::Label(sale, "OldPrice", "", {}, {420, 56});
    item->_saleObject = &sale.gameObject();
    sale.gameObject().SetActive(false);
    platform::Text* price = nullptr;
    // Buy and the Owned mark have the same place and size. The mark starts inactive, so an item is
    // on sale until told otherwise.
    item->_purchaseButton = &ButtonOn(rect, "Buy", "", {0, -170}, {300, 100}, Palette::primaryButton, &price);
    item->_costText = price;
    RectTransform& owned = Rect(rect, "Purchased", {0, -170}, {300, 100});
    look::Label(owned, "Text", "Owned", {}, {300, 100});
    item->_purchasedObject = &owned.gameObject();
    owned.gameObject().SetActive(false);
    return *item;
}

// Places an authored hero item in a row; BuildHeroItem makes the same item on a template root, and
// both share HeroItemOn so they can't drift apart.
UI::Shop::UI_Shop_HeroItem& HeroItem(RectTransform& row, const std::string& name, float x) {
    return HeroItemOn(Rect(row, name, {x, 0}, kHeroItem));
}

// More heroes than the authored items: the container places copies of this one.
void BuildHeroItem(platform::GameObject& root) {
    // A template root comes without a rect, so it is added and sized first; HeroItemOn expects a
    // rect of kHeroItem's size.
    auto& rect = *root.AddComponent<RectTransform>();
    rect.SetSizeDelta(kHeroItem);
    (void)HeroItemOn(rect);
}

// Lays `count` lots around the row's centre. The first is at -260 * (count - 1) / 2: four lots
// stand at -390, -130, 130 and 390, three at -260, 0 and 260. Four lots span 1020, so a fifth
// would not fit the 1040 wide page. A count of zero gives an empty list.
UI::Shop::Items Row(RectTransform& container, const std::string& itemName, float top, int count) {
    RectTransform& row = TopRect(container, itemName + "Row", top, {kViewport.x, kItem.y});
    UI::Shop::Items items;
    const float left = -kRowStep * static_cast<float>(count - 1) / 2;
    for (int i = 0; i < count; ++i)
        items.emplace_back(&Item(row, itemName + " " + std::to_string(i), left + kRowStep * static_cast<float>(i)));
    return items;
}

// Makes a titled panel and adds the component C to it. C has to have a _counterText member, since
// the counter label is stored there for each kind of container.
template <class C>
C& Container(RectTransform& content, const std::string& name, const std::string& title, float top, float height) {
    RectTransform& rect = TopRect(content, name, top, {kViewport.x, height});
    look::Fill(rect, Palette::panelInset);
    auto* container = rect.gameObject().AddComponent<C>();
    // Title and counter are set 60 under the top edge whatever the height: y is 350 in a panel of
    // 820 and 80 in one of 280. The title box ends at x = 100 and the counter's begins at 190.
    look::Write(rect, "Title", title, {-200, height / 2 - 60}, {600, 90}, look::kTitleSize);
    container->_counterText = &look::Write(rect, "Counter", "", {340, height / 2 - 60}, {300, 90});
    return *container;
}

// Builds the pop-up for a single reward, hidden, and stores it in the window. It is a child of the
// shop's root and not of the scrolled content, so neither the mask nor the scrolling affects it.
void BuildRewardWindow(RectTransform& root, UI::Shop::UIShopWindow& window) {
    RectTransform& rect = Rect(root, "GetRewardWindow", {0, 0}, look::kReference);
    // Over the counters and the tab bar: the pop-up takes every tap until Continue.
    auto* canvas = rect.gameObject().AddComponent<platform::Canvas>();
    // Its own sorting order puts it above the page it belongs to; with the inherited order the
    // counters and the tab bar could cover it.
    canvas->overrideSorting = true;
    canvas->sortingOrder = kPopupSorting;
    rect.gameObject().AddComponent<platform::GraphicRaycaster>();
    look::Fill(rect, Palette::shade);
    RectTransform& body = Rect(rect, "Body", {0, 60}, {760, 640});
    look::Fill(body, Palette::panel);
    auto* popup = rect.gameObject().AddComponent<UI::Shop::UI_Shop_GetRewardWindow>();
    look::Write(body, "Title", "You got", {0, 230}, {700, 90}, look::kTitleSize);
    RectTransform& icon = Rect(body, "Icon", {0, 60}, {170, 170});
    popup->_iconImage = &look::Fill(icon, Palette::icon);
    popup->_amountText = &look::Write(body, "Count", "", {0, -90}, {700, 110}, 80);
    popup->_continueButton = &ButtonOn(body, "Continue", "Continue", {0, -230}, {420, 120}, Palette::primaryButton);
    rect.gameObject().SetActive(false);
    window._getRewardWindow = popup;
}

// Assembles the page on an empty template root. The order matters in places: the content must
// exist before the containers, and the pack container before the preview window is attached to it
// at the end.
void BuildShopWindow(platform::GameObject& root) {
    auto& rect = *root.AddComponent<RectTransform>();
    rect.SetSizeDelta(look::kReference);
    auto* window = root.AddComponent<UI::Shop::UIShopWindow>();

    RectTransform& viewport = Rect(rect, "Viewport", {0, kViewportY}, kViewport);
    look::Fill(viewport, Palette::panel);
    // Cuts off whatever part of the taller content lies outside the view.
    viewport.gameObject().AddComponent<platform::RectMask2D>();
    auto* scroll = viewport.gameObject().AddComponent<platform::ScrollRect>();
    scroll->horizontal = false;
    scroll->viewport = &viewport;

    // Heights of the containers and the gap between them. A container's inner rows have to fit: in
    // the coins panel of 820 the second row starts at 460 and ends at 790.
    constexpr float kPack = 560, kVip = 280, kNoAds = 280, kHeroes = 600, kSkipits = 460, kGold = 820, kGems = 820, kGap = 24;
    // The starting height counts pack, tickets, coins and gems with three gaps: 560 + 460 + 820 +
    // 820 + 72 = 2732. VIP, ad removal and heroes are not in this sum.
    RectTransform& content =
        TopRect(viewport, "Content", 0, {kViewport.x, kPack + kSkipits + kGold + kGems + 3 * kGap});
    scroll->content = &content;
    window->content = &content;

    window->_premiumPackContainer = &BuildPremiumPackContainer(content, 0, kPack);

    // The VIP subscription: shown in the shop sets that have a VIP chest.
    auto& vip = Container<UI::Shop::UI_Shop_VIPSubsriptionContainer>(content, "VIPContainer", "VIP", 0, kVip);
    RectTransform& vipRect = *vip.gameObject().GetComponent<RectTransform>();
    look::Label(vipRect, "Text", "A VIP chest every day", {-170, -30}, {620, 90});
    vip._mainButton = &ButtonOn(vipRect, "VIPDetailsButton", "Details", {340, -30}, {300, 120}, Palette::primaryButton);
    // Built on the page's root, so the detail window is not clipped by the viewport or moved by
    // scrolling.
    vip._detailWindow = &BuildVipDetailWindow(rect);
    window->_vipSubsriptionContainer = &vip;

    // Ad removal and the heroes; the window stacks the containers it shows.
    auto& noAds = Container<UI::Shop::UI_Shop_NoAdsContainer>(content, "NoAdsContainer", "No ads", 0, kNoAds);
    RectTransform& noAdsRect = *noAds.gameObject().GetComponent<RectTransform>();
    look::Label(noAdsRect, "Text", "Play without ads for good", {-170, -30}, {620, 90});
    // Receives the Buy caption from ButtonOn, so that the price can be written to it later.
    platform::Text* noAdsPrice = nullptr;
    noAds._mainButton = &ButtonOn(noAdsRect, "NoAdsBuyButton", "", {340, -30}, {300, 120}, Palette::primaryButton,
                                  &noAdsPrice);
    noAds._costText = noAdsPrice;
    window->_noAdsContainer = &noAds;

    auto& heroes = Container<UI::Shop::UI_Shop_HeroesContainer>(content, "HeroesContainer", "Heroes", 0, kHeroes);
    // The row hangs 110 under the container's top to clear the title, and ends at 570 of 600.
    RectTransform& heroRow = TopRect(*heroes.gameObject().GetComponent<RectTransform>(), "HeroItemRow", 110,
                                     {kViewport.x, kHeroItem.y});
    // Each item is half its width plus 20 from the centre, at -240 and 240, which leaves 40
    // between them.
    heroes._heroesItems.emplace_back(&HeroItem(heroRow, "HeroItem 0", -kHeroItem.x / 2 - 20));
    heroes._heroesItems.emplace_back(&HeroItem(heroRow, "HeroItem 1", kHeroItem.x / 2 + 20));
    window->_heroesContainer = &heroes;

    auto& skipits = Container<UI::Shop::UI_Shop_SkipitsContainer>(content, "SkipitsContainer", "Tickets",
                                                                  kPack + kGap, kSkipits);
    // Three lots from 110 to 440, inside the container's 460.
    skipits._skipitsItems = Row(*skipits.gameObject().GetComponent<RectTransform>(), "SkipitItem", 110, 3);
    window->_skipitsContainer = &skipits;

    auto& gold = Container<UI::Shop::UI_Shop_GoldContainer>(content, "GoldContainer", "Coins",
                                                            kPack + kSkipits + 2 * kGap, kGold);
    RectTransform& goldRect = *gold.gameObject().GetComponent<RectTransform>();
    // Two separate lists share the panel, four lots above and three below. The second row starts
    // at 460, 20 under the end of the first at 440. The gems panel uses the same two offsets.
    gold._goldItems = Row(goldRect, "GoldItem", 110, 4);
    gold._goldByGemsItems = Row(goldRect, "GoldByGemsItem", 460, 3);
    window->_goldContainer = &gold;

    auto& gems = Container<UI::Shop::UI_Shop_GemsContainer>(content, "GemsContainer", "Gems",
                                                            kPack + kSkipits + kGold + 3 * kGap, kGems);
    RectTransform& gemsRect = *gems.gameObject().GetComponent<RectTransform>();
    gems._gemsItems = Row(gemsRect, "GemsItem", 110, 4);
    // Chest lots are kept by the gems container, in a list apart from the gem lots.
    gems._chestItems = Row(gemsRect, "ChestItem", 460, 3);
    window->_gemsContainer = &gems;

    BuildRewardWindow(rect, *window);
    // Reads the pack container set earlier in this method, so it can't move above that assignment.
    // Like the other pop-ups, the preview is a child of the root and so free of the viewport's
    // mask.
    window->_premiumPackContainer->_offerPreviewWindow = &BuildOfferPreviewWindow(rect);
    window->_uiLaunchOffers = LaunchOfferPositions();
}

}  // namespace

// The one call needed for the page: besides the window and the spare hero item it registers the
// congrats window, the launch offers and the video frames that the shop's parts use. Call it
// before a shop window is created from its template.
void RegisterShopWindow(platform::World& world) {
    world.templates().Register(UI::Shop::UIShopWindow::kTemplate, BuildShopWindow);
    world.templates().Register(UI::Shop::UI_Shop_HeroItem::kTemplate, BuildHeroItem);
    RegisterCongratsWindow(world);
    RegisterLaunchOffers(world);
    RegisterOfferVideoFrames(world);
}

}  // namespace content
