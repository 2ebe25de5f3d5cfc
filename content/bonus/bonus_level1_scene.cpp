/*
 * Builds the crossbow bonus level in code: each object is created, given its components and wired
 * to the others through their fields. BuildBonusLevel1 puts a BonusLevelManager at the centre and
 * connects the UI manager, the units controller, the crossbow and the confetti to it. Bolts are
 * not placed in the scene; the crossbow receives template names, and RegisterCrossbowTemplates
 * supplies the builders behind those names. Order matters, because later steps take pointers made
 * by earlier ones: the wheel needs the UI manager, the shoot button needs the wheel, and the leave
 * buttons need the loader. Panels for later stages are wired first and then set inactive.
 */
#include "content/bonus/bonus_level1_scene.h"

#include <string>

#include "bonus/crossbow/bonus_level_manager.h"
#include "bonus/crossbow/bonus_level_ui_manager.h"
#include "bonus/crossbow/coin.h"
#include "bonus/crossbow/crossbow.h"
#include "bonus/crossbow/crossbow_ui.h"
#include "bonus/crossbow/projectile.h"
#include "bonus/crossbow/swipe_area.h"
#include "bonus/crossbow/ui_finish_multiplier.h"
#include "bonus/crossbow/ui_finish_time_out_button.h"
#include "bonus/crossbow/ui_shoot_button_localization.h"
#include "bonus/crossbow/ui_timeout_timer.h"
#include "bonus/crossbow/unit.h"
#include "bonus/crossbow/units_controller.h"
#include "bonus/crossbow/units_placer.h"
#include "bonus/frame/ui_finish_button.h"
#include "bonus/frame/ui_finish_shoot_button.h"
#include "content/bonus/bonus_scene_parts.h"
#include "content/scenes/scene_parts.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/cross_scene_fader.h"
#include "framework/flow/loader_manager_base.h"
#include "platform/animation/animation.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {

namespace {

using namespace bonus_parts;
using namespace BonusLevel;

// The queue's layout, shared by BuildUnit and the UnitsPlacer set up in BuildBonusLevel1, so that
// both work from the same figures. Unit distances run from 7 for index 0 to 7 + 1.6 * 7 = 18.2 for
// index 7.
constexpr int kUnits = 8;
constexpr float kFirstUnit = 7;
constexpr float kUnitGap = 1.6f;
// These strings are the template keys as well as the crossbow's list of projectiles, so a name
// changed here changes in both places. The index is the bolt's level minus one.
const char* const kBolts[] = {"CrossbowBolt 1", "CrossbowBolt 2", "CrossbowBolt 3"};

// Template body for one bolt. The level must be from 1 to 3, since it indexes the three colours
// after subtracting one; it is also the damage, so the level 2 bolt is blue and carries damage 2.
// The rigidbody is kinematic, which keeps gravity and forces from moving it.
void BuildBolt(platform::GameObject& root, int level) {
    auto* body = root.AddComponent<platform::Rigidbody>();
    body->SetIsKinematic(true);
    auto* trigger = root.AddComponent<platform::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({0.15f, 0.15f, 0.5f});
    auto* bolt = root.AddComponent<Projectile>();
    bolt->_rigidbody = body;
    bolt->_trigger = trigger;
    bolt->_speed = 30;
    bolt->_rotateSpeed = 90;
    bolt->_randomDirection = 2;
    bolt->_damage = level;
    const platform::Color colors[] = {{0.85f, 0.8f, 0.7f, 1}, {0.4f, 0.8f, 1, 1}, {1, 0.55f, 0.2f, 1}};
    bolt->_renderer = &Box(Child(root, "CrossbowBolt"), {0.06f, 0.06f, 0.5f}, colors[level - 1]);
}

// Assembles one unit from the outside in: the root carries Unit, Body holds the figure and its
// shield, and Coin hangs from the root beside Body, so it is not affected by changes to the Body
// transform. The index sets both the name, counted from 1, and the place in the queue.
void BuildUnit(platform::GameObject& units, int index, const platform::BezierPath& path, int coins) {
    platform::GameObject& root = Child(units, "ShieldUnit " + std::to_string(index + 1));
    auto* unit = root.AddComponent<Unit>();
    unit->_health = 3;
    platform::GameObject& body = Child(root, "Body");
    unit->_renderer = &Box(Child(body, "ShieldUnit", {0, 0.4f, -0.1f}), {0.6f, 1.5f, 0.4f}, {0.75f, 0.2f, 0.2f, 1});
    // The unit faces the crossbow: its shield stands in front, toward it.
    platform::GameObject& shield = Child(body, "Shield", {0, 0.45f, 0.25f});
    // The layer goes on the shield itself, the object that carries the unit's trigger; the figure
    // behind it gets no collider here.
    shield.layer = Projectile::LAYER_UNITS;
    auto* trigger = shield.AddComponent<platform::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({1.0f, 1.3f, 0.25f});
    unit->_trigger = trigger;
    unit->_triggerTransform = &shield.transform();
    // Lays out a two by two grid: k = 0 and 1 are the top left and right pieces at y 0.32, k = 2
    // and 3 the bottom pair at y -0.32. Each piece is 0.48 by 0.62, so neighbours leave a gap of
    // 0.02 and the whole grid fits inside the 1.0 by 1.3 trigger.
    for (int k = 0; k < 4; ++k) {
        const platform::Vector3 at{k % 2 == 0 ? -0.25f : 0.25f, k < 2 ? 0.32f : -0.32f, 0};
        platform::GameObject& piece = Child(shield, "ShieldPiece", at);
        unit->_partsRenderers.emplace_back(&Box(piece, {0.48f, 0.62f, 0.1f}, {0.55f, 0.6f, 0.7f, 1}));
        auto* rb = piece.AddComponent<platform::Rigidbody>();
        rb->SetIsKinematic(true);
        auto* collider = piece.AddComponent<platform::BoxCollider>();
        collider->SetSize({0.48f, 0.62f, 0.1f});
        // The renderer, rigidbody and collider lists are filled once per pass, so the same index
        // means the same piece in all three. Keep them in step when adding a piece.
        unit->_partsRigidbodies.emplace_back(rb);
        unit->_partsColliders.emplace_back(collider);
    }
    platform::GameObject& coinObject = Child(root, "Coin", {0, 1.4f, 0});
    auto* coin = coinObject.AddComponent<Coin>();
    platform::GameObject& pieces = Child(coinObject, "Coins");
    coin->_coinsParent = &pieces.transform();
    // Pieces are spaced 0.2 apart from the left: a count of 3 gives x = -0.2, 0 and 0.2, and a
    // count of 2 leaves out the last one.
    for (int c = 0; c < coins; ++c) {
        platform::GameObject& piece = Child(pieces, "CoinPiece", {-0.2f + 0.2f * static_cast<float>(c), 0, 0});
        Box(piece, {0.16f, 0.16f, 0.04f}, kGold);
        auto* rb = piece.AddComponent<platform::Rigidbody>();
        rb->SetIsKinematic(true);
        auto* collider = piece.AddComponent<platform::SphereCollider>();
        collider->SetRadius(0.08f);
        // The pieces start with collision off and a kinematic body, so they hang still above the
        // unit and nothing bumps into them until both settings are changed.
        collider->SetEnabled(false);
        coin->_coins.emplace_back(&piece.transform());
        coin->_coinsColliders.emplace_back(collider);
        coin->_coinsRigidbodies.emplace_back(rb);
    }
    unit->_coin = coin;
    // Comes last, once the unit's parts and coin are attached. Unit 3, at index 2, is given the
    // distance 7 + 1.6 * 2 = 10.2.
    unit->SetDistOnPath(path, kFirstUnit + kUnitGap * static_cast<float>(index));
}

// Builds the weapon 1.6 in front of the camera and its level label on the canvas, which is why it
// needs both the scene and a canvas rect. The returned object carries the Crossbow component that
// the caller looks up.
platform::GameObject& BuildCrossbow(platform::Scene& scene, platform::RectTransform& canvas) {
    platform::GameObject& bow = scene.CreateObject("Crossbow");
    bow.transform().SetPosition({0, 1.15f, -1.6f});
    auto* crossbow = bow.AddComponent<Crossbow>();
    platform::GameObject& recoil = Child(bow, "Recoil");
    Box(Child(recoil, "CrossbowBody"), {0.16f, 0.14f, 0.8f}, {0.45f, 0.3f, 0.18f, 1});
    Box(Child(recoil, "CrossbowLimbs", {0, 0, 0.3f}), {0.9f, 0.06f, 0.08f}, {0.3f, 0.2f, 0.12f, 1});
    crossbow->_recoilTransform = &recoil.transform();
    // The bolt's holder sits under Recoil with the body and limbs, so they all move together when
    // Recoil moves. The rings below hang from the bow itself and stay put.
    crossbow->_projectileParent = &Child(recoil, "ProjectileParent", {0, 0.1f, 0.2f}).transform();
    crossbow->_projectiles.assign(std::begin(kBolts), std::end(kBolts));
    crossbow->_expIncreaseAmount = {0.4f, 0.3f, 0.2f};
    crossbow->_expDecreaseAmount = {0.25f, 0.3f, 0.35f};
    auto* ring = bow.AddComponent<CrossbowUI>();
    ring->_circleSpriteOut = &Box(Child(bow, "RingOut", {0, -0.1f, 0.45f}), {0.5f, 0.02f, 0.5f}, {0.2f, 0.2f, 0.25f, 1});
    // The inner disc is smaller and 0.01 higher than the outer one, so its top face stays visible
    // instead of lying in the same plane.
    ring->_circleSpriteIn = &Box(Child(bow, "RingIn", {0, -0.09f, 0.45f}), {0.4f, 0.02f, 0.4f}, {0.3f, 0.8f, 1, 1});
    platform::Image& levelBack = Panel(canvas, "CrossbowLevel", {0, -760}, {220, 80});
    ring->_lvlText = &Label(*levelBack.rectTransform(), "Level", "Lvl 1", {}, {220, 80}, 44, kGold);
    crossbow->_crossbowUI = ring;
    return bow;
}

}  // namespace

// Can be called again for the same world, since a name that is already registered is skipped. The
// lambda copies the level because it runs after the loop variable is gone.
void RegisterCrossbowTemplates(platform::World& world) {
    for (int level = 1; level <= 3; ++level)
        if (!world.templates().Find(kBolts[level - 1]))
            world.templates().Register(kBolts[level - 1], [level](platform::GameObject& root) { BuildBolt(root, level); });
}

void BuildBonusLevel1(platform::Scene& scene) {
    platform::GameObject& cameraObject = AddCameraAndServices(scene, {0, 1.8f, -3.2f}, {9, 0, 0});
    (void)cameraObject;
    AddGround(scene, 18, {8, 0.1f, 44}, {0.28f, 0.42f, 0.24f, 1});

    auto* loader = &AddBonusLoader(scene);

    platform::Canvas& canvas = AddCanvas("BonusCanvas");
    platform::RectTransform& root = canvas.rectTransform();
    // A fully transparent panel stretched over the canvas. It is made before the other widgets, so
    // they come after it in the canvas's child order.
    platform::Image& touch = Panel(root, "SwipeArea", {}, {1080, 1920}, {0, 0, 0, 0});
    platform::ui::Stretch(*touch.rectTransform());
    auto* area = touch.gameObject().AddComponent<SwipeArea>();

    platform::GameObject& managerObject = scene.CreateObject("BonusLevelManager");
    auto* manager = managerObject.AddComponent<BonusLevelManager>();
    manager->_timer = {20, 18, 16, 15};
    auto* ui = managerObject.AddComponent<BonusLevelUIManager>();
    ui->_bonusLevelManager = manager;
    // The manager and its UI manager share one object and point at each other, so this link has to
    // wait until both components exist.
    manager->_bonusLevelUIManager = ui;
    ui->_swipeImage = area;
    ui->_rewardMultiplier = {1.5f, 1.75f, 2, 2.25f};

    platform::GameObject& units = scene.CreateObject("ShieldUnits");
    auto* placer = units.AddComponent<UnitsPlacer>();
    // The path must be set before the loop below, which passes placer->Path() to each unit.
    placer->path = platform::BezierPath({{0, 0, kFirstUnit}, {0, 0, 40}});
    placer->_distBetween = kUnitGap;
    placer->_units = {{"ShieldUnit", kUnits}};
    // Coin counts alternate between 2 and 3, so the eight units carry 4 * 2 + 4 * 3 = 20 coins in
    // total.
    for (int i = 0; i < kUnits; ++i) BuildUnit(units, i, placer->Path(), 2 + i % 2);
    auto* controller = units.AddComponent<UnitsController>();
    controller->_unitsPlacer = placer;
    manager->_unitsController = controller;
    manager->_crossbow = BuildCrossbow(scene, root).GetComponent<Crossbow>();
    platform::GameObject& confetti = scene.CreateObject("Confetti");
    confetti.transform().SetPosition({0, 3, 4});
    auto* burst = confetti.AddComponent<platform::ParticleSystem>();
    burst->main.loop = false;
    burst->main.duration = 1.5f;
    burst->main.startLifetime = 1.5f;
    burst->main.startSize = 0.12f;
    burst->main.startColor = kGold;
    // With no steady rate and looping off, the single burst of 40 at time 0 is the whole effect.
    // The object is left inactive and handed to the manager.
    burst->emission.rateOverTime = 0;
    burst->emission.bursts = {{0, 40}};
    confetti.SetActive(false);
    manager->confetti = &confetti;

    ui->_tutorial = &Label(root, "SwipeHint", "Hold, then let go to shoot", {0, -560}, {900, 90}, 46).gameObject();
    platform::Image& clock = Panel(root, "Clock", {300, 880}, {260, 100});
    Label(*clock.rectTransform(), "TimeCaption", "TIME", {-80, 0}, {100, 60}, 28, kGold);
    ui->_timerText = &Label(*clock.rectTransform(), "Timer", "", {40, 0}, {160, 100}, 56);
    ui->_timerAnimation = clock.gameObject().AddComponent<platform::Animation>();
    platform::Image& collected = Panel(root, "Collected", {0, 760}, {300, 90});
    ui->_coinCount = &collected.gameObject();
    Label(*collected.rectTransform(), "CollectedCaption", "LOOT", {-95, 0}, {100, 60}, 28);
    ui->_coinCountText = &Label(*collected.rectTransform(), "CollectedCount", "0", {40, 0}, {180, 90}, 52, kGold);
    collected.gameObject().SetActive(false);

    // The time-out offer.
    platform::Image& offer = Panel(root, "TimeOutOffer", {0, 80}, {860, 760});
    platform::RectTransform& offerRect = *offer.rectTransform();
    Label(offerRect, "OfferTitle", "Time is up!", {0, 260}, {800, 100}, 64, kGold);
    Label(offerRect, "OfferText", "10 more seconds?", {0, 160}, {800, 90}, 48);
    auto* countdown = offer.gameObject().AddComponent<UITimeoutTimer>();
    countdown->_text = &Label(offerRect, "OfferCountdown", "10", {0, 50}, {200, 100}, 64);
    platform::Button& plus = ButtonWith(offerRect, "TimeOutAdsButton", "+10 s", {0, -100}, {460, 130});
    auto* timeOut = plus.gameObject().AddComponent<UIFinishTimeOutButton>();
    timeOut->_bonusLevelManager = manager;
    timeOut->_button = &plus;
    platform::RectTransform& plusFace = *plus.gameObject().GetComponent<platform::RectTransform>();
    timeOut->_adsIcon = &Label(plusFace, "AdIcon", "AD", {180, 0}, {70, 60}, 32, kGold).gameObject();
    timeOut->_skipitIcon = &Label(plusFace, "TicketIcon", "TICKET", {160, 0}, {110, 60}, 26, kGold).gameObject();
    // Both buttons of the offer go through this one component. Their listeners capture a Ref and
    // test it first, so a click does nothing if the Ref is empty.
    const platform::Ref<UIFinishTimeOutButton> timeOutRef(timeOut);
    plus.onClick.AddListener([timeOutRef] {
        if (timeOutRef) timeOutRef->ButtonPressed();
    });
    platform::Button& decline = ButtonWith(offerRect, "TimeOutNoThanks", "No thanks", {0, -260}, {420, 100}, kQuietButton);
    decline.onClick.AddListener([timeOutRef] {
        if (timeOutRef) timeOutRef->OnNoThanksPressed();
    });
    // Hidden separately from the offer panel, so showing the panel does not by itself show this
    // button. The time-out component and the UI manager both hold this same object.
    decline.gameObject().SetActive(false);
    timeOut->_noThanksButton = &decline.gameObject();
    ui->_timeOutPanel = &offer.gameObject();
    ui->_timeOutAdsButton = timeOut;
    ui->_timeOutAdsnoThanksButton = &decline.gameObject();
    offer.gameObject().SetActive(false);

    // The final screen.
    platform::Image& final = Panel(root, "FinalScreen", {0, 0}, {900, 1300});
    platform::RectTransform& finalRect = *final.rectTransform();
    ui->_finalScreen = &final.gameObject();
    platform::Text& collectedText = Label(finalRect, "CollectedText", "", {0, 520}, {800, 100}, 60);
    collectedText.gameObject().SetActive(false);
    ui->_finalScreenCollectedText = &collectedText;
    ui->_finalScreenReward = &Label(finalRect, "RewardText", "", {0, 400}, {600, 120}, 80, kGold);
    platform::RectTransform& wheelRect = Rect(finalRect, "MultiplierWheel", {0, 90}, {400, 400});
    auto* wheel = wheelRect.gameObject().AddComponent<UIFinishMultiplier>();
    BuildWheel(*wheel, wheelRect);
    wheel->_bonusLevelUIManager = ui;
    wheelRect.gameObject().SetActive(false);
    ui->_multiplierCircle = wheel;
    UIFinishShootButton& shoot = BuildShootButton(finalRect, {0, -220});
    shoot._uiFinishMultiplier = wheel;
    auto* caption = shoot.gameObject().AddComponent<Bonus_Level::UIShootButtonLocalization>();
    // The child is looked up by name and the result is used at once, so the shoot button must have
    // a child named Caption; renaming that child breaks this line.
    caption->text = shoot.gameObject().transform().Find("Caption")->gameObject().GetComponent<platform::Text>();
    ui->_shootButton = &shoot;
    platform::GameObject* next = nullptr;
    platform::GameObject* noThanks = nullptr;
    // Fills in next and noThanks, which are null until this call, so the assignments below must
    // stay after it. The shoot button gets both, the UI manager just noThanks.
    BuildLeaveButtons(finalRect, *loader, next, noThanks, {0, -380}, {0, -520});
    shoot._nextButton = next;
    shoot._noThanksButton = noThanks;
    ui->_noThanksButton = noThanks;
    final.gameObject().SetActive(false);
}

}  // namespace content
