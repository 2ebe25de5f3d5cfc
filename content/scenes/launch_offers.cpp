#include "content/scenes/launch_offers.h"

#include "content/palette.h"
#include "content/scenes/shop_pack.h"
#include "content/ui_look.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "shop/offers/ui_launch_offer.h"
#include "shop/window/ui_shop_special_pack_item.h"

namespace content {

namespace {

using platform::RectTransform;
using platform::Vector2;

constexpr const char* kPackOffer = "LaunchOfferPack";
constexpr const char* kHeroOffer = "LaunchOfferHero";
// Over the lobby's screens; the level's counters, tab bar and side buttons
// stay over it, so the grid sits below the missions button's height.
constexpr int kOfferSorting = 30;

void BuildPackOffer(platform::GameObject& root) {
    auto& rect = *root.AddComponent<RectTransform>();
    rect.SetSizeDelta(look::kReference);
    auto* canvas = root.AddComponent<platform::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kOfferSorting;
    root.AddComponent<platform::GraphicRaycaster>();
    look::Fill(rect, Palette::shade);
    auto* offer = root.AddComponent<UI_LaunchOffer_PackUI>();
    offer->_lobbyData = Lobby::Lobby_LobbyDataSO::Get("LobbyData");

    // Between the counters and the tab bar.
    RectTransform& body = platform::ui::CreateRect("Body", rect, {0, 40}, {1000, 1200});
    look::Fill(body, Palette::panel);
    offer->_closeButton = &look::ButtonOn(body, "Close", "Close", {390, 530}, {180, 100}, Palette::secondaryButton);

    RectTransform& header = platform::ui::CreateRect("Header", body, {-90, 530}, {760, 120});
    offer->_titleBackImage = &look::Fill(header, Palette::panelInset);
    offer->_titleText = &look::Label(header, "Title", "", {}, {740, 100}, look::kTitleSize);
    offer->_header = &header.gameObject();
    header.gameObject().SetActive(false);

    RectTransform& art = platform::ui::CreateRect("MainArt", body, {0, 280}, {900, 300});
    offer->_backArtImage = &look::Fill(art, Palette::panelInset);
    offer->_backArtImage->raycastTarget = false;
    look::Label(art, "Caption", "Special offer", {}, {880, 120}, look::kTitleSize);
    offer->_mainArt = &art.gameObject();
    art.gameObject().SetActive(false);

    UI::Shop::UI_Shop_RewardsGridContainer& grid = BuildPackGrid(body, "Rewards", {0, -190}, {960, 392});
    offer->_rewardsGridContainer = &grid;
    offer->_rewardsGrid = &grid.gameObject();
    grid.gameObject().SetActive(false);

    platform::Button& buy = look::ButtonOn(body, "PackBuyButton", "", {0, -480}, {420, 150}, Palette::primaryButton);
    offer->_purchaseButton = &buy;
    platform::Text& cost = *buy.gameObject().GetComponentInChildren<platform::Text>(true);
    cost.GetComponent<RectTransform>()->SetSizeDelta({400, 70});
    cost.GetComponent<RectTransform>()->SetAnchoredPosition({0, -22});
    offer->_costText = &cost;
    RectTransform& sale = platform::ui::CreateRect("Sale", *buy.GetComponent<RectTransform>(), {0, 38}, {400, 60});
    offer->_saleObject = &sale.gameObject();
    offer->_saleText = &look::Label(sale, "OldPrice", "", {}, {400, 60});
    look::KeepReadable(buy, *offer->_saleText);
    offer->_purchaseButtonObject = &buy.gameObject();
    buy.gameObject().SetActive(false);
}

void BuildHeroOffer(platform::GameObject& root) {
    root.AddComponent<RectTransform>();
    root.AddComponent<UI_LaunchOffer_Hero>();
}

}  // namespace

void RegisterLaunchOffers(platform::World& world) {
    world.templates().Register(kPackOffer, BuildPackOffer);
    world.templates().Register(kHeroOffer, BuildHeroOffer);
}

std::vector<std::string> LaunchOfferPositions() { return {kPackOffer, "", kHeroOffer, "", ""}; }

}  // namespace content
