#include "content/templates/weapon_page.h"

#include <string>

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

constexpr float kSheetWidth = 880;
constexpr float kSheetHeight = 460;

platform::RectTransform& Rect(platform::RectTransform& parent, const std::string& name, platform::Vector2 at,
                              platform::Vector2 size) {
    return platform::ui::CreateRect(name, parent, at, size);
}

platform::Image& ImageOn(platform::RectTransform& rect) { return *rect.gameObject().AddComponent<platform::Image>(); }

platform::Text& Label(platform::RectTransform& parent, const std::string& name, platform::Vector2 at) {
    return *Rect(parent, name, at, {600, 60}).gameObject().AddComponent<platform::Text>();
}

// Two rows of four cards.
void BuildSheet(platform::GameObject& root) {
    auto& rect = *root.AddComponent<platform::RectTransform>();
    rect.SetSizeDelta({kSheetWidth, kSheetHeight});
    auto* grid = root.AddComponent<platform::GridLayoutGroup>();
    grid->cellSize = {200, 200};
    grid->spacing = {20, 20};
    grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
}

void BuildCard(platform::GameObject& root) {
    auto& rect = *root.AddComponent<platform::RectTransform>();
    rect.SetSizeDelta({200, 200});
    ImageOn(rect);
    auto* button = root.AddComponent<platform::Button>();
    auto* card = root.AddComponent<UIChangeWeapon>();
    card->btn = button;
    card->spriteIcon = &ImageOn(Rect(rect, "Icon", {}, {160, 160}));
    card->lockImage = &Rect(rect, "Lock", {}, {80, 80}).gameObject();
    ImageOn(*card->lockImage->GetComponent<platform::RectTransform>());
    card->comingSoon = &Rect(rect, "ComingSoon", {}, {180, 60}).gameObject();
    card->comingSoon->AddComponent<platform::Text>()->SetText("?");
    card->comingSoon->SetActive(false);
    platform::Image& frame = ImageOn(Rect(rect, "Selection", {}, {210, 210}));
    frame.SetAlpha(0);
    card->selection = &frame;
    platform::RectTransform& check = Rect(rect, "Check", {70, 70}, {50, 50});
    ImageOn(check);
    check.transform().SetLocalScale({0, 0, 0});
    card->checkIcon = &check.transform();
}

platform::Button& Arrow(platform::RectTransform& parent, const std::string& name, float x, UIWeaponDrawer& page,
                        void (UIWeaponDrawer::*turn)()) {
    platform::RectTransform& rect = Rect(parent, name, {x, -250}, {100, 140});
    ImageOn(rect);
    auto* button = rect.gameObject().AddComponent<platform::Button>();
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
    page->page = world.templates().Find(kWeaponPageSheetTemplate);
    page->spawnButton = world.templates().Find(kWeaponCardTemplate);

    platform::RectTransform& header = Rect(rect, "Header", {0, 480}, {940, 420});
    page->background = &ImageOn(header);
    page->icon = &ImageOn(Rect(header, "Icon", {-300, 40}, {240, 240}));
    page->weaponName = &Label(header, "Name", {120, 110});
    page->weaponDesc = &Label(header, "Description", {120, 0});

    platform::RectTransform& view = Rect(rect, "View", {0, -250}, {kSheetWidth, kSheetHeight});
    view.gameObject().AddComponent<platform::RectMask2D>();
    page->pageHolder = &Rect(view, "Strip", {}, {kSheetWidth, kSheetHeight});
    page->leftBtn = &Arrow(rect, "Left", -470, *page, &UIWeaponDrawer::PrevPage).transform();
    page->rightBtn = &Arrow(rect, "Right", 470, *page, &UIWeaponDrawer::NextPage).transform();

    platform::RectTransform& offer = Rect(rect, "RandomWeapon", {0, -620}, {420, 140});
    ImageOn(offer);
    auto* button = offer.gameObject().AddComponent<platform::Button>();
    auto* ad = offer.gameObject().AddComponent<SuperWeapons::WeaponsAd>();
    ad->randomWeaponButton = button;
    ad->drawer = page;
    ad->rewardedButton.button = button;
    ad->rewardedButton.rewardedIcon = &ImageOn(Rect(offer, "AdIcon", {-160, 0}, {60, 60}));
    ad->rewardedButton.ticketIcon = &ImageOn(Rect(offer, "TicketIcon", {-160, 0}, {60, 60}));
    Label(offer, "Text", {40, 0}).SetText("?");
    const platform::Ref<SuperWeapons::WeaponsAd> adRef(ad);
    button->onClick.AddListener(ad, [adRef] {
        if (auto* a = adRef.get()) a->AddWeapon();
    });
}

}  // namespace

void RegisterWeaponPage(platform::World& world) {
    world.templates().Register(kWeaponPageSheetTemplate, BuildSheet);
    world.templates().Register(kWeaponCardTemplate, BuildCard);
    world.templates().Register(kWeaponPageTemplate, BuildPage);
}

}  // namespace content
