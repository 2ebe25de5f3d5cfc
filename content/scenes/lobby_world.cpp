#include "content/scenes/lobby_world.h"

#include <string>

#include "content/paint.h"
#include "lobby/income/lobby_coins_animator.h"
#include "lobby/income/lobby_coins_manager.h"
#include "lobby/lobby_manager.h"
#include "lobby/world/lobby_archer_shoot_events.h"
#include "lobby/world/lobby_archers_manager.h"
#include "lobby/world/lobby_arrows_pool.h"
#include "lobby/world/lobby_selection_manager.h"
#include "lobby/world/lobby_shooter.h"
#include "lobby/world/lobby_totem_manager.h"
#include "lobby/world/lobby_world_markers.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/bounds.h"
#include "platform/math/quaternion.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace content {

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector3;

// Far from the level's own world, so neither's rays meet the other's figures.
constexpr Vector3 kOrigin{0, 1000, 0};
// The camera sees 20 units top to bottom: one unit is 96 of the canvases' reference units,
// so the figures sit in the bands the lobby's battle tab leaves free.
constexpr float kViewHalfHeight = 10;

GameObject& Child(GameObject& parent, const std::string& name, Vector3 local) {
    GameObject& o = parent.world().CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(local);
    return o;
}

platform::MeshRenderer& Box(GameObject& o, Vector3 size, Vector3 center, Color color) {
    auto* r = o.AddComponent<platform::MeshRenderer>();
    r->mesh = "Cube";
    r->localBounds = platform::Bounds(center, size);
    r->SetSharedMaterial(Paint(o.name, color));
    return *r;
}

// A figure a tap can select.
void Tappable(GameObject& o, Vector3 size, Vector3 center) {
    auto* c = o.AddComponent<platform::BoxCollider>();
    c->SetSize(size);
    c->SetCenter(center);
    o.layer = platform::LayerMask::NameToLayer("LobbyView");
}

constexpr const char* kArcherTemplate = "LobbyArcher";
constexpr const char* kArrowTemplate = "LobbyArrow";
// The archers' band, between the counters and the lobby's title; feet on this line.
constexpr float kBandY = 6.6f;

void RegisterTemplates(platform::World& world) {
    if (!world.templates().Find(kArrowTemplate))
        world.templates().Register(kArrowTemplate, [](GameObject& o) {
            // Points along its own forward: it flies facing where it goes.
            Box(o, {0.06f, 0.06f, 0.7f}, {0, 0, -0.35f}, {0.92f, 0.9f, 0.85f, 1});
        });
    if (world.templates().Find(kArcherTemplate)) return;
    world.templates().Register(kArcherTemplate, [](GameObject& o) {
        auto* shooter = o.AddComponent<Lobby::Lobby_Shooter>();
        GameObject& model = Child(o, "LobbyArcherModel", {});
        Box(model, {0.5f, 1.1f, 0.5f}, {0, 0.55f, 0}, {0.2f, 0.42f, 0.9f, 1});
        GameObject& head = Child(model, "LobbyArcherHead", {0, 1.3f, 0});
        Box(head, {0.35f, 0.35f, 0.35f}, {}, {0.95f, 0.8f, 0.65f, 1});
        GameObject& hand = Child(model, "LobbyArcherHand", {0, 0.8f, 0.3f});
        GameObject& bow = Child(hand, "LobbyArcherBow", {});
        Box(bow, {0.08f, 0.8f, 0.08f}, {}, {0.45f, 0.3f, 0.16f, 1});
        // Where a drawn arrow sits: it shows nothing itself.
        GameObject& held = Child(hand, "LobbyHandArrow", {0, 0, 0.2f});
        shooter->originalArrow = &held.transform();
        shooter->events = model.AddComponent<Lobby::Lobby_ArcherShootEvents>();
    });
}

// Turned a little, so two faces of each box show.
void Turn(GameObject& o, float degrees) { o.transform().SetLocalRotation(platform::Quaternion::Euler({0, degrees, 0})); }

}  // namespace

void BuildLobbyWorld(platform::Scene& scene, Lobby::Lobby_Manager& manager, platform::Camera& camera) {
    GameObject& root = scene.CreateObject("LobbyWorld");
    root.transform().SetPosition(kOrigin);
    // The main camera while the level's is off: the window and the screen read see this world.
    GameObject& cameraObject = camera.gameObject();
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition(kOrigin + Vector3{0, 0, -20});
    camera.orthographic = true;
    camera.orthographicSize = kViewHalfHeight;

    // The middle band, clear of the lobby's buttons: the income chest in the middle.
    GameObject& chest = Child(root, "LobbyChest", {-0.85f, -1.0f, 0});
    Turn(chest, 25);
    Box(chest, {1.5f, 1.0f, 1.0f}, {0, 0.5f, 0}, {0.62f, 0.38f, 0.16f, 1});
    Tappable(chest, {1.5f, 1.8f, 1.0f}, {0, 0.9f, 0});
    chest.AddComponent<Lobby::Lobby_WorldChest>();
    GameObject& pile = Child(chest, "LobbyChestCoins", {0, 1.0f, 0});
    Box(pile, {1.3f, 0.7f, 0.8f}, {0, 0.35f, 0}, {1, 0.82f, 0.2f, 1});
    GameObject& full = Child(chest, "LobbyChestFull", {1.0f, 1.2f, 0});
    Box(full, {0.4f, 0.4f, 0.4f}, {}, {0.95f, 0.3f, 0.25f, 1});
    auto* coins = root.AddComponent<Lobby::Lobby_CoinsManager>();
    auto* animator = chest.AddComponent<Lobby::Lobby_CoinsAnimator>();
    animator->pile = &pile.transform();
    animator->warning = &full;
    animator->chest = &pile.transform();
    for (int i = 0; i < 3; ++i) {
        GameObject& coin = Child(root, "LobbyCoin" + std::to_string(i), {});
        Box(coin, {0.35f, 0.35f, 0.1f}, {}, {1, 0.82f, 0.2f, 1});
        animator->coins.emplace_back(&coin.transform());
    }

    // The obelisk opens the glory road.
    GameObject& obelisk = Child(root, "LobbyObelisk", {1.35f, -1.0f, 0});
    Turn(obelisk, 35);
    Box(obelisk, {0.8f, 2.6f, 0.8f}, {0, 1.3f, 0}, {0.55f, 0.58f, 0.72f, 1});
    Tappable(obelisk, {0.8f, 2.6f, 0.8f}, {0, 1.3f, 0});
    obelisk.AddComponent<Lobby::Lobby_WorldObelisk>();

    // The totem: its mark shows while a glory road reward waits.
    GameObject& totem = Child(root, "LobbyTotem", {-3.45f, 0.37f, 0});
    Turn(totem, 20);
    Box(totem, {0.6f, 1.2f, 0.6f}, {0, 0.6f, 0}, {0.45f, 0.3f, 0.2f, 1});
    GameObject& mark = Child(totem, "LobbyTotemMark", {0.55f, 0.9f, 0});
    Box(mark, {0.35f, 0.35f, 0.35f}, {}, {1, 0.82f, 0.2f, 1});
    mark.SetActive(false);
    auto* totemManager = totem.AddComponent<Lobby::Lobby_TotemManager>();
    totemManager->icon = &mark;

    auto* selection = root.AddComponent<Lobby::Lobby_SelectionManager>();
    selection->camera = &camera;
    selection->mask = 1 << platform::LayerMask::NameToLayer("LobbyView");

    // The archers walk in from the left and shoot at the targets on the right.
    RegisterTemplates(scene.world());
    auto* arrows = Child(root, "LobbyArrows", {}).AddComponent<Lobby::Lobby_ArrowsPool>();
    arrows->arrow = kArrowTemplate;
    auto* archers = root.AddComponent<Lobby::Lobby_ArchersManager>();
    archers->archerPrefab = kArcherTemplate;
    archers->archerSpawnPoint = &Child(root, "LobbySpawn", {-6.5f, kBandY, 0}).transform();
    archers->archerSpeed = 1.2f;
    const float stops[] = {-3.9f, -2.6f, -1.3f};
    const float depths[] = {0.6f, 0, -0.6f};
    for (int i = 0; i < 3; ++i) {
        Lobby::Lobby_ArchersManager::Paths route;
        const std::string n = std::to_string(i);
        route.paths.emplace_back(&Child(root, "LobbyRoute" + n + "A", {-5.2f, kBandY, depths[i]}).transform());
        route.paths.emplace_back(&Child(root, "LobbyRoute" + n + "B", {stops[i], kBandY, depths[i]}).transform());
        GameObject& target = Child(root, "LobbyTarget" + n, {3.4f + 0.7f * static_cast<float>(i), kBandY + 0.7f, depths[i]});
        // Its face half turned to the archers: the arrows land in its own x-y plane.
        target.transform().SetLocalRotation(platform::Quaternion::Euler({0, 55, 0}));
        Box(target, {1.0f, 1.0f, 0.12f}, {}, {0.9f, 0.9f, 0.85f, 1});
        GameObject& bull = Child(target, "LobbyTargetMark", {0, 0, -0.07f});
        Box(bull, {0.35f, 0.35f, 0.02f}, {}, {0.85f, 0.2f, 0.18f, 1});
        route.target = &target.transform();
        archers->paths.push_back(std::move(route));
    }

    manager.arrowsPool = arrows;
    manager.archersManager = archers;
    manager.coinsManager = coins;
    manager.coinsAnimator = animator;
    manager.totemManager = totemManager;
    manager.selectionManager = selection;
}

}  // namespace content
