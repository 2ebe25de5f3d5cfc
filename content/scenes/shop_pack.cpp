/*
 * Builds the visuals of special packs: the reward grid, the shop page's pack block, and the
 * congrats window shown after a purchase. BuildPackGrid is the shared core; both the block and the
 * window call it, so a change to a slot shows in both. Each builder creates the rects, then stores
 * pointers to the changing parts in the UI::Shop component on them. Parts that depend on the pack
 * or on the window's progress start blank, inactive or transparent.
 */
#include "content/scenes/shop_pack.h"

#include <array>
#include <utility>

#include "content/palette.h"
#include "content/ui_look.h"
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
#include "shop/window/ui_shop_congrats_window.h"
#include "shop/window/ui_shop_premium_pack_container.h"
#include "shop/window/ui_shop_special_pack_item.h"

namespace content {

namespace {

using platform::RectTransform;
using platform::Vector2;
using UI::Shop::UI_Shop_RewardsGridContainer;
using RewardType = UI_Shop_RewardsGridContainer::RewardType;

// Five slots with their gaps take 5 * 150 + 4 * 12 = 798 and fit the congrats grid's 802; six take
// 960 and fit the pack block's 1000. The eight kinds together would need 1284, too wide for
// either.
constexpr Vector2 kSlot{150, 190};
constexpr float kSlotGap = 12;
// Above the lobby's counters and tab bar, with the shop's reward pop-up.
constexpr int kCongratsSorting = 31;

// The slots' kinds; the three without an amount carry their own caption.
constexpr std::array<std::pair<RewardType, const char*>, 8> kSlots{{
    {RewardType::NoAds, "No ads"},
    {RewardType::Gold, ""},
    {RewardType::Gems, ""},
    {RewardType::Unit, ""},
    {RewardType::LaserTower, "Laser tower"},
    {RewardType::NuclearBomb, "Super bomb"},
    {RewardType::Chest, ""},
    {RewardType::Skipits, ""},
}};

// Gives each slot object a name by its kind. The switch has no default, so a compiler can warn
// about a new kind, and the return after it covers values outside the cases.
const char* SlotName(RewardType type) {
    switch (type) {
        case RewardType::NoAds: return "NoAdsSlot";
        case RewardType::Gold: return "CoinsSlot";
        case RewardType::Gems: return "GemsSlot";
        case RewardType::Unit: return "ArcherSlot";
        case RewardType::LaserTower: return "LaserTowerSlot";
        case RewardType::NuclearBomb: return "SuperBombSlot";
        case RewardType::Chest: return "ChestSlot";
        case RewardType::Skipits: return "TicketsSlot";
    }
    return "Slot";
}

// Hangs a rect by its top centre, `top` units under the parent's top edge, so a later change of
// height leaves the top edge where it is.
RectTransform& TopRect(RectTransform& parent, const std::string& name, float top, Vector2 size) {
    RectTransform& rect = platform::ui::CreateRect(name, parent, {}, size);
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, -top});
    return rect;
}

}  // namespace

// Creates a slot for each entry of kSlots, in that order, which is also the order the layout group
// places them in. All of them start active; picking the ones a pack needs is left to the grid
// component.
UI_Shop_RewardsGridContainer& BuildPackGrid(RectTransform& parent, const std::string& name, Vector2 at, Vector2 size) {
    RectTransform& rect = platform::ui::CreateRect(name, parent, at, size);
    auto* layout = rect.gameObject().AddComponent<platform::GridLayoutGroup>();
    layout->cellSize = kSlot;
    layout->spacing = {kSlotGap, kSlotGap};
    layout->childAlignment = platform::TextAnchor::MiddleCenter;
    auto* grid = rect.gameObject().AddComponent<UI_Shop_RewardsGridContainer>();
    for (const auto& [type, caption] : kSlots) {
        RectTransform& slotRect = platform::ui::CreateRect(SlotName(type), rect, {}, kSlot);
        look::Fill(slotRect, Palette::panelInset).raycastTarget = false;
        auto* slot = slotRect.gameObject().AddComponent<UI::Shop::UI_Shop_SpecialPackItem>();
        RectTransform& icon = platform::ui::CreateRect("Icon", slotRect, {0, 30}, {90, 90});
        slot->_iconImage = &look::Fill(icon, Palette::icon);
        slot->_iconImage->raycastTarget = false;
        // The caption is fixed text for kinds without an amount and empty for the rest. The width
        // of 144 leaves 3 free on either side of the slot.
        slot->_rewardText = &look::Label(slotRect, "Amount", caption, {0, -55}, {kSlot.x - 6, 80});
        // The divider is centred in the gap to the right of the slot: 75 + 6 = 81 from the slot's
        // centre. It is a child of the slot, so it comes and goes with it.
        slot->_separateLine =
            &look::Mark(slotRect, "Line", {kSlot.x / 2 + kSlotGap / 2, 0}, {4, kSlot.y - 30}, Palette::textOnDark);
        // Slot and kind are stored as a pair, so the grid can find a slot by its kind without
        // relying on names or order.
        grid->_rewardsItems.push_back({slot, type});
    }
    return *grid;
}

// Positions follow from `height`, measured from the block's centre. At 560 the title sits at 220,
// 60 under the top edge, and the button at -180, 100 above the bottom edge.
UI::Shop::UI_Shop_PremiumPackContainer& BuildPremiumPackContainer(RectTransform& content, float top, float height) {
    RectTransform& rect = TopRect(content, "PremiumPackContainer", top, {1040, height});
    look::Fill(rect, Palette::panelInset);
    auto* pack = rect.gameObject().AddComponent<UI::Shop::UI_Shop_PremiumPackContainer>();
    pack->_titleText = &look::Label(rect, "Title", "", {0, height / 2 - 60}, {900, 90}, look::kTitleSize);
    pack->_rewardsGridContainer = &BuildPackGrid(rect, "Rewards", {0, 20}, {1000, kSlot.y});
    platform::Button& buy =
        look::ButtonOn(rect, "PackBuyButton", "", {0, -height / 2 + 100}, {420, 150}, Palette::primaryButton);
    pack->_mainButton = &buy;
    // Fetched before the old price is added under the same button, so the search meets the caption
    // made by look::ButtonOn and not the sale label. The caption is narrowed to 70 high to leave
    // room above it.
    platform::Text& cost = *buy.gameObject().GetComponentInChildren<platform::Text>(true);
    cost.GetComponent<RectTransform>()->SetSizeDelta({400, 70});
    pack->_costText = &cost;
    // The old price above the price, on the button: the price moves down beside it.
    RectTransform& buyRect = *buy.GetComponent<RectTransform>();
    RectTransform& sale = platform::ui::CreateRect("Sale", buyRect, {0, 38}, {400, 60});
    pack->_saleObject = &sale.gameObject();
    pack->_saleText = &look::Label(sale, "OldPrice", "", {}, {400, 60});
    look::KeepReadable(buy, *pack->_saleText);
    // Hidden until a sale is known; the label inside goes with its parent object.
    sale.gameObject().SetActive(false);
    return *pack;
}

namespace {

// Builds the window on an empty template root. Ray, header and both buttons start inactive and the
// rewards start at alpha 0, so a fresh copy shows just the shade and the bare panel until the
// component reveals the parts.
void BuildCongratsWindow(platform::GameObject& root) {
    auto& rect = *root.AddComponent<RectTransform>();
    rect.SetSizeDelta(look::kReference);
    auto* canvas = root.AddComponent<platform::Canvas>();
    // A canvas of its own with overridden sorting lifts the window out of its parent's order: 31
    // puts it over the shop's reward pop-up at 30. The raycaster below lets this canvas receive
    // taps.
    canvas->overrideSorting = true;
    canvas->sortingOrder = kCongratsSorting;
    root.AddComponent<platform::GraphicRaycaster>();
    // The shade takes every tap until the window closes.
    look::Fill(rect, Palette::shade);
    auto* window = root.AddComponent<UI::Shop::UI_Shop_CongratsWindow>();
    RectTransform& body = platform::ui::CreateRect("Body", rect, {0, 40}, {900, 1000});
    look::Fill(body, Palette::panel).raycastTarget = false;
    platform::GameObject& ray = look::Mark(body, "ChestRay", {0, 120}, {520, 520}, Palette::panelInset);
    ray.SetActive(false);
    window->_chestRay = &ray;
    platform::Text& header = look::Caption(body, "Header", "congratilations", {0, 420}, {820, 100}, look::kTitleSize);
    header.raycastTarget = false;
    header.gameObject().SetActive(false);
    window->_header = &header.gameObject();
    RectTransform& area = platform::ui::CreateRect("Rewards", body, {0, -60}, {802, 190});
    // The group sits on the area around the grid, so one alpha value fades all the slots together.
    window->_canvasGroup = area.gameObject().AddComponent<platform::CanvasGroup>();
    window->_canvasGroup->alpha = 0;
    UI_Shop_RewardsGridContainer& grid = BuildPackGrid(area, "Grid", {}, {802, 190});
    window->_rewardsGridContainer = &grid;
    // The layout group is the one BuildPackGrid put on the same object; the window gets it beside
    // the grid to work on the layout directly.
    window->_gridLayoutGroup = grid.GetComponent<platform::GridLayoutGroup>();
    // Open now and Continue have the same place and size, so at most one of them should be active
    // at a time.
    platform::Button& open =
        look::ButtonOn(body, "OpenNow", "Open now", {0, -390}, {460, 130}, Palette::primaryButton);
    open.gameObject().SetActive(false);
    window->_openNowButton = &open;
    platform::Button& next =
        look::ButtonOn(body, "Continue", "Continue", {0, -390}, {460, 130}, Palette::primaryButton);
    next.gameObject().SetActive(false);
    window->_continueButton = &next;
}

}  // namespace

// Stores the builder under the name the window class itself declares, so both sides use one
// constant.
void RegisterCongratsWindow(platform::World& world) {
    world.templates().Register(UI::Shop::UI_Shop_CongratsWindow::kTemplate, BuildCongratsWindow);
}

}  // namespace content
