/*
 * Builds the skins tab from code: a scene with its own camera and stage where a tower is shown,
 * and the page of controls laid over it. RegisterSkinsScreens puts the builders under their names,
 * and they run when a scene or template is asked for. BuildSkinsView and BuildSkinsWindow look
 * templates up while they build, so registration has to come first, or the hammers are left out
 * and the drawer gets no page or card. The builders wire components to each other and keep nothing
 * themselves; a click then goes from a button to the component that acts on it.
 */
#include "content/scenes/skins_screens.h"

#include <memory>
#include <string>

#include "content/palette.h"
#include "content/ui_look.h"
#include "lobby/skins/cut_out_controller.h"
#include "lobby/skins/hammer.h"
#include "lobby/skins/skin_view_disolver.h"
#include "lobby/skins/skin_view_manager.h"
#include "lobby/skins/skin_view_tower_pulser.h"
#include "lobby/skins/skins_ad.h"
#include "lobby/skins/skins_build.h"
#include "lobby/skins/skins_build_button.h"
#include "lobby/skins/skins_build_manager.h"
#include "lobby/skins/skins_camera_rotate.h"
#include "lobby/skins/skins_window.h"
#include "lobby/skins/ui_change_skin_button.h"
#include "lobby/skins/ui_skins_dawer.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_particle_emitter.h"

namespace content {

namespace {

using platform::RectTransform;
using namespace Keldrath_Game::UI::Skins;

// Far from the level, the hero viewer's stage and the card previews.
constexpr platform::Vector3 kStage{0, -3000, 0};
// Nine cards fill a page exactly: three across take 3 x 280 plus two gaps of 30, which is
// kGridWidth, and three down take 3 x 230 plus two gaps of 15, which is kGridHeight. A change to
// the card, the gaps or the grid size needs the others changed with it.
constexpr platform::Vector2 kCard{280, 230};
constexpr float kGridWidth = 900;
constexpr float kGridHeight = 720;
constexpr float kPanelHeight = 860;
constexpr platform::Color kGround = Hex(0x3A4A3A);
constexpr platform::Color kBuilt = Hex(0x3FA85A);

platform::GameObject& Box(platform::World& world, platform::Transform& parent, const std::string& name,
                          platform::Vector3 at, platform::Vector3 scale, const platform::Color& colour) {
    platform::GameObject& o = world.CreateObject(name, &parent);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalScale(scale);
    auto paint = std::make_shared<platform::Material>("Standard", name);
    paint->SetColor(colour);
    o.AddComponent<platform::MeshRenderer>()->SetSharedMaterial(paint);
    return o;
}

// A hammer: a handle and a head, grown from nothing when building starts.
void BuildHammer(platform::GameObject& root) {
    platform::World& world = root.world();
    Box(world, root.transform(), "Handle", {0, 0, 0}, {0.2f, 1.6f, 0.2f}, Hex(0x8A5A2B));
    Box(world, root.transform(), "Head", {0, 0.8f, 0}, {0.9f, 0.45f, 0.45f}, Hex(0x9AA3AD));
    root.AddComponent<SkinsView::Hammer>();
    // The zero goes on the root and not on the parts, which keep their proportions: one scale
    // change brings handle and head up together.
    root.transform().SetLocalScale(platform::Vector3::Zero());
}

void BuildSkinsView(platform::Scene& scene) {
    platform::World& world = scene.world();
    platform::GameObject& root = scene.CreateObject("SkinsView");
    // Inactive until the last line, so nothing under the root is live while references between the
    // components are still unset.
    root.SetActive(false);
    root.transform().SetPosition(kStage);
    auto* view = root.AddComponent<SkinsView::SkinViewManager>();
    view->towerHolder = &world.CreateObject("Towers", &root.transform()).transform();
    view->shadowReference = std::make_shared<platform::Material>("Standard", "Tower Ghost");
    view->shadowReference->SetColor(Hex(0x9FB4D8, 0.35f));
    view->disolveReference = std::make_shared<platform::Material>("Standard", "Tower Dissolve");
    // Half a unit thick and lowered by half of that, so the top face lies at the root's height,
    // where the towers' holder also has its origin.
    Box(world, root.transform(), "Ground", {0, -0.25f, 0}, {16, 0.5f, 16}, kGround);
    // The camera looks from the far side (its pivot turns half round when shown): the light with it.
    platform::GameObject& light = world.CreateObject("SkinsLight", &root.transform());
    light.transform().SetLocalEulerAngles({35, 160, 0});
    light.AddComponent<platform::Light>()->intensity = 1.1f;

    platform::GameObject& pivot = world.CreateObject("CameraPivot", &root.transform());
    // The camera hangs from the pivot at the root's origin, so turning the pivot carries it round
    // the stage at a fixed distance. From 7 up and 28 back, a tilt of 6 degrees lowers the line of
    // sight by about 2.9 over those 28, so it crosses the middle roughly 4 above the ground.
    auto* rotate = pivot.AddComponent<SkinsView::SkinsCameraRotate>();
    platform::GameObject& lens = world.CreateObject("SkinsCamera", &pivot.transform());
    lens.transform().SetLocalPosition({0, 7, -28});
    lens.transform().SetLocalEulerAngles({6, 0, 0});
    auto* camera = lens.AddComponent<platform::Camera>();
    // Drawn after cameras of lower depth; the solid clear then covers what they left on the
    // screen.
    camera->depth = 15;
    camera->clearFlags = platform::CameraClearFlags::SolidColor;
    camera->backgroundColor = Palette::panelInset;
    camera->fieldOfView = 45;
    rotate->camera = camera;
    rotate->manager = view;
    view->camera = rotate;

    auto* disolver = root.AddComponent<SkinsView::SkinViewDisolver>();
    disolver->manager = view;
    // One plane serves the dissolve and, further down, the cut-out controller. The smoke and the
    // hammers are its children, so they travel with it when it moves.
    platform::GameObject& plane = world.CreateObject("CutPlane", &root.transform());
    disolver->plane = &plane.transform();
    disolver->fov = {40, 45};
    // A quick zoom in and a slower return, for t from 0 to 1. At 0 the angle is 45, at 0.1 it is
    // 45 - 6 x 0.9 x 0.5 = 42.3, at 0.2 it is narrowest at 40.2, at 0.6 it is back to 42.6, and at
    // 1 it is 45 again, the camera's own field of view. Past 1 the result would climb above 45.
    disolver->fovPunch = [](float t) { return 45 - 6 * (1 - t) * (t < 0.2f ? t / 0.2f : 1.0f); };
    platform::GameObject& smoke = world.CreateObject("Smoke", &plane.transform());
    auto* smokeParticles = smoke.AddComponent<platform::ParticleSystem>();
    smokeParticles->main.playOnAwake = false;
    smokeParticles->emission.rateOverTime = 0;
    disolver->smokeParticles = smokeParticles;
    // Three hammers round the building edge, each outside the tower along its own way back.
    if (const platform::ObjectTemplate* hammer = world.templates().Find(kSkinHammerTemplate))
        for (int i = 0; i < 3; ++i) {
            platform::GameObject& spot = world.CreateObject("HammerSpot" + std::to_string(i), &plane.transform());
            // Gives 120, 180 and 240 degrees for i = 0, 1 and 2. The turn is on the spot, so the
            // hammer under it can work in its own local axes.
            spot.transform().SetLocalEulerAngles({0, 180.0f + 60.0f * static_cast<float>(i - 1), 0});
            platform::GameObject& h = world.Instantiate(*hammer, &spot.transform());
            // The template cannot know which view it will serve, so the copy is linked here. This
            // counts on BuildHammer having put the Hammer on the root.
            h.GetComponent<SkinsView::Hammer>()->manager = view;
            disolver->hammers.emplace_back(&h.transform());
        }
    view->disolver = disolver;
    auto* cut = root.AddComponent<SkinsView::CutOutController>();
    cut->plane = &plane.transform();
    view->disolveController = cut;
    auto* pulser = root.AddComponent<SkinsView::SkinViewTowerPulser>();
    pulser->manager = view;
    pulser->cooldown = 0.3f;
    pulser->duration = 0.3f;
    pulser->force = 0.05f;
    view->pulser = pulser;
    platform::GameObject& confetti = world.CreateObject("Confetti", &root.transform());
    auto* burst = confetti.AddComponent<platform::ParticleSystem>();
    burst->main.playOnAwake = false;
    burst->main.loop = false;
    view->confitty = burst;
    root.SetActive(true);
}

void BuildGridPage(platform::GameObject& root) {
    auto& rect = *root.AddComponent<RectTransform>();
    rect.SetSizeDelta({kGridWidth, kGridHeight});
    auto* grid = root.AddComponent<platform::GridLayoutGroup>();
    grid->cellSize = kCard;
    grid->spacing = {30, 15};
    // A tenth card would start a fourth row, and four rows need 4 x 230 + 3 x 15 = 965, more than
    // the page's 720, so a page has room for nine at most.
    grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
}

// A card: the skin's picture and, rising over it, the share built; its
// name; the marks of the tower being built and of the skin in use.
void BuildCard(platform::GameObject& root) {
    auto& rect = *root.AddComponent<RectTransform>();
    rect.SetSizeDelta(kCard);
    look::Fill(rect, Palette::panel);
    auto* button = root.AddComponent<platform::Button>();
    // Off before the card component is added, so that it first becomes active with its references
    // set.
    root.SetActive(false);
    auto* card = root.AddComponent<UIChangeSkinButton>();
    card->btn = button;
    RectTransform& picture = platform::ui::CreateRect("Picture", rect, {0, 20}, {240, 150});
    auto* icon = picture.gameObject().AddComponent<platform::RawImage>();
    icon->color = Palette::disabled;
    icon->raycastTarget = false;
    card->icon = icon;
    // The mask grows from the picture's foot.
    RectTransform& mask = platform::ui::CreateRect("Built", picture, {}, {240, 150});
    // Anchor and pivot both sit at the foot, so a new height moves just the top edge. The picture
    // inside is pinned to the same foot and keeps its 150: a mask 60 high shows its lowest 60,
    // which is 40 per cent, without squeezing or shifting it.
    mask.SetAnchorMin({0.5f, 0});
    mask.SetAnchorMax({0.5f, 0});
    mask.SetPivot({0.5f, 0});
    mask.SetAnchoredPosition({0, 0});
    mask.gameObject().AddComponent<platform::RectMask2D>();
    card->mask = &mask;
    RectTransform& value = platform::ui::CreateRect("BuiltPicture", mask, {}, {240, 150});
    value.SetAnchorMin({0.5f, 0});
    value.SetAnchorMax({0.5f, 0});
    value.SetPivot({0.5f, 0});
    value.SetAnchoredPosition({0, 0});
    auto* built = value.gameObject().AddComponent<platform::RawImage>();
    built->color = kBuilt;
    built->raycastTarget = false;
    card->value = built;
    card->title = &look::Label(rect, "SkinName", "", {0, -85}, {260, 50});
    card->title->color = Palette::textOnDark;
    // This mark and InUse take the same strip along the card's top (90 + 25 = 115, half the card's
    // height), so just one of them can be read at a time.
    card->buildSelection = &look::Mark(rect, "BuildMark", {0, 90}, {250, 50}, Palette::secondaryButton);
    look::Label(*card->buildSelection->GetComponent<RectTransform>(), "Caption", "Building", {}, {250, 50})
        .color = Palette::textOnDark;
    card->select = &look::Mark(rect, "InUse", {0, 90}, {250, 50}, Palette::primaryButton);
    look::Label(*card->select->GetComponent<RectTransform>(), "Caption", "In use", {}, {250, 50}).color =
        Palette::textOnLight;
    card->comingSoon = &look::Mark(rect, "ComingSoon", {0, 20}, {240, 150}, Palette::panelInset);
    look::Label(*card->comingSoon->GetComponent<RectTransform>(), "Caption", "Soon", {}, {240, 80}).color =
        Palette::textOnDark;
    card->comingSoon->SetActive(false);
    card->buildSelection->SetActive(false);
    card->select->SetActive(false);
    root.SetActive(true);
}

platform::Button& Button(RectTransform& parent, const std::string& name, const std::string& caption,
                         platform::Vector2 at, platform::Vector2 size, const platform::Color& role) {
    return look::ButtonOn(parent, name, caption, at, size, role);
}

}  // namespace

void RegisterSkinsScreens(platform::World& world) {
    world.templates().Register(kSkinHammerTemplate, BuildHammer);
    world.templates().Register(kSkinsGridPageTemplate, BuildGridPage);
    world.templates().Register(kSkinCardTemplate, BuildCard);
    world.scenes().Register(kSkinsViewScene, BuildSkinsView);
}

SkinsWindow& BuildSkinsWindow(RectTransform& page) {
    platform::World& world = page.gameObject().world();
    // The tower view shows through the page.
    if (auto* backdrop = page.gameObject().GetComponent<platform::Image>()) backdrop->SetAlpha(0);
    platform::GameObject& holder = platform::ui::CreateRect("SkinsWindow", page, {}, look::kReference).gameObject();
    holder.SetActive(false);
    RectTransform& ui = *holder.GetComponent<RectTransform>();
    auto* window = holder.AddComponent<SkinsWindow>();

    auto* build = holder.AddComponent<SkinsBuild>();
    holder.AddComponent<SkinsBuildManager>();
    build->cooldown = 0.1f;
    build->buildRanges.bricksRange = {0, 1000};
    build->buildRanges.moveBricksRange = {1, 40};
    window->build = build;

    RectTransform& bricks = platform::ui::CreateRect("BricksPanel", ui, {-270, 480}, {420, 110});
    look::Fill(bricks, Palette::panel).raycastTarget = false;
    look::Label(bricks, "Caption", "Bricks", {-90, 0}, {200, 90}).color = Palette::textOnDark;
    RectTransform& glow = platform::ui::CreateRect("Glow", bricks, {90, 0}, {170, 90});
    // Fully clear at first and exactly as large as the count over it, so raising its alpha is
    // enough to light up the number.
    build->textBackground = &look::Fill(glow, Hex(0xF0493C, 0.0f));
    build->textBackground->raycastTarget = false;
    build->text = &look::Label(bricks, "BricksCount", "0", {90, 0}, {170, 90}, look::kTitleSize);
    build->text->color = Palette::icon;

    RectTransform& controls = platform::ui::CreateRect("BuildControls", ui, {}, look::kReference);
    // One switch for the counter and both buttons. The bricks panel and the ad offer hang from the
    // holder instead and are not touched by it.
    window->buildBody = &controls.gameObject();
    RectTransform& remaining = platform::ui::CreateRect("Remaining", controls, {0, -200}, {560, 80});
    look::Fill(remaining, Palette::panel).raycastTarget = false;
    look::Label(remaining, "Caption", "To build", {-120, 0}, {280, 70}).color = Palette::textOnDark;
    build->remaningBlocks = &look::Label(remaining, "RemainingCount", "", {140, 0}, {240, 70});
    build->remaningBlocks->color = Palette::icon;

    platform::Button& hold = Button(controls, "BuildButton", "Hold to build", {0, -350}, {600, 170}, Palette::primaryButton);
    auto* press = hold.gameObject().AddComponent<SkinsBuildButton>();
    press->build = build;
    build->button = hold.GetComponent<RectTransform>();
    // Takes the very place of the hold button, so one has to be hidden while the other shows; the
    // hold button comes first.
    platform::Button& apply = Button(controls, "ApplySkinButton", "Apply", {0, -350}, {600, 170}, Palette::primaryButton);
    build->applySkinButton = apply.GetComponent<RectTransform>();
    apply.gameObject().SetActive(false);
    // Handlers outlive this function, so they hold a Ref by value and test it on each click; a
    // component that is gone is then skipped.
    const platform::Ref<SkinsBuild> buildRef(build);
    apply.onClick.AddListener(build, [buildRef] {
        if (auto* b = buildRef.get()) b->ApplySkin();
    });
    // Bricks fly from the count, at -270 + 90 = -180 across and 480 up, to a point 150 above the
    // window's middle.
    RectTransform& flying = platform::ui::CreateRect("BrickParticles", bricks, {90, 0}, {10, 10});
    auto* emitter = flying.gameObject().AddComponent<platform::UIParticleEmitter>();
    emitter->duration = 0.35f;
    emitter->target = &platform::ui::CreateRect("BrickTarget", ui, {0, 150}, {10, 10});
    build->particles = emitter;

    // The ad offer: the tower being built, whole.
    RectTransform& offer = platform::ui::CreateRect("SkinAd", ui, {270, 480}, {420, 110});
    platform::Button& adButton = Button(offer, "SkinAdButton", "Get it now", {75, 0}, {270, 110}, Palette::secondaryButton);
    auto* ad = offer.gameObject().AddComponent<SkinsAd>();
    ad->build = build;
    ad->rewardedButton.button = &adButton;
    // Both marks land on one spot left of the button: they end at -140 + 75 = -65 and the button
    // starts at 75 - 135 = -60.
    const auto payMark = [&offer](const char* name, const char* caption) {
        RectTransform& mark = platform::ui::CreateRect(name, offer, {-140, 0}, {150, 110});
        auto* image = &look::Fill(mark, Palette::primaryButton);
        image->raycastTarget = false;
        look::Label(mark, "Caption", caption, {}, {150, 60}).color = Palette::textOnLight;
        return image;
    };
    ad->rewardedButton.rewardedIcon = payMark("AdIcon", "AD");
    ad->rewardedButton.ticketIcon = payMark("TicketIcon", "TICKET");
    const platform::Ref<SkinsAd> adRef(ad);
    adButton.onClick.AddListener(ad, [adRef] {
        if (auto* a = adRef.get()) a->AddSkin();
    });

    // The grid: hidden below the build controls until its toggle is pressed.
    RectTransform& area = platform::ui::CreateRect("GridArea", ui, {0, -740}, {0, 0});
    RectTransform& panel = platform::ui::CreateRect("SkinsGrid", area, {0, SkinsWindow::kGridHidden}, {1040, kPanelHeight});
    // With the pivot at the foot, kGridHidden and any later height place the panel's lower edge.
    // The position is therefore set again after the pivot.
    panel.SetPivot({0.5f, 0});
    panel.SetAnchoredPosition({0, SkinsWindow::kGridHidden});
    look::Fill(panel, Palette::panel);
    // The toggle below is a child of this panel and slides with it. It is centred at 430 + 50 =
    // 480 and is 90 high, so its lower edge clears the panel's top by 5.
    window->skinsRect = &panel;
    // Children stand from the panel's middle; the toggle just above its top.
    platform::Button& toggle =
        Button(panel, "SkinsToggle", "All skins", {0, kPanelHeight / 2 + 50}, {400, 90}, Palette::secondaryButton);
    window->arrow = &look::Mark(*toggle.GetComponent<RectTransform>(), "Arrow", {160, 0}, {30, 30}, Palette::icon)
                         .transform();
    const platform::Ref<SkinsWindow> windowRef(window);
    toggle.onClick.AddListener(window, [windowRef] {
        if (auto* w = windowRef.get()) w->StateToggle();
    });
    // The toggle stays outside this body, so the grid can be switched off and the toggle still
    // pressed.
    RectTransform& body = platform::ui::CreateRect("GridBody", panel, {}, {1040, kPanelHeight});
    window->gridBody = &body.gameObject();
    auto* grid = panel.gameObject().AddComponent<UISkinsDawer>();
    grid->page = world.templates().Find(kSkinsGridPageTemplate);
    grid->spawnButton = world.templates().Find(kSkinCardTemplate);
    RectTransform& sheet = platform::ui::CreateRect("Sheet", body, {}, {kGridWidth, kGridHeight});
    // Whatever the strip carries beyond one page's size is cut off, so pages waiting beside the
    // current one stay unseen.
    sheet.gameObject().AddComponent<platform::RectMask2D>();
    grid->pageHolder = &platform::ui::CreateRect("Strip", sheet, {}, {kGridWidth, kGridHeight});
    // The member pointer says which way to turn, so one helper makes both arrows. It may borrow
    // locals since it is called only here, but the click handler copies ref and turn because it
    // runs later. At 485 a button spans 455 to 515, between the grid's edge at 450 and the panel's
    // at 520.
    const auto arrowButton = [&](const char* name, const char* caption, float x, void (UISkinsDawer::*turn)()) {
        platform::Button& b = Button(body, name, caption, {x, 0}, {60, 160}, Palette::secondaryButton);
        const platform::Ref<UISkinsDawer> ref(grid);
        b.onClick.AddListener(grid, [ref, turn] {
            if (auto* g = ref.get()) (g->*turn)();
        });
        return &b.transform();
    };
    grid->leftBtn = arrowButton("SkinsLeft", "<", -485, &UISkinsDawer::PrevPage);
    grid->rightBtn = arrowButton("SkinsRight", ">", 485, &UISkinsDawer::NextPage);
    window->drawer = grid;
    ad->drawer = grid;
    holder.SetActive(true);
    return *window;
}

}  // namespace content
