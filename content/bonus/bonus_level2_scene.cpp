/*
 * Builds the rope-arrow bonus level and hands its parts to a BonusLevel2Manager: the archer with
 * the arrow, four cannons, the tower, the rope, the camera points and the screens. One flight line
 * ties the layout together, at x 0 and height kFlightHeight, where the bow is mounted and the key
 * stop points are placed. The cannons refer to their key by template name, so
 * RegisterRopeTemplates has to run before a key can be made from it. The chest room is built after
 * the cannons because its slot count depends on how many there are.
 */
#include "content/bonus/bonus_level2_scene.h"

#include <string>

#include "bonus/level2/arrow.h"
#include "bonus/level2/bonus_level2_manager.h"
#include "bonus/level2/cannon.h"
#include "bonus/level2/key.h"
#include "bonus/level2/main_player.h"
#include "bonus/level2/ui_manager.h"
#include "content/bonus/bonus_scene_parts.h"
#include "content/templates/chest_room.h"
#include "framework/level_end/ui_manager.h"
#include "platform/animation/keyframe.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace content {

namespace {

using namespace bonus_parts;
using namespace BonusLevel2;

// Both the registration and each cannon's _keyTemplate use this constant, so the two names cannot
// drift apart.
constexpr const char* kRopeKey = "RopeKey";
// The arrow leaves the bow at this height; the keys hang about it.
constexpr float kFlightHeight = 5.5f;
constexpr float kCliffHeight = 4.2f;
// Near to far along the flight line, 3 apart. The last key stops at 16, which leaves 5.25 before
// the tower's near face at 22 - 0.75 = 21.25.
constexpr float kCannonZ[] = {7, 10, 13, 16};
constexpr float kTowerZ = 22;

// A key: its ring, which the arrow must pass and the highlight tints, over its bit.
void BuildKey(platform::GameObject& root) {
    auto* key = root.AddComponent<Key>();
    auto* body = root.AddComponent<platform::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    key->_rigidbody = body;
    // Despite the constant's name, this layer marks the keys; the tower itself is put on
    // LAYER_GROUND.
    root.layer = Arrow::LAYER_TOWER;
    auto* box = root.AddComponent<platform::BoxCollider>();
    box->SetSize({0.5f, 0.5f, 0.1f});
    key->_collider = box;
    // The ear point has no offset, so it lies at the centre of the ring, with the bit and tooth
    // hanging below it.
    key->_earPoint = &Child(root, "Ear").transform();
    // The ring takes its first colour from the component's own default, so it starts out looking
    // unhighlighted.
    key->_highlightFigure = &Box(Child(root, "KeyRing"), {0.36f, 0.36f, 0.05f}, key->_defaultColor);
    Box(Child(root, "KeyBit", {0, -0.38f, 0}), {0.08f, 0.4f, 0.05f}, {0.75f, 0.6f, 0.2f, 1});
    Box(Child(root, "KeyTooth", {0.08f, -0.52f, 0}), {0.12f, 0.06f, 0.05f}, {0.75f, 0.6f, 0.2f, 1});
    platform::GameObject& fx = Child(root, "PickupGlow");
    Box(fx, {0.5f, 0.5f, 0.02f}, {1, 1, 0.6f, 0.35f});
    fx.SetActive(false);
    key->_pickupFX = &fx;
}

// Places one cannon 1.4 to the side of the flight line and its key's stop point on the line at the
// same z. The stop point is an object of the scene and not a child of the cannon, so its position
// is given in world coordinates.
Cannon& BuildCannon(platform::Scene& scene, int index, float z) {
    platform::GameObject& root = scene.CreateObject("Cannon " + std::to_string(index + 1));
    root.transform().SetPosition({1.4f, 0, z});
    Box(Child(root, "CannonBase", {0, 0.25f, 0}), {0.7f, 0.5f, 0.7f}, {0.3f, 0.25f, 0.2f, 1});
    // The barrel is authored at a hundred times, as its punch of 10 expects.
    platform::GameObject& barrel = Child(root, "Barrel", {0, 0.6f, 0});
    barrel.transform().SetLocalScale(platform::Vector3::One() * 100);
    barrel.transform().SetLocalEulerAngles({-30, 0, 0});
    // Sizes here are multiplied by the barrel's scale of 100: 0.0035 by 0.009 becomes 0.35 by 0.9
    // in the world, and the 0.004 offset becomes 0.4.
    Box(Child(barrel, "CannonBarrel", {0, 0.004f, 0}), {0.0035f, 0.009f, 0.0035f}, {0.2f, 0.2f, 0.22f, 1});
    auto* cannon = root.AddComponent<Cannon>();
    cannon->_keyTemplate = kRopeKey;
    cannon->_barrelTransform = &barrel.transform();
    cannon->_keySpawnTransform = &Child(root, "KeySpawn", {0, 1.3f, 0}).transform();
    platform::GameObject& stop = scene.CreateObject("KeyStop " + std::to_string(index + 1));
    stop.transform().SetPosition({0, kFlightHeight, z});
    cannon->_keyStopPoint = &stop.transform();
    // The shooting position equals the barrel's resting one, so just the angles differ: from a
    // tilt of -30 about x to 30 about z, which leans the barrel toward the flight line.
    cannon->_barrelShootLocalPos = {0, 0.6f, 0};
    cannon->_barrelShootLocalAngles = {0, 0, 30};
    return *cannon;
}

// Stands the archer on the cliff and builds the arrow. The cliff's centre is at half its height,
// so its top is at 4.2, exactly where the archer's root is placed.
MainPlayer& BuildArcher(platform::Scene& scene) {
    platform::GameObject& cliff = scene.CreateObject("Cliff");
    cliff.transform().SetPosition({0, kCliffHeight / 2, -0.2f});
    Box(cliff, {2, kCliffHeight, 2}, {0.4f, 0.35f, 0.3f, 1});
    platform::GameObject& root = scene.CreateObject("Archer");
    root.transform().SetPosition({0, kCliffHeight, -0.35f});
    auto* archer = root.AddComponent<MainPlayer>();
    Box(Child(root, "ArcherBody", {0, 0.8f, 0}), {0.5f, 1.4f, 0.35f}, {0.2f, 0.55f, 0.3f, 1});
    platform::GameObject& head = Child(root, "Head", {0, 1.7f, 0});
    Box(head, {0.3f, 0.3f, 0.3f}, {0.85f, 0.7f, 0.55f, 1});
    archer->_headTransform = &head.transform();
    // The local height is 5.5 - 4.2 = 1.3, which brings the bow to kFlightHeight in the world. The
    // z offset of 0.35 cancels the archer's -0.35, so the bow stands at z 0.
    platform::GameObject& bow = Child(root, "Longbow", {0, kFlightHeight - kCliffHeight, 0.35f});
    Box(Child(bow, "LongbowLimb"), {0.05f, 1.2f, 0.05f}, {0.45f, 0.3f, 0.15f, 1});
    bow.SetActive(false);
    archer->_longbowTransform = &bow.transform();
    archer->_arrowStartPosition = &Child(bow, "ArrowStart", {0, 0, 0.2f}).transform();

    // The arrow is a child of the archer and not of the bow, so it does not depend on the bow
    // being active.
    platform::GameObject& arrowObject = Child(root, "RopeArrow");
    auto* arrow = arrowObject.AddComponent<Arrow>();
    auto* body = arrowObject.AddComponent<platform::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    arrow->_rigidbody = body;
    auto* trigger = arrowObject.AddComponent<platform::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({0.1f, 0.1f, 0.8f});
    arrow->_trigger = trigger;
    // The visible shaft and head sit under Spin, while the trigger and the tail point belong to
    // the arrow object. Turning Spin therefore turns the look of the arrow without moving its
    // trigger or the tail.
    platform::GameObject& spin = Child(arrowObject, "Spin");
    Box(Child(spin, "RopeArrowShaft"), {0.05f, 0.05f, 0.8f}, {0.9f, 0.85f, 0.7f, 1});
    Box(Child(spin, "RopeArrowHead", {0, 0, 0.45f}), {0.1f, 0.1f, 0.12f}, {0.6f, 0.6f, 0.65f, 1});
    arrow->_parentTransform = &spin.transform();
    // Half the shaft's length of 0.8 behind the centre, so the point is at the very end of the
    // shaft.
    arrow->_endPointTransform = &Child(arrowObject, "Tail", {0, 0, -0.4f}).transform();
    arrow->_flySpeed = 4.5f;
    arrow->_dragSens = 900;
    arrow->_dragLerp = 8;
    arrow->_rotationSpeed = 6;
    archer->_MainArrow = arrow;
    return *archer;
}

}  // namespace

// The key is registered once per world, as a second call finds the name and skips it. The chest
// room's own registration is called each time.
void RegisterRopeTemplates(platform::World& world) {
    if (!world.templates().Find(kRopeKey)) world.templates().Register(kRopeKey, BuildKey);
    RegisterChestRoomTemplates(world);
}

void BuildBonusLevel2(platform::Scene& scene) {
    platform::GameObject& cameraObject = AddCameraAndServices(scene, {3.5f, 7, -7}, {18, -20, 0});
    AddGround(scene, 10, {30, 0.1f, 60}, {0.35f, 0.45f, 0.25f, 1});

    platform::GameObject& managerObject = scene.CreateObject("BonusLevel2Manager");
    auto* manager = managerObject.AddComponent<BonusLevel2Manager>();
    manager->reward = 100;
    manager->_rewardMultiplier = {1, 1.2f, 1.4f, 1.6f};
    manager->_ropeThickness = 0.03f;
    manager->_followSmoothDuration = 0.6f;
    manager->_followArrowPositionSpeed = 8;
    manager->_followArrowRotationSpeed = 8;
    // Nearly level with the arrow: the rings ahead show their heights true.
    manager->_followArrowCameraOffset = {1.0f, 0.15f, -2.6f};
    manager->_followArrowCameraLookAtOffset = {0, 0.15f, 2.5f};
    // The rope sags to four fifths in its middle, and the wave's share eases in and out.
    manager->_ropeFinalCurve = platform::AnimationCurve({{0, 1, 0, 0}, {0.5f, 0.8f, 0, 0}, {1, 1, 0, 0}});
    manager->_ropeFinalTwistCurve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);

    platform::GameObject& drag = scene.CreateObject("DragInputCamera");
    auto* dragCamera = drag.AddComponent<platform::Camera>();
    dragCamera->SetEnabled(false);  // it only turns touches into points
    manager->_dragInputCamera = dragCamera;
    platform::GameObject& aim = scene.CreateObject("AimCameraPoint");
    // To the side of the bow, 0.75 above it at 5.5 + 0.75 = 6.25, and 2.3 behind it. Following
    // kFlightHeight keeps the view in line if the flight height changes.
    aim.transform().SetPosition({0.75f, kFlightHeight + 0.75f, -2.3f});
    manager->_aimCameraTransform = &aim.transform();
    platform::GameObject& finish = scene.CreateObject("FinishCameraPoint");
    // Behind the row and beside it: the caught keys' rings face the view.
    finish.transform().SetPosition({-4.5f, 7.2f, 2});
    finish.transform().SetEulerAngles({9, 22, 0});
    manager->_finishCameraTransform = &finish.transform();

    manager->_mainPlayer = &BuildArcher(scene);
    // The bound of 4 must match the length of kCannonZ; a new cannon needs both changed. The list
    // keeps the near to far order.
    for (int i = 0; i < 4; ++i) manager->_cannons.emplace_back(&BuildCannon(scene, i, kCannonZ[i]));

    platform::GameObject& tower = scene.CreateObject("Tower");
    // Half of the height of 12, so the tower stands on y 0 and its face covers the flight height
    // of 5.5. The collider below repeats the size of the box and must be changed with it.
    tower.transform().SetPosition({0, 6, kTowerZ});
    tower.layer = Arrow::LAYER_GROUND;
    Box(tower, {3, 12, 1.5f}, {0.55f, 0.5f, 0.45f, 1});
    tower.AddComponent<platform::BoxCollider>()->SetSize({3, 12, 1.5f});
    manager->_mainTower = &tower.transform();

    platform::GameObject& rope = scene.CreateObject("Rope");
    manager->_ropeMeshFilter = rope.AddComponent<platform::MeshFilter>();
    auto* line = rope.AddComponent<platform::LineRenderer>();
    line->startWidth = line->endWidth = 0.06f;
    line->startColor = line->endColor = {0.55f, 0.35f, 0.15f, 1};
    manager->_ropeLine = line;

    platform::Canvas& canvas = AddCanvas("BonusCanvas");
    platform::RectTransform& root = canvas.rectTransform();
    // This is the level's own UIManager from BonusLevel2. The level-end class of the same name is
    // written out in full where its key constant is used below.
    auto* ui = managerObject.AddComponent<UIManager>();
    manager->_uiManager = ui;
    platform::Image& hint = Panel(root, "AimHint", {0, -420}, {860, 110});
    Label(*hint.rectTransform(), "AimHintText", "Hold the button, drag onto the key", {}, {860, 110}, 44, kGold);
    ui->_tutorial = &hint.gameObject();
    // The steering hint takes the same place and size as the aiming hint, so the two would cover
    // each other if both were active.
    platform::Image& steer = Panel(root, "SteerHint", {0, -420}, {860, 110});
    Label(*steer.rectTransform(), "SteerHintText", "Drag up and down through the keys", {}, {860, 110}, 44, kGold);
    ui->_arrowTutorial = &steer.gameObject();
    platform::Button& aimButton = ButtonWith(root, "AimButton", "Hold to aim", {0, -640}, {460, 150});
    aimButton.gameObject().AddComponent<AimButton>()->screens = ui;
    ui->_aimButton = &aimButton.gameObject();
    platform::RectTransform& cross = Rect(root, "CrossHair", {}, {80, 80});
    // The bars of the crosshair ignore touches, so they do not block a drag that passes over the
    // middle of the screen.
    Panel(cross, "CrossH", {}, {80, 8}, kGold).raycastTarget = false;
    Panel(cross, "CrossV", {}, {8, 80}, kGold).raycastTarget = false;
    ui->_crosshair = &cross.gameObject();
    // Shown when the archer is ready, not in the frame before the mode starts.
    for (platform::GameObject* o : {&hint.gameObject(), &steer.gameObject(), &aimButton.gameObject(), &cross.gameObject()})
        o->SetActive(false);

    // The key-chest room of the level screens: a slot for each key held
    // before (at most two) and one for each cannon's.
    ChestRoomSetup room;
    room.hide = {&hint.gameObject(), &steer.gameObject()};
    room.sceneCamera = cameraObject.GetComponent<platform::Camera>();
    // Reads the cannon list, so it must come after the loop that fills it. With two keys held
    // before and four cannons, this gives 2 + 4 = 6 slots.
    room.slots = Template::Managers::UIManager::kKeysForChestRoom - 1 + static_cast<int>(manager->_cannons.size());
    manager->chestWindow = &BuildChestRoom(root, room);

    platform::Image& panel = Panel(root, "RoomRewards", {280, 880}, {420, 100});
    // The two texts are 200 wide and meet without overlapping: this one spans x -195 to 5 and the
    // added amount 5 to 205, both within the panel's 420.
    ui->_collectedText = &Label(*panel.rectTransform(), "CollectedText", "", {-95, 0}, {200, 90}, 44);
    ui->_addedText = &Label(*panel.rectTransform(), "AddedText", "", {105, 0}, {200, 90}, 48, kGold);
    ui->_roomPanel = &panel.gameObject();
}

}  // namespace content
