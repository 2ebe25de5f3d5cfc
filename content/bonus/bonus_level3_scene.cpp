/*
 * Builds the crowd archery level entirely in code: objects are created first, then tied together
 * by pointers. One manager object carries the manager, camera, shoot and UI components, and the
 * manager receives each of its parts once that part is put together. The runners stand in the
 * scene from the start, while arrows are known to the pool only by a template name, which
 * RegisterCrowdTemplates ties to the function that builds an arrow. The final screen is built
 * last, complete but switched off.
 */
#include "content/bonus/bonus_level3_scene.h"

#include <memory>
#include <string>

#include "bonus/crowd/bonus_level3_archer_controller.h"
#include "bonus/crowd/bonus_level3_arrow.h"
#include "bonus/crowd/bonus_level3_arrow_pool.h"
#include "bonus/crowd/bonus_level3_bow_animation_events.h"
#include "bonus/crowd/bonus_level3_camera_controller.h"
#include "bonus/crowd/bonus_level3_crowd_manager.h"
#include "bonus/crowd/bonus_level3_enemy.h"
#include "bonus/crowd/bonus_level3_manager.h"
#include "bonus/crowd/bonus_level3_shoot_controller.h"
#include "bonus/crowd/bonus_level3_ui_bonus_roulette.h"
#include "bonus/crowd/bonus_level3_ui_final_screen.h"
#include "bonus/crowd/bonus_level3_ui_manager.h"
#include "bonus/crowd/ground_agent.h"
#include "bonus/frame/ui_finish_button.h"
#include "bonus/frame/ui_finish_shoot_button.h"
#include "content/bonus/bonus_scene_parts.h"
#include "content/scenes/scene_parts.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/cross_scene_fader.h"
#include "framework/flow/loader_manager_base.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace content {

namespace {

using namespace bonus_parts;
using namespace Bonus_Level_3;

// The template is registered under this name and the pool is given the same constant, so the two
// cannot drift apart.
constexpr const char* kCrowdArrow = "CrowdArrow";

// One body box: `at` is its centre relative to the runner's root, `size` its full extents, used
// for both the drawn box and the collider. A leg centred at 0.45 and 0.9 high spans 0 to 0.9, so
// the feet touch the ground.
struct Part {
    const char* name;
    platform::Vector3 at;
    platform::Vector3 size;
};
// A runner's hit boxes, its ragdoll: legs, hips, torso, arms, head.
constexpr Part kParts[] = {{"LegL", {-0.15f, 0.45f, 0}, {0.2f, 0.9f, 0.25f}},
                           {"LegR", {0.15f, 0.45f, 0}, {0.2f, 0.9f, 0.25f}},
                           {"Hips", {0, 1.0f, 0}, {0.5f, 0.25f, 0.3f}},
                           {"Torso", {0, 1.4f, 0}, {0.55f, 0.6f, 0.32f}},
                           {"ArmL", {-0.38f, 1.35f, 0}, {0.16f, 0.6f, 0.18f}},
                           {"ArmR", {0.38f, 1.35f, 0}, {0.16f, 0.6f, 0.18f}},
                           {"Head", {0, 1.9f, 0}, {0.3f, 0.3f, 0.3f}}};

// Turns an empty object into an arrow. The long side of both the shaft and the trigger lies along
// z.
void BuildArrow(platform::GameObject& root) {
    root.layer = platform::LayerMask::NameToLayer("Arrow");
    auto* body = root.AddComponent<platform::Rigidbody>();
    auto* trigger = root.AddComponent<platform::BoxCollider>();
    // As a trigger the arrow reports what it overlaps, and physics does not make it bounce off.
    trigger->SetIsTrigger(true);
    // Twice as thick as the drawn shaft (0.08 against 0.04) and just as long, so a near miss to
    // the eye can still count as a hit.
    trigger->SetSize({0.08f, 0.08f, 0.7f});
    auto* arrow = root.AddComponent<BonusLevel3_Arrow>();
    arrow->rb = body;
    arrow->arrowSpeed = 3000;
    arrow->pushForce = 3;
    Box(Child(root, "CrowdArrowShaft"), {0.04f, 0.04f, 0.7f}, {0.9f, 0.85f, 0.7f, 1});
}


}  // namespace

// The index sets the name, speed and shirt: index 4 gives "Enemy 5", speed 1.5 + 0.1 * (4 % 3) =
// 1.6 and the blue shirt of even numbers. The runner is only parented to `crowd` here; the caller
// has to add it to the crowd manager's units itself.
Bonus_Level_3::BonusLevel3_Enemy& AddCrowdRunner(platform::GameObject& crowd, int index, const platform::Vector3& at,
                                                 const std::shared_ptr<platform::Material>& gray) {
    platform::GameObject& root = Child(crowd, "Enemy " + std::to_string(index + 1), at);
    // Turned half round to face -z, since the crowd stands at positive z and the archer at the
    // origin.
    root.transform().SetEulerAngles({0, 180, 0});
    auto* enemy = root.AddComponent<BonusLevel3_Enemy>();
    enemy->health = 1;
    enemy->money = 35;
    auto* agent = root.AddComponent<GroundAgent>();
    agent->speed = 1.5f + 0.1f * static_cast<float>(index % 3);
    enemy->agent = agent;
    // The layer goes on the bones because they carry the colliders.
    const int enemyLayer = platform::LayerMask::NameToLayer("Enemie");
    platform::MeshRenderer* torso = nullptr;
    for (const Part& part : kParts) {
        platform::GameObject& bone = Child(root, part.name, part.at);
        bone.layer = enemyLayer;
        // Parts are recognised by name: renaming "Torso" or "Head" in kParts without changing the
        // checks here would leave the renderer or the ragdoll's head unset.
        const bool chest = std::string(part.name) == "Torso";
        const platform::Color shirt = index % 2 ? platform::Color{0.7f, 0.3f, 0.2f, 1} : platform::Color{0.3f, 0.4f, 0.75f, 1};
        // The drawn box is a child of the bone, so it moves along when the bone's body moves.
        platform::MeshRenderer& look = Box(Child(bone, chest ? "Runner" : "RunnerLimb"), part.size, shirt);
        // The torso is kept apart as the main renderer; the other six boxes go to the list of
        // parts.
        if (chest)
            torso = &look;
        else
            enemy->materialsChanger.parts.emplace_back(&look);
        auto* rb = bone.AddComponent<platform::Rigidbody>();
        // Kinematic bodies ignore gravity and forces, so the boxes travel with the walking runner
        // instead of falling apart.
        rb->SetIsKinematic(true);
        auto* box = bone.AddComponent<platform::BoxCollider>();
        box->SetSize(part.size);
        // Bodies and colliders are added in the same pass, so entry i of both lists belongs to
        // kParts[i].
        enemy->ragdoll.rbs.emplace_back(rb);
        enemy->ragdoll.colls.emplace_back(box);
        if (std::string(part.name) == "Head") enemy->ragdoll.head = &bone;
    }
    enemy->materialsChanger.renderer = torso;
    // The material is shared, not copied: changing its colour later shows on every runner holding
    // it.
    enemy->materialsChanger.grayMaterial = gray;
    platform::GameObject& hat = Child(root, "Hat", {0, 2.1f, 0});
    Box(hat, {0.34f, 0.12f, 0.34f}, {0.35f, 0.25f, 0.15f, 1});
    auto* hatBody = hat.AddComponent<platform::Rigidbody>();
    hatBody->SetIsKinematic(true);
    // Disabled, so the worn hat stops no arrow.
    hat.AddComponent<platform::BoxCollider>()->SetEnabled(false);
    // The hat's body is listed under wear and not in ragdoll.rbs, so code that walks the limbs
    // does not reach it.
    enemy->wear.ragdollItem.emplace_back(hatBody);
    platform::GameObject& axe = Child(root, "Axe", {0.45f, 1.2f, 0.2f});
    Box(axe, {0.08f, 0.7f, 0.08f}, {0.5f, 0.5f, 0.55f, 1});
    enemy->axe.axe = &axe;
    return *enemy;
}

void RegisterCrowdTemplates(platform::World& world) {
    // The lookup makes a repeated call harmless: the first registration stays.
    if (!world.templates().Find(kCrowdArrow)) world.templates().Register(kCrowdArrow, BuildArrow);
}

// The order follows the pointers: the loader comes before the leave buttons that use it, the
// camera before the bow and spawn point that hang from it, and the UI manager before the final
// screen it receives.
void BuildBonusLevel3(platform::Scene& scene) {
    // The pose is left at zero because CameraParent supplies it below.
    platform::GameObject& cameraObject = AddCameraAndServices(scene, {0, 0, 0}, {0, 0, 0});
    // Centred at z 15 and 50 deep, the ground runs from -10 to 40, which takes in the camera
    // behind the archer and the farthest runner at 31.
    AddGround(scene, 15, {30, 0.1f, 50}, {0.35f, 0.45f, 0.25f, 1});

    auto* loader = &AddBonusLoader(scene);

    platform::GameObject& managerObject = scene.CreateObject("BonusLevel3_Manager");
    auto* manager = managerObject.AddComponent<BonusLevel3_Manager>();
    manager->rewardMultiplier = {1.2f, 1.4f, 1.6f, 1.8f};

    // Over the shoulder at first; the eyes are the first-person point.
    platform::GameObject& parent = scene.CreateObject("CameraParent");
    parent.transform().SetPosition({0.9f, 2.3f, -3.2f});
    parent.transform().SetEulerAngles({10, -8, 0});
    // Passing false keeps the local pose instead of the world one, so the unrotated camera takes
    // on the parent's 10 and -8 degrees.
    cameraObject.transform().SetParent(&parent.transform(), false);
    cameraObject.transform().SetLocalPosition({});
    auto* camera = managerObject.AddComponent<BonusLevel3_CameraController>();
    camera->cameraParent = &parent.transform();
    camera->camera = &cameraObject.transform();
    camera->sens = 40;
    platform::GameObject& eyes = scene.CreateObject("FirstPersonPoint");
    // Eye height inside the archer's body, which stands at the origin and is 1.8 high.
    eyes.transform().SetPosition({0, 1.65f, 0});
    camera->firstPersonPoint = &eyes.transform();
    platform::GameObject& end = scene.CreateObject("EndPoint");
    end.transform().SetPosition({2.5f, 3, -4.5f});
    end.transform().SetEulerAngles({18, -25, 0});
    camera->endPoint = &end.transform();
    manager->cameraController = camera;

    platform::GameObject& archerRoot = scene.CreateObject("Archer");
    auto* archer = archerRoot.AddComponent<BonusLevel3_ArcherController>();
    // The figure is a child of the object with the controller, so it can be switched off while the
    // controller keeps running. The bow is a child of the figure and disappears with it.
    platform::GameObject& figure = Child(archerRoot, "ArcherFigure");
    Box(Child(figure, "ArcherBody", {0, 0.9f, 0}), {0.5f, 1.8f, 0.35f}, {0.2f, 0.55f, 0.3f, 1});
    archer->archer = &figure;
    platform::GameObject& archerBow = Child(figure, "ArcherBow", {0.35f, 1.2f, 0.3f});
    Box(archerBow, {0.06f, 1.1f, 0.06f}, {0.45f, 0.3f, 0.15f, 1});
    archer->bow = &archerBow;
    manager->archerController = archer;

    // The bow in first person hangs under the camera.
    platform::GameObject& bow = Child(cameraObject, "Bow", {0.25f, -0.25f, 0.6f});
    // A quarter turn about x lays the limb's long y side along the camera's z axis.
    bow.transform().SetLocalEulerAngles({90, 0, 0});
    Box(Child(bow, "BowLimb"), {0.05f, 0.6f, 0.05f}, {0.45f, 0.3f, 0.15f, 1});
    auto* shoot = managerObject.AddComponent<BonusLevel3_ShootController>();
    shoot->bowTransform = &bow.transform();
    // Also under the camera, so the spawn point follows the aim and stays 0.8 ahead of the view.
    shoot->arrowSpawnPoint = &Child(cameraObject, "ArrowSpawn", {0.1f, -0.1f, 0.8f}).transform();
    shoot->animationEvents = bow.AddComponent<BonusLevel3_BowAnimationEvents>();
    shoot->cooldown = 0.25f;
    platform::GameObject& poolObject = scene.CreateObject("ArrowPool");
    auto* pool = poolObject.AddComponent<BonusLevel3_ArrowPool>();
    pool->arrow = kCrowdArrow;
    shoot->pool = pool;
    manager->shootController = shoot;

    platform::GameObject& crowdObject = scene.CreateObject("Crowd");
    auto* crowd = crowdObject.AddComponent<BonusLevel3_CrowdManager>();
    // The runners' goal lies half a unit in front of the origin, where the archer stands.
    crowd->target = &Child(crowdObject, "Target", {0, 0, 0.5f}).transform();
    auto gray = std::make_shared<platform::Material>("Standard", "Dead");
    gray->SetColor({0.5f, 0.5f, 0.5f, 1});
    const platform::Vector3 places[] = {{-3, 0, 18}, {2, 0, 20}, {0, 0, 23}, {-5, 0, 25},
                                        {4.5f, 0, 26}, {-1.5f, 0, 28}, {1.5f, 0, 31}};
    // The 7 has to match the number of places: a larger count would read past the array, a smaller
    // one would leave places empty.
    for (int i = 0; i < 7; ++i) {
        crowd->units.emplace_back(&AddCrowdRunner(crowdObject, i, places[i], gray));
    }
    manager->crowdManager = crowd;

    platform::Canvas& canvas = AddCanvas("BonusCanvas");
    platform::RectTransform& root = canvas.rectTransform();
    auto* ui = managerObject.AddComponent<BonusLevel3_UIManager>();
    platform::Image& tapBack = Panel(root, "TapToStart", {0, -520}, {640, 130});
    Label(*tapBack.rectTransform(), "TapToStartText", "Tap to start", {}, {640, 130}, 64, kGold);
    ui->tapToStartText = &tapBack.gameObject();
    platform::RectTransform& cross = Rect(root, "CrossHair", {}, {80, 80});
    // The crosshair lies mid-screen, so its bars must not catch taps.
    Panel(cross, "CrossH", {}, {80, 8}, kGold).raycastTarget = false;
    Panel(cross, "CrossV", {}, {8, 80}, kGold).raycastTarget = false;
    ui->crossHair = &cross.gameObject();
    manager->UIManager = ui;

    platform::Image& final = Panel(root, "FinalScreen", {0, 0}, {900, 1300});
    platform::RectTransform& finalRect = *final.rectTransform();
    auto* screen = final.gameObject().AddComponent<BonusLevel3_UIFinalScreen>();
    ui->win = screen;
    platform::Text& collected = Label(finalRect, "CollectedText", "", {0, 520}, {800, 100}, 60);
    // The texts, banner, wheel and buttons each start switched off on their own, so turning the
    // screen on shows none of them until they are switched on one by one.
    collected.gameObject().SetActive(false);
    screen->moneyCollectedText = &collected;
    platform::Text& added = Label(finalRect, "AddedText", "", {0, 400}, {600, 120}, 80, kGold);
    added.gameObject().SetActive(false);
    screen->moneyAdded = &added;
    platform::Image& banner = Panel(finalRect, "Defeat", {0, 250}, {600, 110}, {0.55f, 0.1f, 0.1f, 1});
    Label(*banner.rectTransform(), "DefeatText", "Defeat", {}, {600, 110}, 64);
    banner.gameObject().SetActive(false);
    screen->defeat = &banner.gameObject();
    platform::RectTransform& wheelRect = Rect(finalRect, "MultiplierWheel", {0, 90}, {400, 400});
    auto* wheel = wheelRect.gameObject().AddComponent<BonusLevel3_UIBonusRoulette>();
    BuildWheel(*wheel, wheelRect);
    // The wheel and the screen point at each other, which works because both components exist by
    // now.
    wheel->finalScreen = screen;
    wheelRect.gameObject().SetActive(false);
    screen->roulette = wheel;
    UIFinishShootButton& shootButton = BuildShootButton(finalRect, {0, -220});
    shootButton._uiFinishMultiplier = wheel;
    screen->shootButton = &shootButton;
    // BuildLeaveButtons fills these through references, so it has to run before they are passed
    // on. The shoot button and the screen get the same two objects.
    platform::GameObject* next = nullptr;
    platform::GameObject* noThanks = nullptr;
    BuildLeaveButtons(finalRect, *loader, next, noThanks, {0, -380}, {0, -520});
    shootButton._nextButton = next;
    shootButton._noThanksButton = noThanks;
    screen->nextButton = next;
    screen->notThanks = noThanks;
    final.gameObject().SetActive(false);
}

}  // namespace content
