/*
 * Registers the templates of the lobby's weapon page: the page itself, a sheet that lays cards out
 * in a grid, and a single card. BuildPage creates the header, the masked strip, the arrows and the
 * offer, and stores them in a UIWeaponDrawer along with the sheet and card templates, which it
 * finds by name. Presses flow back through listeners: the arrows call the drawer's page-turning
 * methods, and the offer calls WeaponsAd::AddWeapon.
 */
#include "content/templates/weapon_page.h"

#include <string>

#include "content/palette.h"
#include "content/ui_look.h"
#include "framework/config/design_colors_mapper.h"
#include "lobby/ui/ui_weapon_drawer.h"
#include "lobby/ui/weapons_ad.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {

namespace {

using Keldrath_Game::SuperWeapons::UIChangeWeapon;
using Keldrath_Game::SuperWeapons::UIWeaponDrawer;

// Sized for the grid in BuildSheet: four cards of 200 with three gaps of 20 take 860 of the 880
// width, and two rows with one gap take 420 of the 460 height. The masked view and its strip use
// the same size, so changing the card size or spacing means changing these too.
constexpr float kSheetWidth = 880;
constexpr float kSheetHeight = 460;
// The sheet's middle: under the header, with room below for the random-weapon offer above the tab bar.
constexpr float kSheetY = -130;

platform::RectTransform& Rect(platform::RectTransform& parent, const std::string& name, platform::Vector2 at,
                              platform::Vector2 size) {
    return platform::ui::CreateRect(name, parent, at, size);
}

// Adds a new Image each time, so call it once per rect.
platform::Image& ImageOn(platform::RectTransform& rect) { return *rect.gameObject().AddComponent<platform::Image>(); }

// Readable on what it is written on, at the screens' smallest text size.
platform::Text& Label(platform::RectTransform& parent, const std::string& name, platform::Vector2 at,
                      platform::Vector2 size = {600, 60}) {
    platform::Text& label = content::look::Write(parent, name, "", at, size);
    // Name and description are both 600 wide and centred on x 140, so left alignment starts both
    // at -160, just right of the icon, whose edge is at -180.
    label.alignment = platform::TextAnchor::MiddleLeft;
    return label;
}

// Two rows of four cards.
void BuildSheet(platform::GameObject& root) {
    auto& rect = *root.AddComponent<platform::RectTransform>();
    rect.SetSizeDelta({kSheetWidth, kSheetHeight});
    auto* grid = root.AddComponent<platform::GridLayoutGroup>();
    grid->cellSize = {200, 200};
    grid->spacing = {20, 20};
    // Cards five to eight make the second row. A ninth would start a third, and three rows need
    // 640 units against the sheet's 460, so a sheet has room for eight at most.
    grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
}

// Children draw in the order they are made: icon, lock, caption, selection frame, check mark. The
// frame and the check therefore stay visible over the lock, and reordering these blocks changes
// what covers what.
void BuildCard(platform::GameObject& root) {
    auto& rect = *root.AddComponent<platform::RectTransform>();
    rect.SetSizeDelta({200, 200});
    content::look::Fill(rect, content::Palette::panelInset);
    auto* button = root.AddComponent<platform::Button>();
    auto* card = root.AddComponent<UIChangeWeapon>();
    card->btn = button;
    card->spriteIcon = &ImageOn(Rect(rect, "Icon", {}, {160, 160}));
    card->lockImage = &Rect(rect, "Lock", {}, {80, 80}).gameObject();
    ImageOn(*card->lockImage->GetComponent<platform::RectTransform>());
    platform::Text& soon = content::look::Write(rect, "ComingSoon", "?", {}, {180, 60});
    soon.color = content::Palette::textOnDark;  // over the card's dark locked look
    card->comingSoon = &soon.gameObject();
    card->comingSoon->SetActive(false);
    platform::Image& frame = ImageOn(Rect(rect, "Selection", {}, {210, 210}));
    // The frame is hidden by its alpha, not by switching the object off, so raising the alpha is
    // enough to show it. At 210 against the card's 200 it stands out by 5 units on each side.
    frame.SetAlpha(0);
    card->selection = &frame;
    platform::RectTransform& check = Rect(rect, "Check", {70, 70}, {50, 50});
    ImageOn(check);
    // A scale of zero hides the check while its object stays active; the card is given the
    // transform, through which it can be scaled up.
    check.transform().SetLocalScale({0, 0, 0});
    card->checkIcon = &check.transform();
}

// The method pointer decides both what a press does and which way the caption points: PrevPage
// gives "<", and any other method gives ">".
platform::Button& Arrow(platform::RectTransform& parent, const std::string& name, float x, UIWeaponDrawer& page,
                        void (UIWeaponDrawer::*turn)()) {
    platform::RectTransform& rect = Rect(parent, name, {x, kSheetY}, {100, 140});
    ImageOn(rect);
    auto* button = rect.gameObject().AddComponent<platform::Button>();
    content::look::Paint(*button, content::Palette::secondaryButton);
    content::look::Write(rect, "Caption", turn == &UIWeaponDrawer::PrevPage ? "<" : ">", {}, {100, 140},
                         content::look::kTitleSize);
    // The listener holds a Ref, not a plain pointer, and checks it on each press, so a press after
    // the page is gone does nothing.
    const platform::Ref<UIWeaponDrawer> ref(&page);
    button->onClick.AddListener(&page, [ref, turn] {
        if (auto* p = ref.get()) (p->*turn)();
    });
    return *button;
}

void BuildPage(platform::GameObject& root) {
    platform::World& world = root.world();
    auto& rect = *root.AddComponent<platform::RectTransform>();
    rect.SetSizeDelta({1000, 1500});
    auto* page = root.AddComponent<UIWeaponDrawer>();
    page->colorsMapper = DesignColorsMapper::Load();
    // Both lookups happen while the page is being built, so the sheet and card templates must be
    // registered by then.
    page->page = world.templates().Find(kWeaponPageSheetTemplate);
    page->spawnButton = world.templates().Find(kWeaponCardTemplate);

    platform::RectTransform& header = Rect(rect, "Header", {0, 480}, {940, 420});
    page->background = &ImageOn(header);
    page->icon = &ImageOn(Rect(header, "Icon", {-300, 40}, {240, 240}));
    // Light on the header, whose colour the weapon's design sets (always a dark one).
    page->weaponName = &Label(header, "Name", {140, 110});
    page->weaponName->color = content::Palette::textOnDark;
    page->weaponDesc = &Label(header, "Description", {140, -20}, {600, 180});
    page->weaponDesc->color = content::Palette::textOnDark;

    // The mask clips the strip to the size of one sheet, so sheets beside the current one stay out
    // of sight. The strip sits at the view's own centre, which means kSheetY is applied once, on
    // the view. The sheet area runs from 100 down to -360, below the header's lower edge at 270.
    platform::RectTransform& view = Rect(rect, "View", {0, kSheetY}, {kSheetWidth, kSheetHeight});
    view.gameObject().AddComponent<platform::RectMask2D>();
    page->pageHolder = &Rect(view, "Strip", {}, {kSheetWidth, kSheetHeight});
    page->leftBtn = &Arrow(rect, "Left", -470, *page, &UIWeaponDrawer::PrevPage).transform();
    page->rightBtn = &Arrow(rect, "Right", 470, *page, &UIWeaponDrawer::NextPage).transform();

    // The offer's top edge is at -470 + 70 = -400, 40 units below the sheet's lower edge at -360.
    platform::RectTransform& offer = Rect(rect, "RandomWeapon", {0, -470}, {420, 140});
    ImageOn(offer);
    auto* button = offer.gameObject().AddComponent<platform::Button>();
    content::look::Paint(*button, content::Palette::primaryButton);
    auto* ad = offer.gameObject().AddComponent<SuperWeapons::WeaponsAd>();
    ad->randomWeaponButton = button;
    ad->drawer = page;
    ad->rewardedButton.button = button;
    // The two icons share one spot, so if both are active the ticket, made second, covers the ad
    // icon.
    ad->rewardedButton.rewardedIcon = &ImageOn(Rect(offer, "AdIcon", {-160, 0}, {60, 60}));
    ad->rewardedButton.ticketIcon = &ImageOn(Rect(offer, "TicketIcon", {-160, 0}, {60, 60}));
    content::look::Write(offer, "Text", "?", {40, 0}, {300, 100});
    const platform::Ref<SuperWeapons::WeaponsAd> adRef(ad);
    button->onClick.AddListener(ad, [adRef] {
        if (auto* a = adRef.get()) a->AddWeapon();
    });
}

}  // namespace

void RegisterWeaponPage(platform::World& world) {
    // The sheet and the card go in ahead of the page that looks them up by name.
    world.templates().Register(kWeaponPageSheetTemplate, BuildSheet);
    world.templates().Register(kWeaponCardTemplate, BuildCard);
    world.templates().Register(kWeaponPageTemplate, BuildPage);
}

}  // namespace content
