/*
 * Moves the hero figure over the map and plays out its boss fights. Walks between points run as a
 * tween, while the walk to a boss is stepped along a path in Update; both end in FinMove, where
 * myState decides between attacking and standing idle. AttackBoss settles the result with Wins and
 * then lets animation strikes drive the rest. A won fight ends in OpenNewRegion, a lost one in
 * GetLooseHitFromBoss, which the boss calls and which returns the hero to where it set out.
 */
#include "world_map/figures/map_hero.h"

#include <string>

#include "framework/audio/audio_manager.h"
#include "framework/levels/map_data.h"
#include "framework/log/print.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"
#include "world_map/figures/map_boss.h"
#include "world_map/figures/map_character_anim.h"
#include "world_map/figures/map_ui_look_at.h"
#include "world_map/manager/map_manager.h"

namespace {

using platform::Quaternion;
using platform::Vector3;

std::string BadgeText(int level) { return std::to_string(level) + "<sprite=11>"; }

Vector3 Flat(Vector3 v) {
    v.y = 0;
    return v.Magnitude() < 1e-5f ? Vector3::Zero() : v.Normalized();
}

// Points that share the same horizontal spot give no direction, so the caller's fallback rotation
// is used.
Quaternion Facing(const Vector3& from, const Vector3& to, const Quaternion& otherwise) {
    const Vector3 f = Flat(to - from);
    return f.SqrMagnitude() > 0 ? Quaternion::LookRotation(f) : otherwise;
}

}  // namespace

int mapHero::AnimInt() { return mapBoss::AnimInt(); }

// The hero may be one level short and still win. Against a health of 10.9, cut to 10, level 9 wins
// because 10 is not below 10, and level 8 loses with 9.
bool mapHero::Wins(int heroLevel, float bossHealth) { return !(heroLevel + 1 < static_cast<int>(bossHealth)); }

// With curLevelNumber 2, point counts 5, 7, 6 and open regions 0 and 2, the level is 2 + 5 + 6 + 1
// = 14. The break counts a region once even if it is listed twice, and open numbers outside
// pointCounts add nothing. A replay returns its count without the extra one.
int mapHero::LevelOf(const mapData& data, bool replay, int completedLevels, const std::vector<int>& pointCounts) {
    if (replay) return completedLevels;
    int level = data.curLevelNumber;
    for (int r = 0; r < static_cast<int>(pointCounts.size()); ++r)
        for (const int open : data.openRegions)
            if (open == r) {
                level += pointCounts[static_cast<std::size_t>(r)];
                break;
            }
    return level + 1;
}

void mapHero::SetAnim(int value) {
    if (platform::Animator* a = myAnim.get()) a->SetInteger(AnimInt(), value);
}

// The animator's object is the visible body. It can be hidden or sunk on its own while the hero's
// root stays in place.
platform::GameObject* mapHero::Model() const {
    platform::Animator* a = myAnim.get();
    return a ? &a->gameObject() : nullptr;
}

void mapHero::Init(const mapData& data, platform::Camera* camera, mapManager& manager) {
    myManager = &manager;
    if (mapUILookAt* look = levelLook.get()) look->Init(camera, false);
    curLevel = LevelOf(data, manager.Loader() && manager.Loader()->IsRandom(),
                       manager.Loader() ? manager.Loader()->CompletedLevels() : 0, manager.PointCounts());
    // From here on Update picks the visual state from the figure's height.
    visualsChecked_ = true;
    UpdateLevelText(curLevel);
}

void mapHero::UpdateLevelText(int level) {
    lastLevel = level;
    if (platform::Text* t = levelText.get()) t->SetText(BadgeText(level));
}

// Shows one more than the last stored level without storing it, so calling this twice does not add
// two.
void mapHero::AddLevelVisual() {
    if (platform::Text* t = levelText.get()) t->SetText(BadgeText(lastLevel + 1));
}

void mapHero::ActivateRandomObjects(bool active) {
    if (platform::GameObject* group = heroesInRandomObj.get()) group->SetActive(active);
    if (platform::GameObject* model = Model()) model->SetActive(!active);
}

void mapHero::SetVisualState(VisualState state) {
    // Update calls this every frame, so without this return the smoke would restart constantly. It
    // also means a first request for Normal, the initial value, leaves the renderers as the scene
    // set them.
    if (state == visualState) return;
    visualState = state;
    if (platform::ParticleSystem* s = smoke.get()) s->Play(true);
    for (const VisualsData& v : visuals)
        for (const auto& r : v.renderers)
            if (platform::Renderer* renderer = r.get()) renderer->SetEnabled(v.state == state);
}

// The facing is worked out from the destination towards the point, not from where the hero stands
// now.
void mapHero::SetPositionWithDirectionPoint(const Vector3& position, const Vector3& point, bool smooth, float time) {
    const Quaternion facing = Facing(position, point, transform().rotation());
    // A move still running would go on pulling the figure away from its new place.
    platform::Tween::Kill(&transform());
    if (smooth) {
        platform::Tween::Move(transform(), position, time).SetLink(gameObject());
        platform::Tween::Rotate(transform(), facing, time).SetLink(gameObject());
    } else {
        transform().SetPositionAndRotation(position, facing);
    }
    myState = State::wait;
    SetAnim(0);
}

void mapHero::MoveHeroFromPointToPoint(const Vector3& start, const Vector3& end, float time) {
    platform::Tween::Kill(&transform());
    transform().SetPositionAndRotation(start, Facing(start, end, transform().rotation()));
    myState = State::move;
    SetAnim(1);
    platform::Tween::Move(transform(), end, time).SetLink(gameObject()).OnComplete([self = platform::Ref<mapHero>(this)] {
        if (self) self->FinMove();
    });
}

void mapHero::MoveToAttackBoss(mapBoss& boss, float speed, const platform::BezierPath& path) {
    // Saved before the turn towards the boss, so a lost fight can restore both the position and
    // the original rotation.
    lastPosition = transform().position();
    lastEuler = transform().eulerAngles();
    if (platform::GameObject* sword = swordObj.get()) sword->SetActive(true);
    bossToAttack = &boss;
    transform().SetRotation(Facing(transform().position(), boss.transform().position(), transform().rotation()));
    myState = State::battle;
    stepsAudioLoop = audioManager::PlayFxAudioLoopStatic(audioManager::FxType::mapSteps);
    SetAnim(1);
    if (mapUILookAt* look = levelLook.get()) look->ShowHideLevel(false);
    // The path is copied, so Update does not depend on the caller's object during the walk.
    path_ = path;
    walked_ = 0;
    walkSpeed_ = speed;
    pathLength_ = path_.length();
    walking_ = true;
}

void mapHero::Update() {
    if (visualsChecked_) SetVisualState(transform().position().y <= kShipHeight ? VisualState::InShip : VisualState::Normal);
    if (!walking_) return;
    // Checked before stepping, so the figure spends a frame at the path's end before the fight
    // starts. On a length of 10, a step from 9.8 to 10.3 is placed at 10, and the next frame calls
    // FinMove.
    if (walked_ > pathLength_) {
        walking_ = false;
        FinMove();
        return;
    }
    walked_ += walkSpeed_ * world().time().deltaTime;
    const float at = std::min(walked_, pathLength_);
    transform().SetPosition(path_.GetPointAtDistance(at, platform::EndOfPathInstruction::Stop));
    // The platform's path frame already stands upright (world up), so it needs
    // no quarter turn about its forward axis.
    transform().SetRotation(path_.GetRotationAtDistance(at, platform::EndOfPathInstruction::Stop));
}

// Ends both kinds of walk. The footstep loop is stopped in any state, and the container is then
// emptied so that OnDestroy does not stop it again.
void mapHero::FinMove() {
    if (myState == State::battle) {
        AttackBoss();
    } else if (myState == State::move) {
        SetAnim(0);
    }
    if (stepsAudioLoop) stepsAudioLoop.StopAudio();
    stepsAudioLoop = {};
}

void mapHero::AttackBoss() {
    SetAnim(2);
    mapBoss* boss = bossToAttack.get();
    if (!boss) return;
    // Listeners left from an earlier fight go first, or one strike would be counted more than
    // once.
    EndFight();
    if (!Wins(curLevel, boss->myHealth)) {
        // On a loss the hero adds no listeners; the boss's strike calls back into
        // GetLooseHitFromBoss.
        boss->AttackHero(*this, true);
        audioManager::PlayFxAudioStatic(audioManager::FxType::mapLooseAttackBoss);
        return;
    }
    // This fight's listeners, removed when it ends.
    if (mapCharacterAnim* anim = heroAnim.get()) strikeListener_ = anim->OnSwordAttack.Add(this, &mapHero::SwordAttack);
    boss->AttackHero(*this, false);
    // Links the hero's strikes to the boss's health: SwordAttack raises OnSwordHit, and that runs
    // ReduceHealth.
    hitListener_ = OnSwordHit.Add(boss, &mapBoss::ReduceHealth);
    winBattle = true;
    audioManager::PlayFxAudioStatic(audioManager::FxType::mapWinAttackBoss);
}

void mapHero::EndFight() {
    if (strikeListener_ != 0)
        if (mapCharacterAnim* anim = heroAnim.get()) anim->OnSwordAttack.Remove(strikeListener_);
    if (hitListener_ != 0) OnSwordHit.Remove(hitListener_);
    strikeListener_ = hitListener_ = 0;
}

void mapHero::SwordAttack() {
    if (!winBattle) return;
    bossAttackCount += 1;
    OnSwordHit.Raise();
    // Counts 1 and 2 return here and the third strike goes on, which fits the boss's damage of a
    // third per hit. The hit is raised before this test, so the final strike hurts too.
    if (bossAttackCount <= BOSS_HITS_COUNT) return;
    bossAttackCount = 0;
    // The listeners come off before the victory steps, so later strikes of the clip cannot open
    // another region.
    EndFight();
    OpenNewRegion();
    winBattle = false;
    if (mapManager* m = myManager.get()) m->SendAnal();
    if (mapUILookAt* look = levelLook.get()) look->ShowHideLevel(true);
}

void mapHero::OpenNewRegion() {
    if (mapBoss* boss = bossToAttack.get()) boss->SetLoose();
    if (platform::GameObject* sword = swordObj.get()) sword->SetActive(false);
    SetAnim(3);
    if (mapManager* m = myManager.get()) m->OpenNewRegion();
}

void mapHero::GetLooseHitFromBoss() {
    Print::Log("loose");
    SetAnim(4);
    // The sword goes with the lost fight: it used to stay out until the next one.
    if (platform::GameObject* sword = swordObj.get()) sword->SetActive(false);
    if (mapUILookAt* look = levelLook.get()) look->ShowHideLevel(false);
    platform::GameObject* model = Model();
    if (!model) return;
    platform::Ref<mapHero> self(this);
    platform::Ref<platform::GameObject> modelRef(model);
    // Only the body sinks, to 3 below the root's height, after a 2 s delay; the root has to stay
    // until the reset below.
    platform::Tween::MoveY(model->transform(), transform().position().y - 3, 1)
        .SetDelay(2)
        .SetLink(gameObject())
        .OnComplete([self, modelRef] {
            // Three seconds have passed, so either object may have been destroyed.
            if (!self || !modelRef) return;
            self->SetAnim(0);
            // The root jumps back first. The body then starts at zero scale, so its 0.1 s slide
            // back to the root's origin is hardly seen while it grows over 0.25 s.
            self->transform().SetPositionAndRotation(self->lastPosition, Quaternion::Euler(self->lastEuler));
            platform::Transform& m = modelRef->transform();
            m.SetLocalScale(Vector3::Zero());
            platform::Tween::LocalMove(m, Vector3::Zero(), 0.1f).SetLink(self->gameObject());
            platform::Tween::Scale(m, self->transform().localScale(), 0.25f).SetLink(self->gameObject());
            if (mapUILookAt* look = self->levelLook.get()) look->ShowHideLevel(true);
            if (mapManager* manager = self->myManager.get()) manager->GoBackToChooseRegion();
        });
}

void mapHero::BackToBattle() {
    if (mapManager* m = myManager.get()) m->BackToBattle();
}

void mapHero::SetBiggerText(bool value) {
    if (mapUILookAt* look = levelLook.get()) look->constant = value;
}

void mapHero::OnDestroy() {
    // The strike event belongs to another component, which could otherwise still call a destroyed
    // hero.
    EndFight();
    if (stepsAudioLoop) stepsAudioLoop.StopAudio();
}
