/*
 * Assembles the duel scene in code: the manager object with its services, two fighters, the
 * stages, the crowd, the camera, the arcs and the screens. Helpers build one piece each and store
 * pointers to it on ArenaGameManager, which is the hub the pieces share. Order matters, as later
 * steps read what earlier ones stored there: colours before fighters, fighters before stages and
 * camera. The arrow is not placed in the scene; its builder is registered separately as a
 * template.
 */
#include "content/arena/arena_scene.h"

#include <memory>

#include "arena/data/arena_data_controller.h"
#include "arena/items/arena_arrowman_builder.h"
#include "arena/match/arena_4_cheers.h"
#include "battle/ragdoll/ragdoll_helper.h"
#include "arena/match/arena_accounts_builder_service.h"
#include "arena/match/arena_analytics.h"
#include "arena/match/arena_arrow.h"
#include "arena/match/arena_arrowman.h"
#include "arena/match/arena_game_manager.h"
#include "arena/match/arena_environment_service.h"
#include "arena/match/arena_health_display.h"
#include "arena/match/arena_time_service.h"
#include "arena/match/arena_turmleweed.h"
#include "arena/match/camera_service.h"
#include "arena/match/enemy_spawn_service.h"
#include "arena/match/input_service.h"
#include "arena/match/matchmaking_window.h"
#include "arena/match/player_spawn_service.h"
#include "arena/match/ui_angle_line.h"
#include "arena/match/ui_arena_cross_scene_move.h"
#include "content/arena/arena_fighter_template.h"
#include "content/arena/arena_layers.h"
#include "content/bonus/bonus_scene_parts.h"
#include "content/ui_look.h"
#include "framework/flow/loader_manager_base.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/rigidbody_constraints.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/render/line_renderer.h"
#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {

namespace {

using namespace bonus_parts;

// The fighters are built at -8 and 8, sixteen units apart, which matches the outermost spawn
// points of the stages.
constexpr float kFighterX = 8;
// A head hit counts this many times.
constexpr float kHeadFactor = 1.6f;

// A box part of a fighter that arrows strike, on the fighter's layer.
platform::MeshRenderer& Part(platform::GameObject& fighter, const std::string& name, platform::Vector3 at,
                             platform::Vector3 size, platform::Color color, float modify, Arena::ArenaArrowman& man) {
    // The layer is copied from the object passed in, so that object must have its layer set first.
    // BuildFighter passes the torso, not the root, which makes the struck boxes move with the
    // rigid body.
    platform::GameObject& part = Child(fighter, name, at);
    part.layer = fighter.layer;
    platform::MeshRenderer& look = Box(part, size, color);
    auto* collider = part.AddComponent<platform::BoxCollider>();
    collider->SetSize(size);
    // Pairs the collider with its damage factor on the fighter, 1 for the body and 1.6 for the
    // head. The collider works apart from the renderer, so a part whose look is switched off can
    // still be struck.
    man.bodyModifiers.push_back({collider, modify});
    return look;
}

// The fighter's controller: it stands, and gets up from a fall.
std::shared_ptr<const platform::AnimatorController> FighterController() {
    // A weak pointer lets fighters share one controller without the cache keeping it alive. Once
    // the last holder lets go, lock() gives null and the next call builds a new one.
    static std::weak_ptr<const platform::AnimatorController> cached;
    if (auto c = cached.lock()) return c;
    auto c = std::make_shared<platform::AnimatorController>();
    c->name = "Arena Fighter";
    c->AddLayer("Base", 1);
    c->AddState("Idle", 1, true);
    platform::AnimatorState& up = c->AddState("StandUpSpine", 1, false);
    // With an exit time and no conditions, getting up leads back to Idle by itself once the state
    // has played.
    up.transitions.push_back({.destinationState = "Idle", .hasExitTime = true});
    std::shared_ptr<const platform::AnimatorController> result = c;
    cached = result;
    return result;
}

// A fighter standing at x, facing the other: its body (what the arcs meet) and head, the spine
// its arrows leave from. They ride on its ragdoll, one rigid body in the duel's plane turning
// about the feet, held still until a hit knocks it over: it comes down where it stood.
platform::MeshRenderer& BuildFighter(platform::Scene& scene, const char* name, float x, platform::Color color,
                                     const char* layer, platform::Transform*& root, Arena::ArenaArrowman*& fighter) {
    // The sign of x decides the side throughout: negative is the player, facing right with its
    // body box hidden; positive is the bot, turned round with its body box visible. The root and
    // the fighter come back through the reference parameters, the body's renderer as the result.
    platform::GameObject& o = scene.CreateObject(name);
    o.layer = platform::LayerMask::NameToLayer(layer);
    o.transform().SetPosition({x, 0, 0});
    // Its right is the way it shoots, its back the way a hit pushes it.
    if (x > 0) o.transform().SetEulerAngles({0, 180, 0});
    root = &o.transform();
    fighter = o.AddComponent<Arena::ArenaArrowman>();
    fighter->isBot = x > 0;
    // The rigid body sits on a child, so a fall moves and turns the torso with everything under it
    // while the root stays where the fighter was placed.
    platform::GameObject& torso = Child(o, std::string(name) + "Ragdoll");
    torso.layer = o.layer;
    auto* rb = torso.AddComponent<platform::Rigidbody>();
    rb->SetMass(40);
    rb->SetIsKinematic(true);
    // This leaves movement along x and y and turning about z, so a knocked fighter cannot drift or
    // twist out of the duel's plane.
    rb->SetConstraints(platform::RigidbodyConstraints::FreezePositionZ | platform::RigidbodyConstraints::FreezeRotationX |
                       platform::RigidbodyConstraints::FreezeRotationY);
    // The body is centred at 1 and 2 high, so it reaches from 0 to 2. The head is centred at 2.3
    // and 0.6 high, from 2 to 2.6, so the boxes touch with no gap for an arrow to pass through.
    platform::MeshRenderer& body = Part(torso, std::string(name) + "Body", {0, 1, 0}, {0.9f, 2, 0.6f}, color, 1, *fighter);
    platform::MeshRenderer& head =
        Part(torso, std::string(name) + "Head", {0, 2.3f, 0}, {0.6f, 0.6f, 0.6f}, {0.9f, 0.75f, 0.6f, 1}, kHeadFactor, *fighter);
    head.gameObject().tag = Arena::ArenaArrowman::kHeadTag;
    // As a child of the torso, the point follows the body when it tips.
    fighter->spine = &Child(torso, std::string(name) + "Spine", {0, 1.6f, 0}).transform();
    // What shows is the dressed figure; of the parts' boxes only the opponent's body stays, see-through,
    // the mark the arc tints when it meets the opponent.
    head.SetEnabled(false);
    if (x < 0) body.SetEnabled(false);
    // The figure's template has to be registered before this scene is built. If Find gives null,
    // the fighter gets no figure and arenaArrowmanBuilder is not set here.
    if (const platform::ObjectTemplate* look = scene.world().templates().Find(kArenaArrowmanTemplate)) {
        platform::GameObject& figure = scene.world().Instantiate(*look, &torso.transform());
        // The figure faces +z by itself. The player's root is not turned, so a yaw of 120 points
        // it along +x and somewhat towards the camera at negative z. The enemy's root adds 180 to
        // its 60, and 240 is the mirror image of that.
        figure.transform().SetLocalPosition({});
        // Facing the other fighter, a little turned to the camera.
        figure.transform().SetLocalEulerAngles({0, x < 0 ? 120.0f : 60.0f, 0});
        fighter->arenaArrowmanBuilder = figure.GetComponent<Arena::ArenaArrowmanBuilder>();
    }

    auto* animator = o.AddComponent<platform::Animator>();
    animator->SetRuntimeAnimatorController(FighterController());
    auto* ragdoll = o.AddComponent<RagdollHelper>();
    ragdoll->animator = animator;
    // The torso is the ragdoll's one part, so the figure falls as a single stiff piece.
    ragdoll->SetParts({RagdollHelperBase::BodyPart(rb, {}, platform::Quaternion::Identity())});
    ragdoll->SetTransition(0.5f);
    ragdoll->SetAnimationTime(0.5f);
    auto* reactions = o.AddComponent<RagdollAnimator>();
    reactions->ragdollHelper = ragdoll;
    // Lifted a little and turned over backwards: a head hit turns it faster.
    const auto knockOver = [&](RagdollAnimator::RagdollAnimationHead& a, platform::MeshRenderer& struck, float turn) {
        // The collider tells which box was struck, while the part to push is the same rigid body
        // for both reactions.
        a.colliders = {struck.gameObject().GetComponent<platform::Collider>()};
        a.part = rb;
        a.upForce = 40;
        a.backForce = 10;
        a.rotateForce = turn;
        a.noGravityTime = 0.2f;
    };
    // Lift and push are equal for both reactions; only the turn differs, 60 for the head against
    // 40 for the body.
    knockOver(reactions->headAnimation, head, 60);
    knockOver(reactions->torsoAnimation, body, 40);
    fighter->ragdollHelper = ragdoll;
    fighter->ragdollAnimator = reactions;
    return body;
}

// A health bar over its side of the screen: a dark back, the fill scaled by the health left, the number.
platform::Transform& HealthBar(platform::RectTransform& root, const char* name, float x, platform::Color color,
                               platform::Text*& number) {
    platform::Image& back = Panel(root, std::string(name) + "Back", {x, 700}, {420, 60});
    // A fill of 400 by 44 in a back of 420 by 60 leaves a dark border of 10 at the sides and 8
    // above and below.
    platform::Image& fill = Panel(*back.rectTransform(), name, {}, {400, 44}, color);
    fill.raycastTarget = false;
    // The number hangs on the back, not on the fill, so scaling the fill as health drops does not
    // squash the digits.
    number = &Label(*back.rectTransform(), std::string(name) + "Text", "100", {}, {400, 60}, 44);
    return fill.rectTransform()->transform();
}


// A flag stand-in: a coloured plate with the region's code on it.
void Flag(platform::RectTransform& parent, const std::string& name, platform::Vector2 at, platform::Vector2 size,
          Arena::MatchmakingWindow::ArenaPreview& card) {
    platform::Image& flag = Panel(parent, name, at, size);
    card.flag = &flag;
    card.flagCode = &Label(*flag.rectTransform(), name + "Code", "", {}, size, 44, {0.08f, 0.08f, 0.1f, 1});
}

// One fighter's card: avatar and flag, name, rating, power and what it wears.
void BuildCard(platform::RectTransform& window, const std::string& side, float x,
               Arena::MatchmakingWindow::ArenaPreview& card) {
    platform::Image& back = Panel(window, side + "Card", {x, 30}, {420, 540}, {0.16f, 0.18f, 0.24f, 1});
    platform::RectTransform& c = *back.rectTransform();
    // Points at the whole card, so animating it carries the avatar, flag, texts and equipment
    // along.
    card.animation = &c.transform();
    card.image = &Panel(c, side + "Avatar", {-40, 170}, {160, 160});
    Flag(c, side + "Flag", {120, 210}, {120, 72}, card);
    card.nickname = &Label(c, side + "Nickname", "", {0, 40}, {400, 70}, 48);
    card.scores = &Label(c, side + "Rating", "", {0, -25}, {400, 60}, 44, kGold);
    card.power = &Label(c, side + "Power", "", {0, -85}, {400, 60}, 44);
    platform::RectTransform& holder = Rect(c, side + "Equipment", {0, -190}, {400, 110});
    // The three item icons share this holder, so they can be shown or hidden together.
    card.equipmentHolder = &holder.gameObject();
    // The two arrays run in parallel, so their order must match. The second holds pointers to the
    // card's own references, and assigning through them fills bow, helmet and body on the card.
    // The icons land at x -120, 0 and 120; being 100 wide, they leave gaps of 20.
    const char* slots[] = {"Bow", "Helmet", "Body"};
    platform::Ref<platform::Image>* icons[] = {&card.bow, &card.helmet, &card.body};
    for (int i = 0; i < 3; ++i) {
        *icons[i] = &Panel(holder, side + slots[i], {-120.0f + 120.0f * static_cast<float>(i), 0}, {100, 100});
    }
}

void BuildMatchmakingWindow(platform::RectTransform& root, Arena::ArenaGameManager& manager) {
    platform::Image& back = Panel(root, "MatchmakingWindow", {0, 0}, {980, 900});
    platform::RectTransform& w = *back.rectTransform();
    auto* window = back.gameObject().AddComponent<Arena::MatchmakingWindow>();
    window->canvas = &back.gameObject();
    window->canvasGroup = back.gameObject().AddComponent<platform::CanvasGroup>();
    Label(w, "MatchmakingTitle", "Opponent found", {0, 380}, {800, 80}, 52, kGold);
    // Cards 420 wide centred at -260 and 260 cover -470 to -50 and 50 to 470. Both fit in the
    // window's 980 and leave 100 in the middle for the "VS".
    BuildCard(w, "Player", -260, window->playerPreview);
    BuildCard(w, "Enemy", 260, window->enemyPreview);
    // Has to follow the enemy's BuildCard call, which sets equipmentHolder.
    window->enemyItems.emplace_back(window->enemyPreview.equipmentHolder.get());
    window->vsImage = &Label(w, "VersusText", "VS", {0, 30}, {120, 120}, 110, kGold).rectTransform()->transform();
    window->waitToStart = &Label(w, "CountdownText", "", {0, -280}, {800, 70}, 48, kGold);
    // Other archers looking for a match.
    for (int i = 0; i < 6; ++i)
        window->randomPlayersAvatars.emplace_back(
            &Panel(w, "WaitingAvatar" + std::to_string(i), {-325.0f + 130.0f * static_cast<float>(i), -370}, {100, 100}));
    manager.matchmakingWindow = window;
}

// The fighters' names and flags over their health bars.
void BuildHealthDisplay(platform::RectTransform& root, Arena::ArenaGameManager& manager) {
    auto* display = root.gameObject().AddComponent<Arena::ArenaHealthDisplay>();
    // The card is held by reference, so what the loop writes lands on the display component and
    // not on a copy. Only the flag, its code and the nickname are filled; the other fields of
    // these previews stay as they were.
    struct Side {
        const char* name;
        float x;
        Arena::MatchmakingWindow::ArenaPreview& card;
    } sides[] = {{"Player", -280, display->playerPreview}, {"Enemy", 280, display->enemyPreview}};
    for (Side& side : sides) {
        // For the player, at x -280, the flag covers -490 to -390 and the name -380 to -60. The
        // flag's left edge thus lines up with that of the 420 wide health bar below.
        Flag(root, std::string(side.name) + "HudFlag", {side.x - 160, 780}, {100, 64}, side.card);
        side.card.nickname = &Label(root, std::string(side.name) + "HudName", "", {side.x + 60, 780}, {320, 64}, 44);
    }
    manager.healthDisplay = display;
}

// The match's stages: ground, stands and light of their own, and where each fighter may stand.
void BuildEnvironments(platform::Scene& scene, Arena::ArenaGameManager& manager) {
    struct Stage {
        const char* name;
        platform::Color ground, stands;
        Arena::ArenaEnvironmentOptions look;
        bool tumbleweeds;
    } stages[] = {
        {"Desert", {0.62f, 0.52f, 0.36f, 1}, {0.35f, 0.3f, 0.28f, 1},
         {{0.55f, 0.5f, 0.45f, 1}, {0.45f, 0.4f, 0.33f, 1}, {0.25f, 0.2f, 0.15f, 1}, false, {}, 0.01f}, true},
        {"Meadow", {0.3f, 0.38f, 0.25f, 1}, {0.4f, 0.32f, 0.22f, 1},
         {{0.45f, 0.55f, 0.7f, 1}, {0.35f, 0.4f, 0.35f, 1}, {0.15f, 0.2f, 0.12f, 1}, false, {}, 0.01f}, false},
        {"Snowfield", {0.85f, 0.87f, 0.9f, 1}, {0.3f, 0.32f, 0.38f, 1},
         {{0.6f, 0.65f, 0.75f, 1}, {0.5f, 0.52f, 0.56f, 1}, {0.35f, 0.35f, 0.4f, 1}, true, {0.8f, 0.84f, 0.9f, 1}, 0.008f},
         false},
    };
    auto* service = manager.gameObject().AddComponent<Arena::ArenaEnvironmentService>();
    // Reads the fighters' transforms from the manager, so both must be stored there before this
    // function runs.
    service->playerSpawnPoint = manager.player;
    service->enemySpawnPoint = manager.enemy;
    for (const Stage& stage : stages) {
        // A stage hangs whole under its own root, with its options and spawn points listed on the
        // root's data component. All the stages are built around the same origin, so the fighters'
        // coordinates suit any of them.
        platform::GameObject& root = scene.CreateObject(std::string("Environment") + stage.name);
        auto* data = root.AddComponent<Arena::ArenaEnvironmentData>();
        data->options = stage.look;
        // The slab is 0.1 thick and centred at -0.05, which puts its top at exactly 0, the height
        // of the fighters' feet.
        platform::GameObject& ground = Child(root, std::string(stage.name) + "Ground", {0, -0.05f, 0});
        Box(ground, {90, 0.1f, 70}, stage.ground);
        ground.AddComponent<platform::BoxCollider>()->SetSize({90, 0.1f, 70});
        // Centred at 3 and 6 high, the stands rise from the ground to 6. They lie behind the
        // duel's plane, from z 7.5 to 8.5.
        platform::GameObject& stands = Child(root, std::string(stage.name) + "Stands", {0, 3, 8});
        Box(stands, {60, 6, 1}, stage.stands);
        stands.AddComponent<platform::BoxCollider>()->SetSize({60, 6, 1});
        // Close enough that the player's view holds both fighters in an upright window.
        int n = 0;
        for (float x : {-8.0f, -7.5f, -7.0f})
            data->playerSpawnPoint.emplace_back(&Child(root, "PlayerSpawn" + std::to_string(n++), {x, 0, 0}).transform());
        // Numbering starts again for the enemy's side, so points with the same index mirror each
        // other: index 1 is -7.5 for the player and 7.5 for the enemy.
        n = 0;
        for (float x : {8.0f, 7.5f, 7.0f}) {
            // Facing the player, as the opponent is placed with the point's turn.
            platform::Transform& point = Child(root, "EnemySpawn" + std::to_string(n++), {x, 0, 0}).transform();
            point.SetEulerAngles({0, 180, 0});
            data->enemySpawnPoint.emplace_back(&point);
        }
        if (stage.tumbleweeds)
            for (float x : {-3.0f, 4.0f}) {
                // The depth follows from x: -3 gives z -17 and 4 gives z -10. Both lie between the
                // camera at -30 and the fighters at 0, on separate tracks.
                platform::GameObject& weed = Child(root, "Tumbleweed", {x, 0.4f, -14 + x});
                Box(weed, {0.7f, 0.7f, 0.7f}, {0.55f, 0.42f, 0.25f, 1});
                weed.AddComponent<Arena::ArenaTurmleweed>()->speed = 0.5f;
            }
        // The list keeps the table's order, so index 0 is the desert, 1 the meadow and 2 the
        // snowfield.
        service->environmentDatas.emplace_back(data);
    }
    manager.environmentService = service;
}

// The spectators' controller: they sit or stand from "StartTrigger" by "Sit"
// and play cheer "Anim" at each "PlayAnim", then go back to how they were.
std::shared_ptr<const platform::AnimatorController> SpectatorController() {
    using Mode = platform::AnimatorConditionMode;
    using Type = platform::AnimatorControllerParameterType;
    // Held weakly like the fighters' controller: spectators share one instance, and the cache does
    // not keep it alive after they are gone.
    static std::weak_ptr<const platform::AnimatorController> cached;
    if (auto c = cached.lock()) return c;
    auto c = std::make_shared<platform::AnimatorController>();
    c->name = "Spectator";
    c->AddParameter("Sit", Type::Bool);
    c->AddParameter("StartTrigger", Type::Trigger);
    c->AddParameter("PlayAnim", Type::Trigger);
    c->AddParameter("Anim", Type::Int);
    c->AddLayer("Base", 1);
    c->AddState("Stand", 1, true);
    c->AddState("Sit", 1, true);
    auto& any = c->layers.front().anyStateTransitions;
    // Both transitions wait for the same trigger and test "Sit" in opposite ways, so exactly one
    // fits. "Sit" must therefore be set before "StartTrigger" is raised.
    any.push_back({.destinationState = "Sit", .conditions = {{Mode::If, "StartTrigger"}, {Mode::If, "Sit"}}});
    any.push_back({.destinationState = "Stand", .conditions = {{Mode::If, "StartTrigger"}, {Mode::IfNot, "Sit"}}});
    // State name and condition come from the same index: for i = 2, "Cheer2" is entered when
    // "PlayAnim" fires while "Anim" equals 2. An "Anim" outside 0 to kCheers - 1 matches no cheer,
    // and the spectator stays as it is.
    for (int i = 0; i < Arena::Arena4Cheers::kCheers; ++i) {
        const std::string name = "Cheer" + std::to_string(i);
        platform::AnimatorState& cheer = c->AddState(name, 1.2f + 0.2f * static_cast<float>(i), false);
        // When a cheer has played out, "Sit" still holds the pose chosen at the start, and the two
        // opposite conditions lead back to it.
        cheer.transitions.push_back({.destinationState = "Sit", .conditions = {{Mode::If, "Sit"}}, .hasExitTime = true});
        cheer.transitions.push_back({.destinationState = "Stand", .conditions = {{Mode::IfNot, "Sit"}}, .hasExitTime = true});
        any.push_back({.destinationState = name,
                       .conditions = {{Mode::If, "PlayAnim"}, {Mode::Equals, "Anim", static_cast<float>(i)}}});
    }
    std::shared_ptr<const platform::AnimatorController> result = c;
    cached = result;
    return result;
}

// A row of spectators along the top of the stands, cheering at every hit.
void BuildSpectators(platform::Scene& scene, Arena::ArenaGameManager& manager) {
    platform::GameObject& crowd = scene.CreateObject("Spectators");
    auto* cheers = crowd.AddComponent<Arena::Arena4Cheers>();
    const platform::Color shirts[] = {{0.7f, 0.3f, 0.25f, 1}, {0.3f, 0.5f, 0.3f, 1}, {0.35f, 0.35f, 0.6f, 1},
                                      {0.65f, 0.55f, 0.25f, 1}};
    for (int i = 0; i < 10; ++i) {
        // Ten spectators three units apart run from -13.5 to 13.5, so the row is centred on the
        // duel.
        const float x = -13.5f + 3.0f * static_cast<float>(i);
        // A body 1.6 high centred at 6.8 has its lower edge at 6, the top of the stands.
        platform::GameObject& fan = Child(crowd, "Spectator" + std::to_string(i), {x, 6.8f, 8});
        Box(fan, {0.7f, 1.6f, 0.5f}, shirts[i % 4]);
        Box(Child(fan, "SpectatorHead", {0, 1.05f, 0}), {0.45f, 0.45f, 0.45f}, {0.9f, 0.75f, 0.6f, 1});
        auto* animator = fan.AddComponent<platform::Animator>();
        animator->SetRuntimeAnimatorController(SpectatorController());
        cheers->animators.emplace_back(animator);
    }
    manager.afterInit.emplace_back(cheers);
}

// The aim gauge at the left: a bar, the marker on it and the angle beside.
void BuildAngleLine(platform::RectTransform& root, Arena::ArenaGameManager& manager) {
    platform::Image& panel = Panel(root, "AimGaugePanel", {-330, 330}, {260, 330});
    platform::RectTransform& p = *panel.rectTransform();
    auto* gauge = panel.gameObject().AddComponent<Arena::UIAngleLine>();
    platform::Image& bar = Panel(p, "AimGaugeBar", {-75, 0}, {24, 280}, {0.08f, 0.08f, 0.1f, 1});
    bar.raycastTarget = false;
    // The marker is a child of the bar, so its position counts from the bar's own place and moves
    // with the panel.
    platform::Image& marker = Panel(*bar.rectTransform(), "AimGaugeMarker", {}, {70, 18}, kGold);
    marker.raycastTarget = false;
    gauge->slider = &marker.rectTransform()->transform();
    // At 130 from the middle, a marker 18 high ends at 139, just within the bar's half height of
    // 140. A change to either size needs a matching range.
    gauge->slideRange = 130;
    gauge->text = &Label(p, "AimGauge", "", {40, 0}, {170, 110}, 64, kGold);
    manager.angleLine = gauge;
}

void BuildArenaArrow(platform::GameObject& root) {
    // A shaft along its flight; the trigger as long, so no step of a flight at the match's
    // speed passes a head without touching it.
    constexpr platform::Vector3 kShaft{0.9f, 0.08f, 0.08f};
    Box(Child(root, "ArenaArrowShaft"), kShaft, {0.95f, 0.9f, 0.75f, 1});
    auto* body = root.AddComponent<platform::Rigidbody>();
    body->SetMass(0.1f);
    // Collisions and physics torque cannot turn the arrow; its direction has to be set by code.
    body->SetFreezeRotation(true);
    // A new arrow is not moved by gravity or forces until it is made non-kinematic.
    body->SetIsKinematic(true);
    auto* trigger = root.AddComponent<platform::BoxCollider>();
    // Wider than the drawn shaft, 0.2 against 0.08, so an arrow passing within 0.06 of its visible
    // side still touches. Being a trigger, it reports the contact without pushing what it meets.
    trigger->SetSize({kShaft.x, 0.2f, 0.2f});
    trigger->SetIsTrigger(true);
    auto* arrow = root.AddComponent<Arena::ArenaArrow>();
    arrow->rb = body;
    arrow->collider = trigger;
}

}  // namespace

// The key is the constant declared on SpawnServiceBase, so registering and spawning cannot drift
// apart in spelling. Run this before the first arrow is made.
void RegisterArenaTemplates(platform::World& world) {
    world.templates().Register(Arena::SpawnServiceBase::kArrowTemplate, BuildArenaArrow);
}

void BuildArenaScene(platform::Scene& scene) {
    // The camera looks down by 6 degrees from a height of 5. Over the 30 units to the duel's plane
    // that drops about 3.15, so the view's centre meets it near 1.85, at the fighters' upper
    // bodies.
    platform::GameObject& cameraObject = AddCameraAndServices(scene, {0, 5, -30}, {6, 0, 0});

    platform::GameObject& managerObject = scene.CreateObject("ArenaGameManager");
    auto* manager = managerObject.AddComponent<Arena::ArenaGameManager>();
    manager->record = managerObject.AddComponent<Arena::Arena_DataController>();
    // First, so the match's clock runs from the scene's first step.
    managerObject.AddComponent<Arena::ArenaTimeService>();
    manager->accountsBuilderService = managerObject.AddComponent<Arena::ArenaAccountsBuilderService>();
    manager->analytics = managerObject.AddComponent<Arena::ArenaAnalytics>();
    auto* input = managerObject.AddComponent<Arena::InputService>();
    // About an eighth of a degree per pixel of drag at the match's clock and sixty frames a second.
    input->sense = 48;
    manager->inputService = input;
    // Needs the record created above; analytics and the manager work on the same data controller.
    manager->analytics->arenaDataController = manager->record;
    manager->loader = &AddBonusLoader(scene);
    // The opponent's aim over its skill (0 for a new player's ratings, 1 near the top league): a wide
    // first offset and coarse corrections at 0, nearly true at 1.
    auto& bot = manager->bot;
    bot.firstShotAngleOffset = {7, 1.5f};
    // Each curve is a straight line from its value at skill 0 to its value at skill 1. At skill
    // 0.5 the miss angles run from 1 to 4, the hit angles from 2 to 6.5, the chance is 0.625 and
    // the shots are 3. The lower curves stay below the upper ones over the whole range, and a
    // change should keep that.
    bot.missAngleLower = platform::AnimationCurve::Linear(0, 1.5f, 1, 0.5f);
    bot.missAngleUpper = platform::AnimationCurve::Linear(0, 6, 1, 2);
    bot.hitAngleLower = platform::AnimationCurve::Linear(0, 3, 1, 1);
    bot.hitAngleUpper = platform::AnimationCurve::Linear(0, 9, 1, 4);
    bot.lerpSystemChance = platform::AnimationCurve::Linear(0, 0.35f, 1, 0.9f);
    bot.lerpShotsForHit = platform::AnimationCurve::Linear(0, 4, 1, 2);
    // The bot's force and the enemy spawner's force further down both come from the manager's
    // arrow speed. They must agree, or the bot would aim for a flight its arrows do not make.
    bot.force = manager->arrowSpeed;

    // Call Apply once per scene: it first saves the layer matrix, so a second call would save the
    // duel's own rules as the state to put back. Sitting on the manager's object, the component
    // restores the matrix when that object is destroyed.
    managerObject.AddComponent<ArenaLayers>()->Apply();
    // Both colours have a low alpha, which keeps the box see-through over the dressed figure. The
    // first is set before the enemy is built, because BuildFighter is given it as the body's
    // colour.
    manager->enemyColor = {0.8f, 0.2f, 0.15f, 0.25f};
    manager->enemyAimedColor = {0.2f, 0.9f, 0.25f, 0.45f};
    platform::Transform* player = nullptr;
    platform::Transform* enemy = nullptr;
    Arena::ArenaArrowman* playerFighter = nullptr;
    Arena::ArenaArrowman* enemyFighter = nullptr;
    BuildFighter(scene, "ArenaPlayer", -kFighterX, {0.2f, 0.4f, 0.75f, 1}, "Player", player, playerFighter);
    // The spelling "Enemie" must match the name looked up in the duel's layer rules, or the enemy
    // would not be on the layer those rules set. The returned body is kept for tinting; the
    // player's is not needed, as it is hidden.
    platform::MeshRenderer& enemyBody =
        BuildFighter(scene, "ArenaEnemy", kFighterX, manager->enemyColor, "Enemie", enemy, enemyFighter);
    manager->player = player;
    manager->enemy = enemy;
    manager->enemyBody = &enemyBody;
    auto* playerSpawn = Child(managerObject, "PlayerSpawnService").AddComponent<Arena::PlayerSpawnService>();
    playerSpawn->spawnedPlayer = playerFighter;
    // The arrow layers decide whom a shot can hit: this one passes through the player and meets
    // the enemy, and the enemy's layer does the reverse.
    playerSpawn->arrowLayer = platform::LayerMask::NameToLayer("ArrowsPlayer");
    manager->playerSpawn = playerSpawn;
    auto* enemySpawn = Child(managerObject, "EnemySpawnService").AddComponent<Arena::EnemySpawnService>();
    enemySpawn->spawnedPlayer = enemyFighter;
    enemySpawn->arrowLayer = platform::LayerMask::NameToLayer("ArrowsEnemy");
    enemySpawn->force = manager->arrowSpeed;
    // Generated opponents stand about twice the hits of the scripted first ones.
    enemySpawn->healthModify = 1.6f;
    manager->enemySpawn = enemySpawn;
    BuildEnvironments(scene, *manager);
    BuildSpectators(scene, *manager);
    auto* camera = managerObject.AddComponent<Arena::CameraService>();
    camera->camera = &cameraObject.transform();
    // The camera is given the roots, not the spine points on the torsos, so a fighter's fall does
    // not drag the view along.
    camera->playerSpine = player;
    camera->enemySpine = enemy;
    manager->cameraService = camera;

    platform::GameObject& arcObject = scene.CreateObject("AimArc");
    auto* arc = arcObject.AddComponent<platform::LineRenderer>();
    arc->startWidth = arc->endWidth = 0.12f;
    arc->startColor = arc->endColor = {1, 1, 1, 0.9f};
    manager->arc = arc;
    // The last shot has a line of its own, thinner and fainter, so it can stay visible next to the
    // current aim.
    platform::GameObject& oldArcObject = scene.CreateObject("LastShotArc");
    auto* oldArc = oldArcObject.AddComponent<platform::LineRenderer>();
    oldArc->startWidth = oldArc->endWidth = 0.08f;
    oldArc->startColor = oldArc->endColor = {1, 0.85f, 0.3f, 0.6f};
    manager->oldArc = oldArc;

    platform::Canvas& canvas = AddCanvas("ArenaCanvas");
    // The whole upright layout inside any window, landscape too.
    if (auto* scaler = canvas.gameObject().GetComponent<platform::CanvasScaler>()) look::FitWindow(*scaler);
    platform::RectTransform& root = canvas.rectTransform();
    // The match pays in rating and gems, not coins.
    if (platform::Transform* coins = root.transform().Find("Coins")) coins->gameObject().SetActive(false);
    // One variable serves both bars, so its value must be stored on the manager before the second
    // HealthBar call overwrites it.
    platform::Text* number = nullptr;
    manager->playerBar = &HealthBar(root, "PlayerHealth", -280, {0.12f, 0.32f, 0.7f, 1}, number);
    manager->playerHealthText = number;
    manager->enemyBar = &HealthBar(root, "EnemyHealth", 280, {0.6f, 0.15f, 0.12f, 1}, number);
    manager->enemyHealthText = number;
    BuildHealthDisplay(root, *manager);
    platform::Image& turn = Panel(root, "TurnPanel", {0, 580}, {900, 90});
    manager->turnText = &Label(*turn.rectTransform(), "TurnText", "", {}, {900, 90}, 44, kGold);
    manager->turnPanel = &turn.gameObject();
    BuildAngleLine(root, *manager);
    platform::Image& damage = Panel(root, "DamagePanel", {200, 440}, {280, 110});
    manager->damageText = &Label(*damage.rectTransform(), "DamageText", "", {}, {280, 110}, 64, {1, 0.5f, 0.45f, 1});
    manager->damagePanel = &damage.gameObject();

    BuildMatchmakingWindow(root, *manager);
    platform::Image& end = Panel(root, "ArenaEndScreen", {0, 0}, {900, 700});
    platform::RectTransform& e = *end.rectTransform();
    manager->resultText = &Label(e, "ResultText", "", {0, 200}, {800, 120}, 80, kGold);
    manager->ratingText = &Label(e, "RatingText", "", {0, 60}, {800, 80}, 44);
    manager->streakText = &Label(e, "StreakText", "", {0, -20}, {800, 80}, 44);
    platform::Button& exit = ButtonWith(e, "ExitButton", "Exit", {0, -180});
    // The listener holds a checked reference instead of a bare pointer, so a click after the
    // manager is gone does nothing.
    const platform::Ref<Arena::ArenaGameManager> ref(manager);
    exit.onClick.AddListener([ref] {
        if (ref) ref->ExitFromMode();
    });
    manager->exitButton = &exit.gameObject();
    manager->endScreen = &end.gameObject();
    // Hidden only after its contents are built and wired; the manager holds endScreen to bring it
    // up.
    end.gameObject().SetActive(false);

    // The rating star over the end screen, on a canvas of its own that goes on
    // into the level scene and flies the star into the arena tab.
    platform::Canvas& starCanvas = platform::ui::CreateCanvas("ArenaStarCanvas", 40);
    if (auto* scaler = starCanvas.gameObject().GetComponent<platform::CanvasScaler>()) look::FitWindow(*scaler);
    auto* move = starCanvas.gameObject().AddComponent<Arena::UIArenaCrossSceneMove>();
    platform::Image& star = Panel(starCanvas.rectTransform(), "ArenaStar", {0, 330}, {200, 110}, kGold);
    // The star and its text let taps through, so they cannot block a control beneath them on the
    // end screen.
    star.raycastTarget = false;
    platform::Text& starText =
        Label(*star.rectTransform(), "ArenaStarText", "+10", {}, {200, 110}, 60, {0.12f, 0.1f, 0.05f, 1});
    starText.raycastTarget = false;
    // Only the star is switched off. Its canvas stays active, and with it the component that moves
    // the star.
    star.gameObject().SetActive(false);
    move->star = star.rectTransform();
    move->starText = &starText;
    // Handed over now, because the star's canvas goes on into the next scene while the manager
    // belongs to this one.
    move->ratingPoints = manager->ratingPoints;
    manager->crossSceneMove = move;
}

}  // namespace content
