/*
 * Builds the world map in one go: five box-shaped lands with level points, pickups, bosses and
 * dotted paths between them, then the hero, the cameras and the canvases. BuildMapScene makes an
 * inactive root with the mapManager on it, passes both through Built to BuildRegions, BuildHero
 * and BuildScreens, and activates the root last. The kRegions table drives the lands, and a
 * region's index there is also its index in manager.mapRegions once BuildRegions is done.
 * Positions in the table and in Child calls are relative to a parent, while the attack paths and
 * the camera bounds are in world space, so kMapOrigin is added or taken away where the two meet.
 */
#include "content/scenes/map_scene.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/paint.h"
#include "content/scenes/scene_parts.h"
#include "content/ui_look.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/cross_scene_fader.h"
#include "framework/levels/levels_regions_data.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/outline_highlight.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "world_map/data/map_save_loader.h"
#include "world_map/figures/map_boss.h"
#include "world_map/figures/map_character_anim.h"
#include "world_map/figures/map_hero.h"
#include "world_map/figures/map_ui_look_at.h"
#include "world_map/input/map_cam_parent.h"
#include "world_map/input/map_highlight_touch_region.h"
#include "world_map/input/map_input.h"
#include "world_map/input/map_interactive.h"
#include "world_map/items/chest_item.h"
#include "world_map/items/coin_item.h"
#include "world_map/items/map_get_item_ui.h"
#include "world_map/items/map_items_raycaster.h"
#include "world_map/items/map_tutorial.h"
#include "world_map/manager/map_manager.h"
#include "world_map/regions/map_flag_path.h"
#include "world_map/regions/map_region.h"
#include "world_map/regions/map_select_ring.h"
#include "world_map/screens/map_attack_region_button_ui.h"
#include "world_map/screens/map_fight_button_ui.h"
#include "world_map/screens/map_select_text_ui.h"
#include "world_map/screens/map_ui_manager.h"
#include "world_map/screens/map_ui_pointer.h"

namespace content {

namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;
using platform::Vector3;

// Far from every battlefield, past a level camera's far plane (1000): no
// level meets it or sees it while the map is hidden.
constexpr Vector3 kMapOrigin{4000, 0, 0};
// Height of a land's top above its own origin. The land box is centred at half of this, so it
// spans 0 to 4, and whatever is placed at this height stands on the surface.
constexpr float kLandHeight = 4;
// Side of a land's square. Lands in neighbouring rows have centres 15 apart, which leaves a 3-unit
// channel of sea; the points and trees stay within 4.5 of the centre, inside the half side of 6.
constexpr float kLandSize = 12;
// Shared by the sea and the live rig's ray mask; the two must agree or drag rays find no ground. 1
// << 30 still fits a signed 32-bit int.
constexpr int kGroundLayer = 30;

// The position is relative to the parent. A world position meant for a child of the map root has
// to lose kMapOrigin first, as the path marks and flags do.
GameObject& Child(GameObject& parent, const std::string& name, Vector3 local) {
    GameObject& o = parent.world().CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(local);
    return o;
}

// The size goes into the renderer's bounds and not into the object's scale, so children hung on a
// box keep their own sizes and offsets. The centre is an offset from the object's origin: half the
// height puts the origin at the figure's feet.
platform::MeshRenderer& Box(GameObject& o, Vector3 size, Vector3 center, Color color, const std::string& material) {
    auto* r = o.AddComponent<platform::MeshRenderer>();
    r->mesh = "Cube";
    r->localBounds = platform::Bounds(center, size);
    r->SetSharedMaterial(Paint(material, color));
    return *r;
}

// Idle, walk, attack (a strike at the middle of each swing), win, lose,
// chosen by "animInt".
std::shared_ptr<const platform::AnimatorController> FigureController() {
    // Every figure shares one controller. The weak pointer does not keep it alive: once the last
    // holder is gone, lock() fails and the next call builds a new one.
    static std::weak_ptr<const platform::AnimatorController> cached;
    if (auto c = cached.lock()) return c;
    auto c = std::make_shared<platform::AnimatorController>();
    c->name = "Map Figure";
    c->AddParameter("animInt", platform::AnimatorControllerParameterType::Int);
    c->AddLayer("Base", 1);
    // The position in this list is the value of "animInt" that selects the state, so 2 means
    // Attack. Reordering the names changes what each number plays.
    const char* states[] = {"Idle", "Walk", "Attack", "Win", "Lose"};
    for (int i = 0; i < 5; ++i) {
        platform::AnimatorState& s = c->AddState(states[i], i == 2 ? 0.8f : 1.0f, i < 3, 0);
        // 0.4 is half of the 0.8 given to Attack above; a change to that length has to move the
        // event too, or the strike leaves the middle of the swing.
        if (i == 2) s.clip.events.push_back({0.4f, std::string(mapCharacterAnim::kStrikeEvent)});
        platform::AnimatorStateTransition t;
        t.destinationState = states[i];
        t.conditions.push_back({platform::AnimatorConditionMode::Equals, "animInt", static_cast<float>(i)});
        // The condition stays true for as long as the state plays, so without this the any-state
        // transition could keep restarting the state it has just entered.
        t.canTransitionToSelf = false;
        c->layers.front().anyStateTransitions.push_back(t);
    }
    std::shared_ptr<const platform::AnimatorController> result = c;
    cached = result;
    return result;
}

// A figure's level badge: a world-space label over its head.
mapUILookAt& Badge(GameObject& figure, float height, platform::Text*& text) {
    // Two objects on purpose: the holder keeps the height over the figure, and the badge below it
    // carries the canvas and the look-at component. BuildRegions gives the holder to the boss as
    // canvasObj, so switching that object off hides the whole badge.
    GameObject& holder = Child(figure, "BadgeHolder", {0, height, 0});
    GameObject& badge = Child(holder, "Badge", {});
    auto* canvas = badge.AddComponent<platform::Canvas>();
    canvas->renderMode = platform::Canvas::RenderMode::WorldSpace;
    auto& rect = *badge.AddComponent<RectTransform>();
    rect.SetSizeDelta({2.8f, 1.3f});
    auto* back = badge.AddComponent<platform::Image>();
    back->color = {0.1f, 0.1f, 0.15f, 0.85f};
    back->raycastTarget = false;
    // World units: a metre-high level read over a figure the map camera sees from afar.
    RectTransform& label = platform::ui::CreateRect("BadgeText", rect, {}, {2.8f, 1.3f});
    text = label.gameObject().AddComponent<platform::Text>();
    text->fontSize = 1.0f;
    text->color = Color::White();
    text->alignment = platform::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    auto* look = badge.AddComponent<mapUILookAt>();
    look->canvas = canvas;
    look->startScale = 1;
    return *look;
}

// One row of the map. The numbers in attacks are indices into kRegions and, after BuildRegions,
// into manager.mapRegions too; an empty list means the region leads nowhere further.
struct RegionPlan {
    const char* key;
    Vector3 at;
    Color land;
    int bossHealth;  // 0: no boss
    std::vector<int> attacks;
};

// The regions in the plan's order. Each boss stands at the health a hero
// leaving the previous region of the chain beats (its level is every point
// behind it plus one), while the other neighbour is a decoy one region ahead.
const std::array<RegionPlan, kMapRegionCount> kRegions = {{
    {"Highlands", {0, 0, 0}, {0.36f, 0.62f, 0.30f, 1}, 0, {1, 2}},
    {"Fjords", {15, 0, 0}, {0.55f, 0.66f, 0.76f, 1}, 11, {2, 3}},
    {"Rainforest", {7.5f, 0, 15}, {0.18f, 0.48f, 0.24f, 1}, 21, {3, 4}},
    {"Caucasus", {27.5f, 0, 15}, {0.58f, 0.46f, 0.34f, 1}, 31, {4}},
    {"Desert", {15, 0, 30}, {0.86f, 0.76f, 0.50f, 1}, 41, {}},
}};

Vector3 PointLocal(int i, int count) {
    // A zigzag across the land from its near left corner to its far right.
    const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
    return {-4.5f + 9 * t, kLandHeight + 0.15f, (i % 2 == 0 ? -2.2f : 2.2f) - 1.5f + 3 * t};
}

// Makes a rig with a camera hanging from it. The offset and the pitch belong together, as they aim
// the camera at the rig's own origin: 36 up and pitched 66 degrees down, the view meets the ground
// about 16 ahead, which cancels an offset of -16. Changing one alone slides the view off the
// region.
mapCamParent& Rig(GameObject& parent, const std::string& name, Vector3 local, Vector3 cameraLocal, Vector3 euler,
                  bool live) {
    GameObject& rig = Child(parent, name, local);
    auto* parentRig = rig.AddComponent<mapCamParent>();
    GameObject& camObject = Child(rig, live ? "MapCamera" : name + " Camera", cameraLocal);
    camObject.transform().SetLocalEulerAngles(euler);
    auto* camera = camObject.AddComponent<platform::Camera>();
    camera->fieldOfView = 60;
    camera->clearFlags = platform::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0.16f, 0.34f, 0.55f, 1};
    // Only the live camera draws; the others are poses and ray casters.
    camera->SetEnabled(false);
    // The live camera starts disabled like the rest; being live gives it only its fixed name and
    // this tag here.
    if (live) camObject.tag = "MainCamera";
    parentRig->myCam = camera;
    return *parentRig;
}

// Text centred in its rectangle. It takes no raycasts, so a caption does not swallow the taps
// meant for the button under it.
platform::Text& Label(RectTransform& parent, const std::string& name, const std::string& text, Vector2 at, Vector2 size,
                      float fontSize) {
    RectTransform& rect = platform::ui::CreateRect(name, parent, at, size);
    auto* label = rect.gameObject().AddComponent<platform::Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->color = Color::White();
    label->alignment = platform::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return *label;
}

// A flat coloured image. Its raycast setting is left as created, so a caller that must let taps
// through turns it off itself, as the lesson's mask and hand do.
platform::Image& Panel(RectTransform& parent, const std::string& name, Vector2 at, Vector2 size, Color color) {
    RectTransform& rect = platform::ui::CreateRect(name, parent, at, size);
    auto* image = rect.gameObject().AddComponent<platform::Image>();
    image->color = color;
    return *image;
}

// The button sits on the same object as its image, so callers add their own UI component to that
// object too. The caption's box is 10 units smaller than the button on each side.
platform::Button& CaptionedButton(RectTransform& parent, const std::string& name, const std::string& caption, Vector2 at,
                                  Color color) {
    platform::Image& image = Panel(parent, name, at, {440, 150}, color);
    auto* button = image.gameObject().AddComponent<platform::Button>();
    Label(*image.gameObject().GetComponent<RectTransform>(), "Caption", caption, {}, {420, 130}, 64);
    return *button;
}

// What the build steps hand to one another. The manager and the root must be set before
// BuildRegions, which dereferences both at once. The pointers own nothing.
struct Built {
    mapManager* manager = nullptr;
    GameObject* root = nullptr;
    std::vector<GameObject*> lands;
};

// Works in two passes. The first makes each land with its points, pickups, cameras and boss and
// stores the region; the second links regions to the ones they attack, since an entry needs the
// target's mapRegion and boss.
void BuildRegions(Built& b, const std::shared_ptr<platform::Material>& won) {
    GameObject& root = *b.root;
    mapManager& manager = *b.manager;
    const auto plan = Template::Scriptable::GameDataObject::GetData()->main.levelsData;
    const int regionsLayer = platform::LayerMask::NameToLayer("MapRegions");
    const int objectsLayer = platform::LayerMask::NameToLayer("mapObjects");
    // The lands are made from the last region back: a player who looks from
    // the top of the screen down meets the farther neighbour first.
    for (std::size_t k = kRegions.size(); k-- > 0;) {
        const std::size_t n = k;
        const RegionPlan& p = kRegions[n];
        // Without level data for this region the map still gets 10 points, the count the boss
        // healths in the table are based on: 10 points behind and one more gives 11 for the first
        // boss.
        const int count = plan && n < plan->regions.size() ? plan->regions[n].LevelsCount() : 10;
        regionSerialize region;
        region.regionName = p.key;
        region.regionPhrase = "region_phrase_attack";
        GameObject& land = Child(root, std::string("Region ") + p.key, p.at);
        land.layer = regionsLayer;
        region.regionMesh = &Box(land, {kLandSize, kLandHeight, kLandSize}, {0, kLandHeight / 2, 0}, p.land,
                                 std::string(p.key) + " Land");
        auto* collider = land.AddComponent<platform::BoxCollider>();
        collider->SetSize({kLandSize, kLandHeight, kLandSize});
        collider->SetCenter({0, kLandHeight / 2, 0});
        // Starts off, so rays pass through the land until the collider is enabled; the outline
        // below starts off as well.
        collider->SetEnabled(false);
        auto* outline = land.AddComponent<platform::OutlineHighlight>();
        outline->SetEnabled(false);
        land.AddComponent<mapHighlightTouchRegion>();
        auto* mapLand = land.AddComponent<mapRegion>();
        region.myMapRegion = mapLand;
        b.lands.push_back(&land);

        // Decorations that pop up while the region is outlined.
        for (int d = 0; d < 2; ++d) {
            GameObject& tree = Child(land, "Decoration", {d == 0 ? -4.5f : 4.5f, kLandHeight, 4.5f});
            Box(tree, {0.8f, 1.6f, 0.8f}, {0, 0.8f, 0}, {0.15f, 0.4f, 0.15f, 1}, "Decoration");
            auto* animator = tree.AddComponent<platform::Animator>();
            mapLand->animators.emplace_back(animator);
        }

        GameObject& points = Child(land, "Points", {});
        auto* line = Child(land, "LevelLine", {}).AddComponent<platform::LineRenderer>();
        // The line's points are in the land's own space, the same space as the podiums, because
        // LevelLine sits at the land's origin.
        line->useWorldSpace = false;
        line->startWidth = line->endWidth = 0.15f;
        line->startColor = line->endColor = {1, 0.95f, 0.7f, 1};
        std::vector<Vector3> linePoints;
        for (int i = 0; i < count; ++i) {
            const Vector3 local = PointLocal(i, count);
            GameObject& podium = Child(points, "Podium " + std::to_string(i + 1), local);
            // The podium's origin is its top face, at 4.15 in the land's space. The box runs from
            // 3.85 to 4.15, so its lower half is sunk into the land.
            Box(podium, {1.1f, 0.3f, 1.1f}, {0, -0.15f, 0}, {0.55f, 0.55f, 0.6f, 1}, "Podium");
            GameObject& pivot = Child(podium, "Pivot", {0, 0.05f, 0});
            // Lowered to 4.05, just above the land's top and below the podium tops, so the line
            // seems to run into each podium.
            linePoints.push_back(local + Vector3{0, -0.1f, 0});
            // Coins on the third and seventh points, a chest on the ninth.
            if (i == 2 || i == 6) {
                GameObject& coin = Child(pivot, "MapCoin", {0, 0.8f, 0});
                Box(coin, {0.7f, 0.7f, 0.15f}, {}, {1, 0.82f, 0.2f, 1}, "Coin");
                auto* sphere = coin.AddComponent<platform::SphereCollider>();
                // Wider than the coin, whose half side is 0.35, so a near miss still hits it.
                sphere->SetRadius(0.6f);
                sphere->SetIsTrigger(true);
                coin.layer = objectsLayer;
                auto* item = coin.AddComponent<Map::MapItems::CoinItem>();
                item->manager = &manager;
                // Later regions pay more: 50 coins in the first and 150 in the fifth. A region
                // with fewer than seven points has only one of these, and one with fewer than
                // three has none.
                item->coinsCount = 50 + 25 * static_cast<int>(n);
                item->sprite = "Coins";
            } else if (i == 8) {
                GameObject& chest = Child(pivot, "MapChest", {0, 0.4f, 0});
                Box(chest, {0.9f, 0.7f, 0.7f}, {}, {0.62f, 0.38f, 0.16f, 1}, "Chest");
                auto* box = chest.AddComponent<platform::BoxCollider>();
                box->SetSize({1, 0.8f, 0.8f});
                box->SetIsTrigger(true);
                chest.layer = objectsLayer;
                auto* item = chest.AddComponent<Map::MapItems::ChestItem>();
                item->manager = &manager;
                // 150 coins in the first region up to 350 in the fifth. A region with fewer than
                // nine points gets no chest.
                item->coinsCount = 150 + 50 * static_cast<int>(n);
                item->sprite = "Chest";
                item->animator = chest.AddComponent<platform::Animator>();
            }
        }
        line->SetPositions(linePoints);
        region.levelLineObj = &line->gameObject();
        // Has to come after the podiums and pivots hang under the land, and before regionPoints is
        // first read just below.
        region.GetRegionPoints();
        // The last point faces the way out of the region.
        if (!region.regionPoints.empty()) {
            GameObject& dir = Child(land, "LastPointFacing", PointLocal(count - 1, count) + Vector3{2, 0, 2});
            region.regionPoints.back().customDir = &dir.transform();
        }
        // The view over the region and over the neighbours it attacks.
        Vector3 ahead = p.at;
        for (int a : p.attacks) ahead = ahead + kRegions[static_cast<std::size_t>(a)].at;
        // The mean of this region's centre and those it attacks. For the first region, (0, 0),
        // (15, 0) and (7.5, 15) in x and z give (7.5, 5). A region without attacks divides by one
        // and keeps its own centre.
        ahead = ahead * (1.0f / static_cast<float>(p.attacks.size() + 1));
        region.lastViewPoint = &Child(root, std::string("View ") + p.key, ahead + Vector3{0, kLandHeight, 0}).transform();
        region.refCamThisRegion = &Rig(root, std::string("CamThis ") + p.key, p.at, {0, 15, -9}, {58, 0, 0}, false);
        region.refCamNextRegion = &Rig(root, std::string("CamNext ") + p.key, ahead, {0, 36, -16}, {66, 0, 0}, false);
        // The fogged region's name.
        GameObject& fogName = Child(land, "FogName", {0, kLandHeight + 0.5f, 0});
        region.warFogRegionName = &fogName.transform();

        // A health of 0 skips this block, so region.boss is not set here; the second pass tests it
        // before using the boss's position as a path end.
        if (p.bossHealth > 0) {
            GameObject& bossObject = Child(land, std::string("Boss ") + p.key, {0, kLandHeight, 3.5f});
            auto* boss = bossObject.AddComponent<mapBoss>();
            GameObject& model = Child(bossObject, "BossModel", {});
            Box(model, {1.2f, 2.2f, 1.2f}, {0, 1.1f, 0}, {0.75f, 0.18f, 0.16f, 1}, "Boss");
            auto* animator = model.AddComponent<platform::Animator>();
            animator->SetRuntimeAnimatorController(FigureController());
            boss->myAnim = animator;
            boss->bossAnim = model.AddComponent<mapCharacterAnim>();
            boss->myHealth = static_cast<float>(p.bossHealth);
            platform::Text* text = nullptr;
            boss->levelLook = &Badge(bossObject, 3, text);
            boss->levelText = text;
            // The badge's parent, the BadgeHolder, and not the badge itself.
            boss->canvasObj = &boss->levelLook->transform().parent()->gameObject();
            boss->lookerUIImage = boss->levelLook->GetComponent<platform::Image>();
            region.boss = boss;
        }
        // The region is moved from here, so nothing may read it afterwards. The pointers it holds
        // stay good, because the components live on their game objects and not in the region.
        manager.mapRegions.push_back(std::move(region));
    }
    // Puts the regions back in the table's order, on which the attack indices rely. Without it
    // index 1 would name Caucasus instead of Fjords.
    std::reverse(manager.mapRegions.begin(), manager.mapRegions.end());
    // The attack entries, once every land exists.
    for (std::size_t n = 0; n < kRegions.size(); ++n) {
        // This reference and the target's stay valid through the loop, because only attackRegions
        // grows here and mapRegions does not.
        regionSerialize& region = manager.mapRegions[n];
        const Vector3 from = region.regionPoints.empty() ? kRegions[n].at
                                                         : region.regionPoints.back().PivotPoint()->position();
        for (int a : kRegions[n].attacks) {
            regionSerialize& target = manager.mapRegions[static_cast<std::size_t>(a)];
            mapRegionSerialize entry;
            entry.myMapRegion = target.myMapRegion;
            // A world position, as the path needs: the boss's feet when there is one, otherwise
            // the target's centre moved by the map's origin.
            const Vector3 to = target.boss ? target.boss->transform().position() : kMapOrigin + kRegions[static_cast<std::size_t>(a)].at;
            // Raised by 1.5 so the way arches between the two lands.
            const Vector3 mid = (from + to) * 0.5f + Vector3{0, 1.5f, 0};
            entry.myPath = platform::BezierPath::Through({from, mid, to});
            // The dotted way to the neighbour, with its flag.
            GameObject& path = Child(root, std::string("FlagPath ") + kRegions[n].key + " to " + kRegions[static_cast<std::size_t>(a)].key, {});
            // The marks sit at 1/7 to 5/7 of the path, so the dots stop short of the target, where
            // the flag stands.
            for (int m = 1; m <= 5; ++m) {
                GameObject& mark = Child(path, "Mark", entry.myPath.GetPointAtTime(static_cast<float>(m) / 7.0f,
                                                                                 platform::EndOfPathInstruction::Stop) -
                                                           kMapOrigin);
                Box(mark, {0.3f, 0.1f, 0.3f}, {}, {1, 1, 1, 1}, "Mark");
            }
            // Set 0.8 to the side: the boss is 0.6 wide on each side of its origin, so the flag's
            // pole stands clear of it.
            GameObject& flag = Child(path, "Flag", to - kMapOrigin + Vector3{0.8f, 0, 0});
            Box(flag, {0.1f, 1.4f, 0.6f}, {0, 0.7f, 0.3f}, {0.9f, 0.15f, 0.15f, 1}, "Flag");
            flag.AddComponent<platform::Animator>();
            entry.pointsPath = path.AddComponent<Map::MapFlagPath>();
            region.attackRegions.push_back(std::move(entry));
        }
    }
    (void)won;
}

// Puts the hero on the first point of the first region. That region lies at the root's origin, so
// its local point serves as a root position; the first point is the same for every count above
// one, so the fixed 10 does no harm.
void BuildHero(Built& b) {
    mapManager& manager = *b.manager;
    GameObject& heroObject = Child(*b.root, "MapHero", PointLocal(0, 10));
    heroObject.layer = platform::LayerMask::NameToLayer("mapObjects");
    auto* hero = heroObject.AddComponent<mapHero>();
    auto* box = heroObject.AddComponent<platform::BoxCollider>();
    box->SetSize({1.2f, 2.2f, 1.2f});
    box->SetCenter({0, 1.1f, 0});
    GameObject& model = Child(heroObject, "HeroModel", {});
    platform::MeshRenderer& body = Box(model, {0.9f, 1.8f, 0.9f}, {0, 0.9f, 0}, {0.2f, 0.42f, 0.9f, 1}, "Hero");
    auto* animator = model.AddComponent<platform::Animator>();
    animator->SetRuntimeAnimatorController(FigureController());
    hero->myAnim = animator;
    hero->heroAnim = model.AddComponent<mapCharacterAnim>();
    GameObject& sword = Child(model, "Sword", {0.6f, 1, 0.3f});
    Box(sword, {0.12f, 1.2f, 0.12f}, {0, 0.3f, 0}, {0.85f, 0.85f, 0.9f, 1}, "Sword");
    sword.SetActive(false);
    hero->swordObj = &sword;
    GameObject& ship = Child(model, "Ship", {});
    platform::MeshRenderer& hull = Box(ship, {1.4f, 0.6f, 2.2f}, {0, 0.3f, 0}, {0.45f, 0.3f, 0.16f, 1}, "Ship");
    // The hull's renderer is off and the body's is on, which matches the Normal look to begin
    // with. Each look lists its own renderers; the sword is in neither list and is reached through
    // swordObj.
    hull.SetEnabled(false);
    hero->visuals.push_back({mapHero::VisualState::Normal, {&body}});
    hero->visuals.push_back({mapHero::VisualState::InShip, {&hull}});
    GameObject& crowd = Child(heroObject, "HeroesInRandom", {});
    // Three figures at x -0.8, 0 and 0.8, each 0.6 wide, so gaps of 0.2 remain. Their parent is
    // switched off below, which hides them together.
    for (int i = 0; i < 3; ++i)
        Box(Child(crowd, "ReplayHero", {-0.8f + 0.8f * static_cast<float>(i), 0, 0}), {0.6f, 1.4f, 0.6f}, {0, 0.7f, 0},
            {0.2f, 0.42f, 0.9f, 1}, "Hero");
    crowd.SetActive(false);
    hero->heroesInRandomObj = &crowd;
    hero->smoke = Child(heroObject, "Smoke", {0, 0.5f, 0}).AddComponent<platform::ParticleSystem>();
    // The smoke waits to be played and runs once: 0.5 seconds of emission and particles living
    // 0.6, so it is gone after about 1.1 seconds. These settings are made while the root is still
    // inactive.
    hero->smoke->main.playOnAwake = false;
    hero->smoke->main.loop = false;
    hero->smoke->main.duration = 0.5f;
    hero->smoke->main.startLifetime = 0.6f;
    hero->smoke->main.startSize = 0.3f;
    platform::Text* text = nullptr;
    hero->levelLook = &Badge(heroObject, 2.6f, text);
    hero->levelText = text;
    manager.hero = hero;

    // Starts under the hero; it is centred on the podium's top face, with 0.04 showing above it.
    GameObject& ring = Child(*b.root, "SelectRing", PointLocal(0, 10));
    Box(ring, {1.5f, 0.08f, 1.5f}, {}, {1, 0.85f, 0.2f, 1}, "Ring");
    manager.selectRing = ring.AddComponent<mapSelectRing>();
}

// Builds the canvases and wires each screen to the manager. They are created apart from the map
// root, so keeping the root inactive does not hold them back.
void BuildScreens(Built& b, platform::Scene& scene) {
    mapManager& manager = *b.manager;
    // The numbers stack the canvases: the screens at 40, the lesson at 44 and the reward window at
    // 46, above both.
    platform::Canvas& canvas = platform::ui::CreateCanvas("MapCanvas", 40);
    look::FitWindow(*canvas.GetComponent<platform::CanvasScaler>());
    auto& rootRect = *canvas.GetComponent<RectTransform>();
    auto* ui = canvas.gameObject().AddComponent<mapUIManager>();
    RectTransform& holder = platform::ui::CreateRect("MapScreens", rootRect, {}, {1080, 1920});
    ui->uiHolder = &holder.gameObject();
    ui->data = Template::Scriptable::GameDataObject::GetData()->main.levelsData;

    // The prompt and the selected region over a dark band, so they read over any land.
    platform::Image& chooseBand = Panel(holder, "ChooseBand", {0, 840}, {1000, 150}, {0.05f, 0.07f, 0.12f, 0.8f});
    auto& chooseRect = *chooseBand.gameObject().GetComponent<RectTransform>();
    auto* choose = chooseBand.gameObject().AddComponent<mapSelectTextUI>();
    choose->selectText = &Label(chooseRect, "ChooseText", "Choose a region to attack", {}, {980, 130}, 58);
    ui->selectText = choose;

    // Shares its top edge, 915, with the ChooseBand (840 + 75 and 800 + 115), and the replay bar
    // lies in the same strip. They overlap, so only one of them can be read at a time.
    platform::Image& selectedBand = Panel(holder, "SelectedBand", {0, 800}, {1000, 230}, {0.05f, 0.07f, 0.12f, 0.8f});
    auto& selectedRect = *selectedBand.gameObject().GetComponent<RectTransform>();
    auto* selected = selectedBand.gameObject().AddComponent<mapSelectTextUI>();
    selected->selectText = &Label(selectedRect, "RegionName", "", {0, 50}, {980, 100}, 72);
    selected->secondText = &Label(selectedRect, "RegionPhrase", "", {0, -55}, {980, 90}, 44);
    ui->selectedRegionText = selected;

    platform::Button& attack = CaptionedButton(holder, "AttackButton", "Attack", {0, -640}, {0.78f, 0.2f, 0.14f, 1});
    auto* attackUI = attack.gameObject().AddComponent<mapAttackRegionButtonUI>();
    // The listener checks its reference at each press, so a press after the component is destroyed
    // does nothing. The fight button below does the same and stands in the same place as this one.
    attack.onClick.AddListener(attackUI, [ref = platform::Ref<mapAttackRegionButtonUI>(attackUI)] {
        if (ref) ref->PressAttackButton();
    });
    ui->attackButton = attackUI;

    platform::Button& fight = CaptionedButton(holder, "FightButton", "FIGHT", {0, -640}, {0.16f, 0.6f, 0.22f, 1});
    auto* fightUI = fight.gameObject().AddComponent<mapFightButtonUI>();
    fightUI->myButtonPointer = fight.gameObject().AddComponent<mapUIPointer>();
    fight.onClick.AddListener(fightUI, [ref = platform::Ref<mapFightButtonUI>(fightUI)] {
        if (ref) ref->PressFightButton();
    });
    ui->fightButton = fightUI;

    platform::Image& barBack = Panel(holder, "ReplayBar", {0, 860}, {700, 50}, {0.1f, 0.1f, 0.12f, 0.85f});
    auto& barRect = *barBack.gameObject().GetComponent<RectTransform>();
    // A child of the bar's back with a margin of 5 on each side, so hiding the back hides the fill
    // as well.
    platform::Image& fill = Panel(barRect, "ReplayBarFill", {}, {690, 40}, {1, 0.8f, 0.2f, 1});
    ui->bar.progressBarHolder = &barBack.gameObject();
    ui->bar.progressBar = &fill;
    ui->bar.progressBarImage = &fill;
    ui->bar.barColors = {{1, 0.8f, 0.2f, 1}, {0.3f, 0.85f, 0.35f, 1}, {0.35f, 0.6f, 1, 1}, {0.85f, 0.35f, 0.9f, 1}};
    barBack.gameObject().SetActive(false);

    // Made last inside the holder, so it draws over the bands, buttons and bar. It takes raycasts,
    // which keeps taps from those below while it is shown, and it starts fully black.
    platform::Image& black = Panel(holder, "BlackScreen", {}, {1080, 1920}, {0, 0, 0, 1});
    black.raycastTarget = true;
    ui->blackScreenImage = &black;
    manager.uiManager = ui;

    // The reward window over the map screens.
    platform::Canvas& windowCanvas = platform::ui::CreateCanvas("MapRewardWindow", 46);
    look::FitWindow(*windowCanvas.GetComponent<platform::CanvasScaler>());
    auto& windowRect = *windowCanvas.GetComponent<RectTransform>();
    auto* window = windowCanvas.gameObject().AddComponent<Map::MapItems::MapGetItemUI>();
    window->holder = &windowCanvas;
    window->background = &Panel(windowRect, "RewardBackground", {}, {1080, 1920}, {0, 0, 0, 0.85f});
    window->icon = &Panel(windowRect, "RewardIcon", {0, 150}, {260, 260}, {1, 0.82f, 0.2f, 1});
    window->count = &Label(windowRect, "RewardCount", "+0", {0, -60}, {600, 110}, 84);
    platform::Button& close = CaptionedButton(windowRect, "RewardClose", "Close", {0, -300}, {0.2f, 0.45f, 0.85f, 1});
    // The window starts without its close button; the component holds the button so that it can be
    // shown later.
    close.gameObject().SetActive(false);
    window->button = &close;
    window->manager = &manager;
    window->screens = ui;
    ui->getItemUI = window;

    // The pick-up lesson: a dark mask and a hand over the coin.
    platform::Canvas& lessonCanvas = platform::ui::CreateCanvas("MapTutorialCanvas", 44);
    look::FitWindow(*lessonCanvas.GetComponent<platform::CanvasScaler>());
    auto& lessonRect = *lessonCanvas.GetComponent<RectTransform>();
    auto* tutorial = lessonCanvas.gameObject().AddComponent<Map::MapItems::MapTutorial>();
    tutorial->canvas = &lessonCanvas;
    platform::Image& mask = Panel(lessonRect, "MapTutorialMask", {}, {1080, 1920}, {0, 0, 0, 0});
    // The mask covers the whole canvas, so it must let touches through for the coin under it to be
    // tapped. It starts fully transparent.
    mask.raycastTarget = false;
    tutorial->maskImages.emplace_back(&mask);
    platform::Image& hand = Panel(lessonRect, "MapHand", {}, {120, 160}, {1, 1, 1, 1});
    hand.raycastTarget = false;
    hand.sprite = "Hand";
    tutorial->hand = hand.gameObject().GetComponent<RectTransform>();
    hand.gameObject().SetActive(false);
    // Turns off only the drawing of the canvas. Its object stays active, so the MapTutorial on it
    // is not deactivated.
    lessonCanvas.SetEnabled(false);
    manager.pickupTutorial = tutorial;

    (void)scene;
}

}  // namespace

// Needs the game data to exist, as it is dereferenced at once. The steps run in a fixed order: the
// manager first, since pickups, hero and screens point to it, and the activation last.
void BuildMapScene(platform::Scene& scene) {
    const auto data = Template::Scriptable::GameDataObject::GetData();
    GameObject& root = scene.CreateObject("Map");
    root.transform().SetPosition(kMapOrigin);
    // Held until the scene is built: the manager's creation reads it all.
    root.SetActive(false);
    auto* loader = root.AddComponent<Map::mapSaveLoader>();
    loader->saveData = data->main.saves;
    loader->regions = data->main.levelsData;
    auto* manager = root.AddComponent<mapManager>();
    manager->loader = loader;
    manager->winLevelMaterial = Paint("WonPodium", {1, 0.82f, 0.3f, 1});
    manager->warFogBossMaterial = Paint("FoggedBoss", {0.25f, 0.25f, 0.27f, 1});
    // World coordinates, hence the added origin. In x, -8 to 34 encloses the lands, which reach
    // from -6 to 33.5; in z the limit of 32 lies just past the last region's centre at 30.
    manager->cameraBounds = {{kMapOrigin.x - 8, kMapOrigin.x + 34}, {kMapOrigin.z - 12, kMapOrigin.z + 32}};

    Built b;
    b.manager = manager;
    b.root = &root;
    // The sea under the lands: the ground the drag rays meet.
    GameObject& sea = Child(root, "Sea", {15, -0.5f, 15});
    Box(sea, {90, 1, 90}, {}, {0.16f, 0.38f, 0.6f, 1}, "Sea");
    sea.AddComponent<platform::BoxCollider>()->SetSize({90, 1, 90});
    sea.layer = kGroundLayer;
    BuildRegions(b, manager->winLevelMaterial);
    BuildHero(b);

    // Starts over the first region, with the same offset and pitch as that region's own close
    // view.
    mapCamParent& rig = Rig(root, "MapCameraRig", {0, 0, 0}, {0, 15, -9}, {58, 0, 0}, true);
    // Only the sea is in this mask, so a drag ray passes through lands and figures and meets one
    // flat level instead of jumping at a land's edge.
    rig.myLM = 1 << kGroundLayer;
    rig.useHelpCam = true;
    // Built with the same pose as the live rig, so the two agree at the start.
    rig.helpCam = &Rig(root, "MapHelpRig", {0, 0, 0}, {0, 15, -9}, {58, 0, 0}, false);
    manager->camParent = &rig;
    auto* input = root.AddComponent<mapInput>();
    input->camera = rig.GetCamera();
    manager->myInput = input;
    auto* touch = root.AddComponent<mapInteractive>();
    // Region touches look at lands alone; coins, chests and the hero are on another layer.
    touch->myLM = 1 << platform::LayerMask::NameToLayer("MapRegions");
    manager->interactive = touch;
    manager->mapItemsRaycaster = root.AddComponent<Map::MapItems::MapItemsRaycaster>();
    BuildScreens(b, scene);
    // Wakes everything under the root together, once the regions, hero, ring, rigs, input and
    // screens are all set on the manager. New wiring has to go above this line.
    root.SetActive(true);
}

}  // namespace content
