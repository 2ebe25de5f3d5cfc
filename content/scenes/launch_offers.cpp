/*
 * Builds the templates of the offers shown at launch: a pack, a chest, a hero and two VIP
 * variants. All but the hero's start from BuildShell, which makes the shade, body, title, reward
 * grid and Buy button and stores them in the offer's fields. Each builder then adds its own parts
 * in the body it gets back. Much of this starts hidden, leaving the offer's component to bring it
 * in. RegisterLaunchOffers ties the builders to their names, and LaunchOfferPositions lists the
 * same names in order.
 */
#include "content/scenes/launch_offers.h"

#include <tuple>

#include "content/palette.h"
#include "content/scenes/offer_preview.h"
#include "shop/preview/ui_shop_offer_preview_window.h"
#include "content/scenes/shop_pack.h"
#include "content/ui_look.h"
#include "framework/popups/window_animations.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "shop/offers/ui_launch_offer.h"
#include "shop/offers/ui_launch_offer_pack_chest.h"
#include "shop/offers/ui_launch_offer_vip_sub.h"
#include "shop/window/ui_shop_special_pack_item.h"

namespace content {

namespace {

using platform::RectTransform;
using platform::Vector2;

// These names are both the template keys and the entries of LaunchOfferPositions, so the two uses
// can't drift apart in spelling.
constexpr const char* kPackOffer = "LaunchOfferPack";
constexpr const char* kChestOffer = "LaunchOfferChest";
constexpr const char* kHeroOffer = "LaunchOfferHero";
constexpr const char* kVipOffer = "LaunchOfferVIP";
constexpr const char* kVipChestOffer = "LaunchOfferVIPChest";
// Over the lobby's screens; the level's counters and tab bar stay over it,
// and its side buttons hide while the offer holds the input.
constexpr int kOfferSorting = 30;
constexpr Vector2 kBody{1000, 1200};
// The centre lines of the top and bottom rows, measured from the body's centre: 600 - 70 = 530 and
// -600 + 120 = -480. A Buy button 150 high then spans -555 to -405, inside the body.
constexpr float kTop = kBody.y / 2 - 70;
constexpr float kBottom = -kBody.y / 2 + 120;

// What every offer of a pack's look has: the shade, the body scaling in,
// the title over its plate, Close, the reward grid and Buy with the old
// price above the price.
struct Shell {
    // Plain pointers into the tree being built, meant for use within the builder that called
    // BuildShell.
    RectTransform* body = nullptr;
    platform::Button* buy = nullptr;
};

// The root must already have its RectTransform, as it is used here without a check; each caller
// adds it first. The offer must sit on the same root.
Shell BuildShell(platform::GameObject& root, UI_LaunchOffer_PackUI& offer, const std::string& title,
                 Vector2 gridAt) {
    auto& rect = *root.GetComponent<RectTransform>();
    rect.SetSizeDelta(look::kReference);
    auto* canvas = root.AddComponent<platform::Canvas>();
    // Without the override a nested canvas follows its parent's order and the sorting value has no
    // effect.
    canvas->overrideSorting = true;
    canvas->sortingOrder = kOfferSorting;
    // A nested canvas needs its own raycaster for its buttons to receive taps.
    root.AddComponent<platform::GraphicRaycaster>();
    platform::Image& shade = look::Fill(rect, Palette::shade);
    offer._lobbyData = Lobby::Lobby_LobbyDataSO::Get("LobbyData");

    // Between the counters and the tab bar.
    RectTransform& body = platform::ui::CreateRect("Body", rect, {0, 40}, kBody);
    look::Fill(body, Palette::panel);
    auto* animations = root.AddComponent<Keldrath_Game::WindowAnimations>();
    animations->background = &shade;
    // Taken from the same palette entry as the shade's colour, so a change there reaches the
    // animation too.
    animations->alpha = Palette::shade.a;
    animations->window = &body.transform();
    offer._windowAnimations = animations;
    offer._closeButton = &look::ButtonOn(body, "LaunchOfferClose", "Close", {390, kTop}, {180, 100},
                                         Palette::secondaryButton);

    // Moved left to make room for Close: the header ends at x = -90 + 380 = 290 and Close begins
    // at 390 - 90 = 300.
    RectTransform& header = platform::ui::CreateRect("Header", body, {-90, kTop}, {760, 120});
    offer._titleBackImage = &look::Fill(header, Palette::panelInset);
    offer._titleText = &look::Label(header, "Title", title, {}, {740, 100}, look::kTitleSize);
    offer._header = &header.gameObject();
    header.gameObject().SetActive(false);

    UI::Shop::UI_Shop_RewardsGridContainer& grid = BuildPackGrid(body, "Rewards", gridAt, {960, 392});
    offer._rewardsGridContainer = &grid;
    offer._rewardsGrid = &grid.gameObject();

    platform::Button& buy = look::ButtonOn(body, "PackBuyButton", "", {0, kBottom}, {420, 150}, Palette::primaryButton);
    offer._purchaseButton = &buy;
    // The button's caption serves as the price. It is fetched before the old price is added, while
    // it is the only text there, and then shifted down to make room above.
    platform::Text& cost = *buy.gameObject().GetComponentInChildren<platform::Text>(true);
    cost.GetComponent<RectTransform>()->SetSizeDelta({400, 70});
    cost.GetComponent<RectTransform>()->SetAnchoredPosition({0, -22});
    offer._costText = &cost;
    RectTransform& sale = platform::ui::CreateRect("Sale", *buy.GetComponent<RectTransform>(), {0, 38}, {400, 60});
    offer._saleObject = &sale.gameObject();
    offer._saleText = &look::Label(sale, "OldPrice", "", {}, {400, 60});
    look::KeepReadable(buy, *offer._saleText);
    offer._purchaseButtonObject = &buy.gameObject();
    // Hidden like the header, so a new offer starts with neither its title nor its Buy button in
    // view.
    buy.gameObject().SetActive(false);
    return {&body, &buy};
}

// The art panel the reveal shows before the grid; its picture gives way to
// the laser tower's video.
void BuildArt(UI_LaunchOffer_PackUI& offer, RectTransform& body, const std::string& caption, float y, float height) {
    // The caption is a child of the picture, so hiding the picture takes the words with it and
    // leaves the art panel itself in place for other content.
    RectTransform& art = platform::ui::CreateRect("MainArt", body, {0, y}, {900, height});
    RectTransform& picture = platform::ui::CreateRect("BackArt", art, {}, {900, height});
    offer._backArtImage = &look::Fill(picture, Palette::panelInset);
    offer._backArtImage->raycastTarget = false;
    look::Label(picture, "Caption", caption, {}, {880, 120}, look::kTitleSize);
    offer._mainArt = &art.gameObject();
    art.gameObject().SetActive(false);
}

void BuildPackOffer(platform::GameObject& root) {
    root.AddComponent<RectTransform>();
    auto* offer = root.AddComponent<UI_LaunchOffer_PackUI>();
    const Shell shell = BuildShell(root, *offer, "", {0, -190});
    BuildArt(*offer, *shell.body, "Special offer", 280, 300);
    // The preview has the art's exact position and size, so the two share one spot. That spot
    // spans y 130 to 430, and the grid below ends at -190 + 196 = 6, clear of it.
    offer->_offerPreviewWindow = &BuildInPlacePreview(*shell.body, {0, 280}, {900, 300});
    offer->_rewardsGrid->SetActive(false);
}

// The pack as a chest: its slots burst out of the middle over a ray, and
// the purchase is celebrated on the offer itself.
void BuildChestOffer(platform::GameObject& root) {
    root.AddComponent<RectTransform>();
    auto* offer = root.AddComponent<UI::Shop::UI_LaunchOffer_PackChest>();
    const Shell shell = BuildShell(root, *offer, "", {0, 60});
    RectTransform& body = *shell.body;
    platform::GameObject& ray = look::Mark(body, "ChestRay", {0, 60}, {620, 620}, Palette::chestMark);
    // The ray is made after the shell's parts and would cover them. Index 1 puts it behind the
    // header, the grid and Buy, so the rewards are drawn over it.
    ray.transform().SetSiblingIndex(1);
    ray.SetActive(false);
    offer->_chestRay = &ray;
    // The grid fades in with the burst; it lays the slots out until then.
    RectTransform& grid = *offer->_rewardsGrid->GetComponent<RectTransform>();
    offer->_canvasGroup = grid.gameObject().AddComponent<platform::CanvasGroup>();
    offer->_canvasGroup->alpha = 0;
    offer->_gridLayoutGroup = grid.GetComponent<platform::GridLayoutGroup>();
    platform::GameObject& confetti = look::Mark(body, "Confetti", {0, kTop - 110}, {900, 24}, Palette::icon);
    confetti.SetActive(false);
    offer->_confettiParticles = &confetti;
    // Each tuple carries the address of the offer's field, through which the loop stores the new
    // button. Both buttons stand where Buy does and start hidden, so only one of the three should
    // be shown at a time.
    for (auto [name, caption, button] : {std::tuple{"OpenNow", "Open now", &offer->_openNowButton},
                                         std::tuple{"Continue", "Continue", &offer->_continueButton}}) {
        platform::Button& b = look::ButtonOn(body, name, caption, {0, kBottom}, {460, 150}, Palette::primaryButton);
        b.gameObject().SetActive(false);
        *button = &b;
    }
}

// The VIP chest's contents with the month's price, the terms and their links.
template <class Offer>
void BuildVipOffer(platform::GameObject& root) {
    // Offer has to derive from UI_LaunchOffer_PackUI, which BuildShell and BuildArt take, and also
    // have the ray, terms and policy fields set below.
    root.AddComponent<RectTransform>();
    auto* offer = root.AddComponent<Offer>();
    const Shell shell = BuildShell(root, *offer, "VIP subscription", {0, 130});
    RectTransform& body = *shell.body;
    BuildArt(*offer, body, "Every day, a VIP chest", 350, 150);
    offer->_rewardsGrid->SetActive(false);
    platform::GameObject& ray = look::Mark(body, "ChestRay", {0, 130}, {960, 220}, Palette::panelInset);
    ray.transform().SetSiblingIndex(1);
    ray.SetActive(false);
    offer->_chestRay = &ray;
    offer->_termsText = &look::Write(body, "TermsText", "", {0, -150}, {940, 240});
    // The two links sit side by side, from -440 to -60 and from 60 to 440. Their row spans y -390
    // to -290, between the terms, which end at -270, and Buy, whose top is at -405.
    offer->_termsButton =
        &look::ButtonOn(body, "TermsButton", "Terms", {-250, -340}, {380, 100}, Palette::secondaryButton);
    offer->_policyButton =
        &look::ButtonOn(body, "PolicyButton", "Privacy", {250, -340}, {380, 100}, Palette::secondaryButton);
    // One price, no old one: the month's term.
    shell.buy->gameObject().name = "VIPBuyButton";
    UI_LaunchOffer_PackUI& pack = *offer;
    // Undoes the downward shift BuildShell gave the price. With the old price hidden, it belongs
    // in the middle of the button.
    pack._costText->GetComponent<RectTransform>()->SetAnchoredPosition({});
    pack._saleObject->SetActive(false);
}

// This template skips BuildShell: it has no canvas, body or buttons of its own, just the rect and
// the component.
void BuildHeroOffer(platform::GameObject& root) {
    root.AddComponent<RectTransform>();
    root.AddComponent<UI_LaunchOffer_Hero>();
}

}  // namespace

void RegisterLaunchOffers(platform::World& world) {
    world.templates().Register(kPackOffer, BuildPackOffer);
    world.templates().Register(kChestOffer, BuildChestOffer);
    world.templates().Register(kHeroOffer, BuildHeroOffer);
    // The two VIP templates are built alike and differ only in the component type that drives
    // them.
    world.templates().Register(kVipOffer, BuildVipOffer<UI_LaunchOffer_VIPSubUI>);
    world.templates().Register(kVipChestOffer, BuildVipOffer<UI_LaunchOffer_VIPSubChest>);
}

// Returns a new vector on each call. Nothing links it to the registrations above, so an offer that
// is added or removed has to be changed in both places.
std::vector<std::string> LaunchOfferPositions() { return {kPackOffer, kChestOffer, kHeroOffer, kVipOffer, kVipChestOffer}; }

}  // namespace content
