/*
 * Adds the scripted pieces of a level to a scene that already stands: reinforcements, cut-scene
 * units, hero intros, the bomb lesson and the moving bastions. The functions that take a
 * LevelParts read the bastions, the level driver and the scene from it and leave new objects and
 * components behind. Reinforcements and intros are built on an inactive object, filled in
 * completely and activated last, so no component goes live with unset fields. Units and groups are
 * placed in the local space of the enemy's persons transform, which also holds the enemy's row.
 * What must happen during the fight hangs on the level's events, through references that are
 * tested before use.
 */
#include "content/scenes/level_scripts.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/bastion/arrowmans_group.h"
#include "battle/bastion/arrowmans_group_enemy.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/bastion_mover.h"
#include "battle/bastion/elephant_mode_manager.h"
#include "battle/bastion/enemy_bastion.h"
#include "battle/bastion/player_bastion.h"
#include "battle/cutscene/bomb_demo.h"
#include "framework/camera/camera_follow.h"
#include "weapons/bomb/bomb_tutorial_add.h"
#include "battle/cutscene/demo_fixer.h"
#include "battle/cutscene/giga_stone_man.h"
#include "battle/cutscene/hard_level1_demo_controller.h"
#include "battle/cutscene/hard_level2_demo_controller.h"
#include "battle/effects/camera_shake.h"
#include "battle/environment/environment_helpers.h"
#include "battle/projectiles/arrows_modifier.h"
#include "battle/reinforce/england_queen_reinforce.h"
#include "battle/reinforce/fly_carpet_reinforce.h"
#include "battle/reinforce/france_reinforce.h"
#include "battle/units/arab_carpet.h"
#include "battle/units/dragon_animations.h"
#include "battle/reinforce/queen_man_motivation.h"
#include "battle/reinforce/reinforce.h"
#include "battle/reinforce/reinforce_data.h"
#include "battle/reinforce/reinforce_kills.h"
#include "battle/reinforce/reinforce_sound.h"
#include "battle/reinforce/ukrainian_mlrs_reinforce.h"
#include "battle/reinforce/ukrainian_reinforce.h"
#include "battle/objects/destroyable.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "content/scenes/mount_panel.h"
#include "content/scenes/hero_offer.h"
#include "content/templates/battle_templates.h"
#include "content/templates/special_units.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/initer.h"
#include "framework/flow/level_manager.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_list_object.h"
#include "lobby/heroes/heroes_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/animation/timeline_player.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "shop/offers/ui_heroes_offers_manager.h"

namespace content {

namespace {

using Keldrath_Game::DemoFixer;
using Keldrath_Game::Bomb::BombTutorialAdd;
using Keldrath_Game::Gameplay::Arrowman;
using Keldrath_Game::Gameplay::Bastion;
using Keldrath_Game::Gameplay::Enemy_Bastion;

// The model of the cut-scenes' featured units: layers 0 to 8 with the states
// and parameters their scripts play.
std::shared_ptr<const platform::AnimatorController> CutsceneController() {
    // The cache is weak, so it does not keep the controller alive. Callers share one instance
    // while somebody still owns it; once the last owner is gone, lock() returns null and the next
    // call builds a fresh one.
    static std::weak_ptr<const platform::AnimatorController> cached;
    if (auto c = cached.lock()) return c;
    auto c = std::make_shared<platform::AnimatorController>();
    c->name = "Cutscene";
    c->AddParameter("NotShoot", platform::AnimatorControllerParameterType::Bool);
    c->AddParameter("WeaponID", platform::AnimatorControllerParameterType::Int);
    c->AddParameter("HardLanding1", platform::AnimatorControllerParameterType::Trigger);
    // The states below sit on layers 1, 7 and 8 besides 0, so nine layers must exist before any
    // state is added. Only layer 0 starts with weight 1; the others start at 0.
    for (int i = 0; i < 9; ++i) c->AddLayer("Layer " + std::to_string(i), i == 0 ? 1.0f : 0.0f);
    c->AddState("Idle", 1, true, 0);
    c->AddState("Stone", 1.5f, false, 1);
    c->AddState("Walk", 1, true, 7);
    c->AddState("New State", 1, true, 8);
    std::shared_ptr<const platform::AnimatorController> result = c;
    // Assigning to the weak pointer adds no owner: until a caller stores the returned pointer, the
    // controller lives only through it.
    cached = result;
    return result;
}

// The bomb level's intro: "Activate" as it starts, "Disactivate" at the end
// of the "DemoEnd" state the demo's end plays.
std::shared_ptr<const platform::AnimatorController> BombIntroController() {
    // Weakly cached like the cut-scene controller: shared while in use, rebuilt after the last
    // owner lets go.
    static std::weak_ptr<const platform::AnimatorController> cached;
    if (auto c = cached.lock()) return c;
    auto c = std::make_shared<platform::AnimatorController>();
    c->name = "Bomb Intro";
    c->AddLayer("Base", 1);
    c->AddState("Intro", 0.5f, false, 0).clip.events.push_back({0.1f, "Activate"});
    // The state's name comes from BombTutorialAdd, so the code that plays it and this controller
    // cannot drift apart. The event sits at 0.4 of a 0.5 clip; moved past the clip's length it
    // would lie outside what is played.
    c->AddState(BombTutorialAdd::kDemoEndState, 0.5f, false, 0).clip.events.push_back({0.4f, "Disactivate"});
    std::shared_ptr<const platform::AnimatorController> result = c;
    cached = result;
    return result;
}

// Maps a level to the name of its nationless unit's template. A level the data does not know gives
// "Archer", so the result is never empty for that reason; it may still name a template the world
// lacks, which AddEnemyUnit handles.
std::string UnitTemplateName(int level) {
    const auto data = Template::Scriptable::GameDataObject::GetData();
    const ::UnitTemplate* unit = data->GetUnit(level, EUnitNation::NoNation, true);
    return unit ? unit->prefab : "Archer";
}

// An enemy unit from its template under `parent`, at `local`.
Arrowman* AddEnemyUnit(platform::World& world, platform::Transform& parent, int level, const platform::Vector3& local) {
    const platform::ObjectTemplate* tmpl = world.templates().Find(UnitTemplateName(level));
    // Null is an expected result here. WaveTemplate and StoneGiant test for it, while the waiting
    // groups and the carpet simply go without that rider or recruit.
    if (!tmpl) return nullptr;
    platform::GameObject& unit = world.Instantiate(*tmpl, &parent);
    // Callers pass the point on the floor and the origin height is added here. A caller that adds
    // it too would leave the unit floating by that height: {-3, 0, 0} already becomes {-3,
    // kUnitOriginHeight, 0}.
    unit.transform().SetLocalPosition(local + platform::Vector3{0, kUnitOriginHeight, 0});
    SetLayerRecursively(unit, platform::LayerMask::NameToLayer("Enemie"));
    return unit.GetComponent<Arrowman>();
}

// Returns the first archer in child order, or null for an empty row. Only direct children of
// persons are examined, so recruits nested inside a waiting group's holder are passed over even
// when that holder was added earlier.
Arrowman* FirstEnemyArcher(Enemy_Bastion& enemy) {
    platform::Transform* persons = enemy.persons.get();
    if (!persons) return nullptr;
    for (int i = 0; i < persons->childCount(); ++i)
        if (auto* man = persons->GetChild(i).gameObject().GetComponent<Arrowman>()) return man;
    return nullptr;
}

// A cut-scene lock, inactive until its cut-scene begins.
DemoFixer& AddCutscene(platform::Scene& scene, const std::string& name, float cooldown) {
    // The object is switched off before the fixer is added, so the lock does not take hold while
    // the level is being built. Whoever runs the cut-scene has to activate the object.
    platform::GameObject& o = scene.CreateObject(name);
    o.SetActive(false);
    auto* fixer = o.AddComponent<DemoFixer>();
    fixer->endCoodown = cooldown;
    return *fixer;
}

// A group of `count` that waits behind the bastion's edge and joins the enemy
// as a custom group, at the near end of the enemy's row.
template <class T>
T& AddWaitingGroup(LevelParts& parts, const std::string& name, int count) {
    // Builds a holder under persons with two children: the group with its recruits, and the wait
    // point. T has to offer groupEnemy and point. The holder is returned still inactive: the
    // caller sets the remaining fields, such as the turn count or the archers to be killed, and
    // then activates it.
    Enemy_Bastion& enemy = parts.enemy;
    platform::World& world = parts.scene.world();
    platform::Transform& persons = *enemy.persons;
    platform::GameObject& holder = parts.scene.CreateObject(name, &persons);
    holder.SetActive(false);
    platform::GameObject& groupObject = parts.scene.CreateObject("Group", &holder.transform());
    auto* group = groupObject.AddComponent<::Gameplay::ArrowmansGroupEnemy>();
    // The group is marked as custom and given the enemy's own missings and options while its
    // holder is inactive, so both are in place before it first becomes active.
    group->customInit = true;
    group->SetFullData(enemy.missings, enemy.options);
    // Joiners are recruits: the fight grows longer, not much harder.
    constexpr int level = 1;
    // Recruits line up 1.5 apart, away from the row: a count of 2 stands at x = -3 and x = -4.5.
    for (int i = 0; i < count; ++i)
        AddEnemyUnit(world, groupObject.transform(), level, {-3.0f - 1.5f * static_cast<float>(i), 0, 0});
    platform::GameObject& wait = parts.scene.CreateObject("WaitPoint", &holder.transform());
    // This point does not pass through AddEnemyUnit, so the origin height is added by hand. It
    // shares the first recruit's x and lies 2.5 along z from it.
    wait.transform().SetLocalPosition({-3.0f, kUnitOriginHeight, 2.5f});
    auto* member = holder.AddComponent<T>();
    member->groupEnemy = group;
    member->point = &wait.transform();
    return *member;
}

// A wave template of one archer at an end of the enemy's row, posed for
// the turn keeper's object, optionally with a two-second entrance cut-scene.
const platform::ObjectTemplate& WaveTemplate(LevelParts& parts, bool entrance) {
    platform::World& world = parts.scene.world();
    // The name is the registry key. It carries the scene's name because the pose differs from
    // scene to scene, and the entrance marker because one level registers both kinds.
    const std::string name = std::string(entrance ? "Reinforce Wave Entrance " : "Reinforce Wave ") + parts.scene.name();
    // A scene built again under the same name gets the template registered the first time, with
    // the pose worked out then.
    if (const platform::ObjectTemplate* found = world.templates().Find(name)) return *found;
    // The row's position is expressed in the level object's local space, because the template's
    // root uses it as a local position.
    const platform::Vector3 at = parts.level.transform().InverseTransformPoint(parts.enemy.persons->position());
    constexpr int level = 1;
    // The registry keeps this builder beyond the present call, so it captures plain values only.
    // Capturing parts by reference would leave it dangling; the world is taken from the root
    // instead.
    return world.templates().Register(name, [at, level, entrance](platform::GameObject& root) {
        platform::World& w = root.world();
        root.transform().SetLocalPosition(at);
        auto* data = root.AddComponent<Reinforce::Legacy::ReinforceData>();
        root.AddComponent<Reinforce::Legacy::ReinforceSound>();
        data->demoAnimator = root.AddComponent<platform::Animator>();
        // The two kinds of wave use opposite ends of the row, x = -3 with the entrance and x = 3
        // without, so they do not stand inside each other when both have arrived.
        const float x = entrance ? -3.0f : 3.0f;
        if (Arrowman* man = AddEnemyUnit(w, root.transform(), level, {x, 0, 0})) data->arrowmans.emplace_back(man);
        if (!entrance) return;
        platform::GameObject& scene = w.CreateObject("Entrance", &root.transform());
        auto* fixer = scene.AddComponent<DemoFixer>();
        fixer->endCoodown = 0.5f;
        auto* timeline = scene.AddComponent<platform::TimelinePlayer>();
        timeline->duration = 2;
        // The signals start and end the lock. The second one falls exactly on the timeline's
        // duration, so a change to one of these numbers needs the same change to the other.
        timeline->signals = {{0, "StartAnimation", std::nullopt}, {2, "EndAnimation", std::nullopt}};
    });
}

// The carpet's pieces in a row along it, waved by its animation. Each bone
// sits at a rider's origin height, its trigger box at the carpet's top, so a
// rider found standing on a piece rides at the piece's height. Triggers:
// arrows fly through the carpet to its riders.
void AddCarpetPieces(platform::Scene& scene, Keldrath_Game::Gameplay::ArabCarpet& rug) {
    // Five pieces of 0.8 make a carpet 4 long, centred on the rug's origin.
    constexpr int kPieces = 5;
    constexpr float kPieceLength = 0.8f;
    auto* wave = rug.gameObject().AddComponent<Dragon::DragonAnimations>();
    wave->maxY = 0.15f;
    wave->speed = 4;
    platform::GameObject& spine = scene.CreateObject("Carpet Bones", &rug.transform());
    spine.transform().SetLocalPosition({0, kUnitOriginHeight, 0});
    const int enemyLayer = platform::LayerMask::NameToLayer("Enemie");
    for (int i = 0; i < kPieces; ++i) {
        platform::GameObject& piece = scene.CreateObject("Carpet Piece", &spine.transform());
        piece.layer = enemyLayer;
        // Subtracting half of the last index centres the row. With five pieces that is 2, giving z
        // = -1.6, -0.8, 0, 0.8 and 1.6.
        piece.transform().SetLocalPosition({0, 0, (static_cast<float>(i) - (kPieces - 1) / 2.0f) * kPieceLength});
        auto* box = piece.AddComponent<platform::BoxCollider>();
        box->SetSize({1.6f, 0.1f, kPieceLength});
        // The spine was raised by the origin height, and the box is lowered by the same amount,
        // which brings it back to the level of the carpet itself.
        box->SetCenter({0, -kUnitOriginHeight, 0});
        box->SetIsTrigger(true);
        auto* body = piece.AddComponent<platform::Rigidbody>();
        // Kinematic bodies are not pulled by gravity or pushed by contacts, so the wave alone
        // places the pieces. Each piece goes into the ragdoll list and the bone list at the same
        // index.
        body->SetIsKinematic(true);
        rug.ragdoll.emplace_back(body);
        wave->bones.emplace_back(&piece.transform());
    }
    rug.animations = wave;
}

// The hero the intro features takes the place of the last archer of the
// enemy's row, as strong as the row's strongest archer.
Arrowman& AddFeaturedHero(LevelParts& parts, const char* hero) {
    // The strongest archer and the last archer are both looked up before the hero is created. The
    // hero becomes a child of persons itself, so a later search from the end would find the hero,
    // and its own data would join the comparison.
    platform::World& world = parts.scene.world();
    platform::Transform& persons = *parts.enemy.persons;
    const Keldrath_Game::Gameplay::ArrowmanData* strongest = nullptr;
    for (auto* data : persons.gameObject().GetComponentsInChildren<Keldrath_Game::Gameplay::ArrowmanData>(true))
        if (!strongest || data->level > strongest->level) strongest = data;
    Arrowman* last = nullptr;
    for (int i = persons.childCount() - 1; i >= 0 && !last; --i)
        last = persons.GetChild(i).gameObject().GetComponent<Arrowman>();
    // The template is dereferenced without a test: callers must pass a name that HeroTemplate has
    // returned, since that one has checked the registry.
    platform::GameObject& unit = world.Instantiate(*world.templates().Find(hero), &persons);
    unit.name = hero;
    SetLayerRecursively(unit, platform::LayerMask::NameToLayer("Enemie"));
    auto* data = unit.GetComponent<Keldrath_Game::Gameplay::ArrowmanData>();
    // Only health, power and level are taken over; everything else stays as in the hero's
    // template. With equal levels the first archer found counts, and with an empty row the hero
    // keeps its own numbers.
    if (strongest) {
        data->health = strongest->health;
        data->power = strongest->power;
        data->level = strongest->level;
    }
    if (last) {
        // The position is read before the archer is destroyed, since last is unusable afterwards.
        // It already includes the origin height, which the branch for an empty row has to add
        // itself. Immediate destruction means that code running next no longer meets the replaced
        // archer among the children.
        unit.transform().SetLocalPosition(last->transform().localPosition());
        world.DestroyImmediate(&last->gameObject());
    } else {
        unit.transform().SetLocalPosition({0, kUnitOriginHeight, 0});
    }
    return *unit.GetComponent<Arrowman>();
}

// The intro's own content (its overlay and effects), inactive outside the intro.
template <class T>
T& AddIntro(LevelParts& parts, int heroId, Arrowman& hero) {
    // Builds the root with its demo child and the overlay below that, then ties the intro to the
    // hero's animator and transform. T has to offer the fields set here. The root is returned
    // inactive so the caller can add particles, doors or a start point before switching it on.
    platform::GameObject& o = parts.scene.CreateObject("Hard Level Intro");
    o.SetActive(false);
    platform::GameObject& demo = parts.scene.CreateObject("Demo", &o.transform());
    platform::GameObject& overlay = parts.scene.CreateObject("Overlay", &demo.transform());
    overlay.AddComponent<platform::Canvas>();
    auto* group = overlay.AddComponent<platform::CanvasGroup>();
    // The overlay starts fully transparent. The intro's canvas field receives this group rather
    // than the Canvas, so its opacity can be changed as a whole.
    group->alpha = 0;
    auto* intro = o.AddComponent<T>();
    intro->demo = &demo;
    intro->canvas = group;
    intro->heroID = heroId;
    intro->unitAnimator = hero.animator;
    intro->unit = &hero.transform();
    return *intro;
}

// The featured hero's unit is the catalogue's; a level authored with a hero
// the catalogue lacks features none.
const char* HeroTemplate(const LevelParts& parts, int heroId) {
    // The returned pointer refers to the text inside the hero's catalogue entry and is valid only
    // while that entry stays unchanged. Null tells the caller to leave the row as it is and add no
    // intro.
    const Heroes::HeroData* hero = parts.heroes.GetHeroByID(heroId);
    if (!hero || hero->prefab.empty() || !parts.scene.world().templates().Find(hero->prefab)) {
        parts.scene.world().log().Error("hard level: no hero " + std::to_string(heroId) + " in the catalogue");
        return nullptr;
    }
    return hero->prefab.c_str();
}

// The scene's binding: the intro opens the fight.
void IntroAtBattleStart(LevelParts& parts, HardLevelDemoControllerBase& intro) {
    // The callback may outlive the intro, so it holds a reference that is tested when the battle
    // starts instead of a bare pointer.
    parts.level.StartBattle.Add([ref = platform::Ref<HardLevelDemoControllerBase>(&intro)] {
        if (ref) ref->Init();
    });
}

}  // namespace

namespace level_scripts {

// Puts two triggers on the level object: one wave tied to turn 2, and one with an entrance tied to
// the death of the row's first archer.
void LegacyWaves(LevelParts& parts) {
    platform::GameObject& keeper = parts.level.gameObject();
    auto* turns = keeper.AddComponent<Reinforce::Legacy::Reinforce>();
    // The address of the registered template is stored, not a copy, so the template has to stay in
    // the registry as long as the level runs.
    turns->reinforces.emplace_back().reinfocePrefab = &WaveTemplate(parts, false);
    turns->reinforces.back().turn = 2;
    auto* kills = keeper.AddComponent<Reinforce::Legacy::ReinforceKills>();
    kills->reinforces.emplace_back().reinfocePrefab = &WaveTemplate(parts, true);
    // With an empty row the list of archers to be killed stays empty.
    if (Arrowman* first = FirstEnemyArcher(parts.enemy)) kills->reinforces.back().arrowmans.emplace_back(first);
    // The scene's turn-change binding runs both checks.
    parts.level.OnChangeTurn.Add([t = platform::Ref<Reinforce::Legacy::Reinforce>(turns),
                                  k = platform::Ref<Reinforce::Legacy::ReinforceKills>(kills)] {
        // On a turn change the wave counted by turns is checked before the one counted by kills.
        if (t) t->CheckReinforce();
        if (k) k->CheckReinforce();
    });
}

// One recruit that depends on a turn count, here 1, and not on kills. The cut-scene lock and the
// count are set before the holder is activated.
void FrenchMarch(LevelParts& parts) {
    DemoFixer& cutscene = AddCutscene(parts.scene, "French March Cutscene", 0.5f);
    auto& march = AddWaitingGroup<Reinforce::FranceReinforce>(parts, "French Reinforcement", 1);
    march.demoFixer = &cutscene;
    march.turnsCount = 1;
    march.gameObject().SetActive(true);
}

// Two recruits, tied to the row's first archer through mustBeKilled. The search runs after the
// group was added, yet still finds an archer of the row, because the holder carries no Arrowman of
// its own.
void UkrainianMarch(LevelParts& parts) {
    auto& march = AddWaitingGroup<Reinforce::UkrainianReinforce>(parts, "Ukrainian Reinforcement", 2);
    if (Arrowman* first = FirstEnemyArcher(parts.enemy)) march.mustBeKilled.emplace_back(first);
    march.gameObject().SetActive(true);
}

void UkrainianLauncher(LevelParts& parts) {
    // The house stands behind the enemy's row; the launcher waits below it.
    platform::Transform& persons = *parts.enemy.persons;
    platform::GameObject& house = parts.scene.CreateObject("Launcher House", &persons);
    // The centre is 1.5 above the floor and the box below is 3 high, so the house reaches from 0
    // to 3. The roof, 1.6 above the centre, lies at 3.1, just over the top.
    house.transform().SetLocalPosition({-3.0f, 1.5f, 2.5f});
    house.layer = platform::LayerMask::NameToLayer("Enemie");
    house.AddComponent<platform::BoxCollider>()->SetSize({2, 3, 2});
    house.AddComponent<platform::MeshRenderer>();
    auto* building = house.AddComponent<Keldrath_Game::Destroyable>();
    platform::GameObject& roof = parts.scene.CreateObject("Roof", &house.transform());
    roof.transform().SetLocalPosition({0, 1.6f, 0});
    platform::GameObject& crew = parts.scene.CreateObject("Crew", &house.transform());
    crew.AddComponent<platform::MeshRenderer>();
    // The house, roof and crew exist before the launcher because it refers to all of them, and it
    // remains inactive until those references are set.
    auto& launcher = AddWaitingGroup<Reinforce::UkrainianMLRSReinforce>(parts, "Launcher Reinforcement", 1);
    launcher.point = nullptr;  // it rises where it stands
    launcher.house = &house.transform();
    launcher.roof = &roof.transform();
    launcher.destroyable = building;
    launcher.man = {&crew};
    if (Arrowman* first = FirstEnemyArcher(parts.enemy)) launcher.mustBeKilled.emplace_back(first);
    // The rise's cut-scene is ended by its own clip.
    DemoFixer& cutscene = AddCutscene(parts.scene, "Launcher Cutscene", 0.5f);
    cutscene.gameObject().AddComponent<Keldrath_Game::DemoEndWaiter>()->clip.length = 3;
    launcher.demoFixer = &cutscene;
    launcher.gameObject().SetActive(true);
}

void FlyingCarpet(LevelParts& parts) {
    platform::Transform& persons = *parts.enemy.persons;
    // The carpet lands at the far end of the enemy's row, its rider on it.
    const platform::Vector3 landing = persons.TransformPoint({6.0f, 0.3f, 0});
    // The path is in world space and ends at the landing point. It comes in from 10 above and 14
    // to the side, passing a middle point 5 above and 6 to the side.
    platform::BezierPath path =
        platform::BezierPath::Through({landing + platform::Vector3{14, 10, 6}, landing + platform::Vector3{6, 5, 3}, landing});
    platform::GameObject& holder = parts.scene.CreateObject("Carpet Holder");
    // The holder marks the final pose: the landing point, with the direction the path has at its
    // very end, turned by a further 90 degrees about the vertical. Stop keeps the sample at the
    // end instead of wrapping round to the start.
    holder.transform().SetPosition(landing);
    holder.transform().SetRotation(path.GetRotationAtDistance(path.length(), platform::EndOfPathInstruction::Stop) *
                                   platform::Quaternion::Euler({0, 90, 0}));
    platform::GameObject& rugObject = parts.scene.CreateObject("Flying Carpet");
    rugObject.transform().SetPosition(landing);
    rugObject.transform().SetRotation(holder.transform().rotation());
    auto* rug = rugObject.AddComponent<Keldrath_Game::Gameplay::ArabCarpet>();
    rug->meshRenderer = rugObject.AddComponent<platform::MeshRenderer>();
    AddCarpetPieces(parts.scene, *rug);

    platform::GameObject& o = parts.scene.CreateObject("Carpet Reinforcement", &persons);
    o.SetActive(false);
    auto* group = o.AddComponent<::Gameplay::ArrowmansGroupEnemy>();
    group->customInit = true;
    group->SetFullData(parts.enemy.missings, parts.enemy.options);
    // Converting the landing point back gives {6, 0.3, 0}. Taking off the 0.3 leaves the floor
    // point {6, 0, 0}, to which AddEnemyUnit adds the origin height.
    AddEnemyUnit(parts.scene.world(), o.transform(), 1, persons.InverseTransformPoint(landing) - platform::Vector3{0, 0.3f, 0});
    auto* flight = o.AddComponent<Reinforce::FlyCarpetReinforce>();
    flight->groupEnemy = group;
    flight->holder = &holder.transform();
    flight->carpet = rug;
    flight->demoFixer = &AddCutscene(parts.scene, "Carpet Cutscene", 0.5f);
    // The path is moved away here, so everything that samples it, such as the holder's rotation,
    // has to come earlier.
    flight->path = std::move(path);
    flight->moveSpeed = 6;
    flight->turnsCount = 2;
    o.SetActive(true);
}

// The last archer of the row becomes the queen, so no unit is added. A row without archers leaves
// the level unchanged.
void EnglandQueen(LevelParts& parts) {
    platform::Transform& persons = *parts.enemy.persons;
    Arrowman* queen = nullptr;
    for (int i = persons.childCount() - 1; i >= 0 && !queen; --i)
        queen = persons.GetChild(i).gameObject().GetComponent<Arrowman>();
    if (!queen) return;
    if (platform::Animator* a = queen->animator.get()) a->SetRuntimeAnimatorController(QueenController());
    // The archers beside her take her buff.
    for (int i = 0; i < persons.childCount(); ++i) {
        platform::GameObject& archer = persons.GetChild(i).gameObject();
        auto* man = archer.GetComponent<Arrowman>();
        // Children without an Arrowman, such as the holders of waiting groups, are skipped, and
        // the queen does not buff herself.
        if (!man || man == queen) continue;
        // The modifier is put in place before the buff and only where the archer lacks one, so no
        // archer ends up with two.
        if (!archer.GetComponent<ArrowsModifier>()) archer.AddComponent<ArrowsModifier>();
        auto* buff = archer.AddComponent<QueenManMotivation>();
        buff->damageModify = 1.1f;
        buff->scaleModify = 1.3f;
        buff->bowScaleModify = 1.3f;
        buff->bow = &archer.transform();
    }
    platform::GameObject& holder = parts.scene.CreateObject("Queen Reinforcement", &persons);
    holder.SetActive(false);
    auto* walk = holder.AddComponent<Reinforce::EnglandQueenReinforce>();
    walk->queen = queen;
    walk->demoFixer = &AddCutscene(parts.scene, "Queen Cutscene", 0.5f);
    walk->turnsCount = 1;
    walk->movingSpeed = 0.5f;
    const platform::Vector3 start = queen->transform().position();
    // Three points in world space: the first is 1.5 in front of her place along z, the others 2
    // and 4 further down the x axis. From x = 6 she is given 6, 4 and 2, a line beside the row and
    // not through it.
    for (float dx : {0.0f, -2.0f, -4.0f}) {
        platform::GameObject& p = parts.scene.CreateObject("QueenPath", &holder.transform());
        p.transform().SetPosition(start + platform::Vector3{dx, 0, -1.5f});
        walk->points.emplace_back(&p.transform());
    }
    holder.SetActive(true);
}

// The hero replaces the last archer before the intro is built, because the intro needs the hero's
// animator and transform. Without a usable catalogue entry the function returns early and the row
// keeps all its archers.
void HardIntroLanding(LevelParts& parts, int heroId) {
    const char* unit = HeroTemplate(parts, heroId);
    if (!unit) return;
    Arrowman& hero = AddFeaturedHero(parts, unit);
    // Removing the origin height gives the floor point under the hero, where the dust belongs.
    const platform::Vector3 at = hero.transform().position() - platform::Vector3{0, kUnitOriginHeight, 0};
    auto& intro = AddIntro<HardLevel1DemoController>(parts, heroId, hero);
    platform::GameObject& dust = parts.scene.CreateObject("Landing Dust", &intro.demo->transform());
    dust.transform().SetPosition(at);
    dust.SetActive(false);
    intro.particles = {&dust};
    // The search includes inactive objects. A scene without a camera shake leaves the field unset.
    if (auto* shake = parts.scene.world().FindObjectOfType<Keldrath_Game::CameraShake>(true))
        intro.shakeCamera = &shake->transform();
    intro.gameObject().SetActive(true);
    IntroAtBattleStart(parts, intro);
}

void HardIntroDoors(LevelParts& parts, int heroId) {
    // The hero walks in from beside the enemy's floor, through a gate at its edge.
    const char* unit = HeroTemplate(parts, heroId);
    if (!unit) return;
    Arrowman& hero = AddFeaturedHero(parts, unit);
    const platform::Vector3 at = hero.transform().position();
    platform::GameObject& start = parts.scene.CreateObject("Intro Start");
    // The start lies 8 from the hero's place along z and the gate 4 from it, so the gate is
    // halfway along the walk.
    start.transform().SetPosition(at + platform::Vector3{0, 0, 8});
    std::vector<Door*> doors;
    // Two doors, each 2 wide, at x = -1 and x = 1 meet in the middle and close a gap 4 wide.
    for (float x : {-1.0f, 1.0f}) {
        platform::GameObject& door = parts.scene.CreateObject("Gate Door");
        door.transform().SetPosition(at + platform::Vector3{x, 0.5f, 4});
        door.AddComponent<platform::BoxCollider>()->SetSize({2, 3, 0.3f});
        auto* rb = door.AddComponent<platform::Rigidbody>();
        // While the bodies are kinematic, forces and contacts do not move the doors.
        rb->SetIsKinematic(true);
        auto* d = door.AddComponent<Door>();
        d->rb = rb;
        doors.push_back(d);
    }
    auto& intro = AddIntro<HardLevel2DemoController>(parts, heroId, hero);
    intro.startPos = &start.transform();
    // The doors enter the intro in the order they were made, the one at x = -1 first, while the
    // intro is still inactive.
    for (Door* d : doors) intro.doors.emplace_back(d);
    intro.gameObject().SetActive(true);
    IntroAtBattleStart(parts, intro);
}

void BuildBombDemoScene(platform::Scene& scene) {
    // Framed on the enemy's bastion of the level it plays over.
    platform::Vector3 enemyAt{13, 0, 0};
    // Without an enemy side the demo is framed on the default point above, so it can also be built
    // with no level standing.
    if (Bastion* enemy = Bastion::EnemySide()) enemyAt = enemy->transform().position();
    platform::GameObject& o = scene.CreateObject(BombTutorialAdd::kDemoScene);
    o.SetActive(false);
    auto* demo = o.AddComponent<BombDemo>();
    auto* timeline = o.AddComponent<platform::TimelinePlayer>();
    // The timeline does not run by itself when the root is activated at the end; it has to be
    // played through the demo's director.
    timeline->playOnAwake = false;
    timeline->duration = 3;
    // Both signals lie inside the duration of 3; EndDemo comes half a second before the timeline
    // runs out.
    timeline->signals = {{1, "PlayShotSound", std::nullopt}, {2.5f, "EndDemo", std::nullopt}};
    demo->playableDirector = timeline;
    platform::GameObject& view = scene.CreateObject("Demo Camera", &o.transform());
    view.transform().SetPosition(enemyAt + platform::Vector3{-4, 8, -12});
    view.transform().LookAt(enemyAt);
    demo->camera = view.AddComponent<platform::Camera>();
    // The camera starts disabled, so building the demo does not take the view away from the
    // level's camera.
    demo->camera->SetEnabled(false);
    demo->canvas = scene.CreateObject("Demo Canvas", &o.transform()).AddComponent<platform::Canvas>();
    platform::GameObject& lock = scene.CreateObject("Demo Lock", &o.transform());
    auto* fixer = lock.AddComponent<DemoFixer>();
    // The lock is kept after its cut-scene ends, and the end mode hands the camera to the player's
    // side.
    fixer->autoDestroy = false;
    fixer->endCoodown = 0.5f;
    fixer->end = Template::CameraFollow::CameraMode::Player;
    demo->demoFixer = fixer;
    o.SetActive(true);
}

// Protection is given once, to the archers under persons at this moment, inactive ones included.
// Units that another script adds later are not covered, so the order of scripts matters.
void BombLesson(LevelParts& parts) {
    // The enemy's archers stand on a tower; they are out of reach until a
    // bomb breaks a layer of it.
    if (platform::Transform* persons = parts.enemy.persons.get())
        for (auto* man : persons->gameObject().GetComponentsInChildren<Arrowman>(true))
            if (auto* data = man->gameObject().GetComponent<Keldrath_Game::Gameplay::ArrowmanData>()) data->godMode = true;
    platform::GameObject& o = parts.scene.CreateObject("Bomb Tutorial");
    auto* add = o.AddComponent<BombTutorialAdd>();
    // A bastion without a child named EnemyTower leaves build unset.
    if (platform::Transform* tower = parts.enemy.transform().Find("EnemyTower"))
        add->build = tower->gameObject().GetComponent<Keldrath_Game::Destroyable>();
    // The intro: it moves into the demo scene at once and back out once the
    // demo's own end has played.
    platform::GameObject& intro = parts.scene.CreateObject("Bomb Intro", &o.transform());
    auto* animator = intro.AddComponent<platform::Animator>();
    animator->SetRuntimeAnimatorController(BombIntroController());
    // The event receiver sits on the same object as the animator whose clips raise "Activate" and
    // "Disactivate".
    intro.AddComponent<Bomb::BombAnimationEvent>()->bombTutorialAdd = add;
    add->demoAnimator = animator;
    // Switched off once it is wired up, so the opening clip waits until the tutorial activates the
    // object.
    intro.SetActive(false);
    add->afterDemoDisable = {&parts.scene.CreateObject("Demo Effects", &o.transform())};
    parts.level.StartBattle.Add([ref = platform::Ref<BombTutorialAdd>(add)] {
        if (ref) ref->StartDemo();
    });
}

// Adds one more unit at the near end of the row, half as large again as the others. If its
// template is missing, neither the cut-scene nor the callbacks are created.
void StoneGiant(LevelParts& parts) {
    platform::Transform& persons = *parts.enemy.persons;
    Arrowman* giant = AddEnemyUnit(parts.scene.world(), persons, 1, {-3, 0, 0});
    if (!giant) return;
    giant->gameObject().name = "Stone Giant";
    giant->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
    // The giant's cut-scene states play on an animator of their own on a child object, leaving the
    // unit's animator as its template made it.
    platform::GameObject& rig = parts.scene.CreateObject("Giant Rig", &giant->transform());
    auto* animator = rig.AddComponent<platform::Animator>();
    animator->SetRuntimeAnimatorController(CutsceneController());
    auto* stone = giant->gameObject().AddComponent<GigaStoneMan>();
    stone->animator = animator;
    DemoFixer& cutscene = AddCutscene(parts.scene, "Giant Cutscene", 0.5f);
    auto* waiter = cutscene.gameObject().AddComponent<Keldrath_Game::DemoEndWaiter>();
    waiter->clip.length = 3;
    stone->demoFixer = &cutscene;
    // The giant's entrance starts with the battle; its throw turns the camera.
    parts.level.StartBattle.Add([s = platform::Ref<GigaStoneMan>(stone), f = platform::Ref<DemoFixer>(&cutscene)] {
        if (!s || !f) return;
        // The lock's object was created inactive, so it is activated first, then the lock starts,
        // and only then does the giant begin its entrance.
        f->gameObject().SetActive(true);
        f->StartAnimation();
        s->Init();
    });
    // The event belongs to the whole enemy side, so it can fire after the giant has fallen. The
    // test for death keeps the camera from turning to a dead giant.
    if (auto* side = parts.enemy.GetMans())
        side->OnShoot.Add([s = platform::Ref<GigaStoneMan>(stone), a = platform::Ref<Arrowman>(giant)] {
            if (s && a && !a->IsDead()) s->SetCamera();
        });
}

void MovingBastions(LevelParts& parts) {
    platform::GameObject& centre = parts.scene.CreateObject("Battlefield Centre");
    // Gives one bastion a mover with a direction object of its own. Both movers share the same
    // centre, and each names the other side as its enemy, so the two calls below must mirror each
    // other.
    auto mount = [&](Bastion& side, Bastion& other, float yaw) {
        platform::GameObject& direction = parts.scene.CreateObject("MoveDirection", &side.transform());
        direction.transform().SetLocalEulerAngles({0, yaw, 0});
        auto* mover = side.gameObject().AddComponent<BastionMover>();
        mover->direction = &direction.transform();
        mover->center = &centre.transform();
        mover->enemy = &other.transform();
        mover->stepDistance = 2;
        // The allowed band is 3 wide and a step is 2. From a distance of 19 one step leads to 17;
        // a second would lead to 15, below the minimum of 16.
        mover->minimalDistance = 16;
        mover->maximumDistance = 19;
        return mover;
    };
    // Opposite yaws turn the two direction objects to face opposite ways along the same axis.
    mount(parts.player, parts.enemy, 90);
    mount(parts.enemy, parts.player, -90);
    parts.level.IsAutoTurns = false;
    auto* mode = parts.level.gameObject().AddComponent<Template::Managers::ElephantModeManager>();
    mode->cameraOffset = {-6, 7, -9};
    AddMountPanel(parts.scene, parts.initer);
}

}  // namespace level_scripts

}  // namespace content
