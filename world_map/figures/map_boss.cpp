/*
 * Plays a boss figure's part in a map fight whose outcome is passed in to AttackHero. If the boss
 * wins, its own strike event leads to one hit on the hero and a return to waiting. If it loses,
 * the hero's strikes call ReduceHealth, Update counts the badge down, and SetLoose sinks and hides
 * the figure. Delayed steps hold a Ref and check it, because the boss may be gone by the time they
 * run.
 */
#include "world_map/figures/map_boss.h"

#include <cmath>

#include "framework/log/print.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "world_map/figures/map_character_anim.h"
#include "world_map/figures/map_hero.h"
#include "world_map/figures/map_ui_look_at.h"

namespace {

constexpr float kCountdownTime = 0.1f;

std::string BadgeText(int level) { return std::to_string(level) + "<sprite=11>"; }

// Dropping the height keeps turns about the vertical axis. A vector too short to give a direction
// becomes zero, which AttackHero reads as "keep the present rotation".
platform::Vector3 Flat(platform::Vector3 v) {
    v.y = 0;
    return v.Magnitude() < 1e-5f ? platform::Vector3::Zero() : v.Normalized();
}

}  // namespace

int mapBoss::AnimInt() {
    static const int id = platform::Animator::StringToHash("animInt");
    return id;
}

void mapBoss::SetAnim(int value) {
    if (platform::Animator* a = myAnim.get()) a->SetInteger(AnimInt(), value);
}

// maxHealth is taken from the current health, so this has to run before the first ReduceHealth,
// which sizes its steps by it.
void mapBoss::Init(platform::Camera* camera) {
    if (mapUILookAt* look = levelLook.get()) {
        look->Init(camera, false);
        look->SetCanvasState(true);
    }
    UpdateLevelText(GetMyHealth());
    maxHealth = GetMyHealth();
}

void mapBoss::UpdateLevelText(int level) {
    if (platform::Text* t = levelText.get()) t->SetText(BadgeText(level));
}

void mapBoss::AttackHero(mapHero& hero, bool bossWins) {
    attackHero = &hero;
    winBattle = bossWins;
    const platform::Vector3 facing = Flat(hero.transform().position() - transform().position());
    if (facing.SqrMagnitude() > 0) transform().SetRotation(platform::Quaternion::LookRotation(facing));
    SetAnim(2);
    myState = State::battle;
    // One listener per fight: a later fight against the same boss strikes once per strike.
    StopStrikes();
    // Only a winning boss listens to its own strikes; otherwise the damage comes from the hero's
    // side.
    if (bossWins)
        if (mapCharacterAnim* anim = bossAnim.get()) strikeListener_ = anim->OnSwordAttack.Add(this, &mapBoss::MakeSwordAttack);
}

// An id of 0 means no listener, so a repeated call returns at once. The id is cleared even if the
// animation component has gone.
void mapBoss::StopStrikes() {
    if (strikeListener_ == 0) return;
    if (mapCharacterAnim* anim = bossAnim.get()) anim->OnSwordAttack.Remove(strikeListener_);
    strikeListener_ = 0;
}

void mapBoss::MakeSwordAttack() {
    if (!winBattle) return;
    // The hero takes one losing hit per fight.
    StopStrikes();
    if (mapHero* hero = attackHero.get()) hero->GetLooseHitFromBoss();
    platform::Tween::DelayedCall(0.5f, [self = platform::Ref<mapBoss>(this)] {
        if (self) self->BackToWait();
    }, false).SetLink(gameObject());
}

// Takes a third of maxHealth, truncated: with 10 the damage is 3, and three hits leave 7, 4 and 1.
// A hit during a running countdown restarts it from the previous end value, not from the number on
// the badge.
void mapBoss::ReduceHealth() {
    const float damage = static_cast<float>(static_cast<int>(static_cast<float>(maxHealth) / (2 + 1.0f)));
    countFrom_ = myHealth;
    myHealth -= damage;
    countTo_ = myHealth;
    countElapsed_ = 0;
    hitDamage_ = damage;
    countingDown_ = true;
}

int mapBoss::CountdownValue(float from, float to, float elapsed) {
    // Capping at 1 makes a long frame end exactly on the target. From 10 to 7 after 0.05 s, t is
    // 0.5 and 8.5 shows as 8.
    const float t = std::min(1.0f, elapsed / kCountdownTime);
    return static_cast<int>(std::nearbyint(from + (to - from) * t));
}

void mapBoss::Update() {
    if (!countingDown_) return;
    countElapsed_ += world().time().deltaTime;
    UpdateLevelText(CountdownValue(countFrom_, countTo_, countElapsed_));
    if (countElapsed_ < kCountdownTime) return;
    countingDown_ = false;
    // Tested after the count has finished, so the last number is written before the badge goes.
    // With damage 3, a health of 4 keeps the badge and 1 hides it.
    if (myHealth <= hitDamage_)
        if (platform::GameObject* badge = canvasObj.get()) badge->SetActive(false);
}

void mapBoss::SetLoose() {
    SetAnim(4);
    myState = State::die;
    StopStrikes();
    platform::Ref<mapBoss> self(this);
    // The Ref goes in as a parameter, not a capture: parameters are copied into the coroutine's
    // frame, whereas captures would die with the temporary lambda at the first suspension.
    StartCoroutine([](platform::Ref<mapBoss> boss) -> platform::Routine {
        co_await platform::NextFrame();
        if (!boss) co_return;
        platform::Transform& t = boss->transform();
        platform::Tween::MoveY(t, t.position().y - 3, 1)
            .SetDelay(2)
            .SetLink(boss->gameObject())
            .OnComplete([boss] {
                if (boss) boss->gameObject().SetActive(false);
            });
    }(self));
}

void mapBoss::SetWin() {
    SetAnim(3);
    myState = State::win;
    platform::Tween::DelayedCall(2, [self = platform::Ref<mapBoss>(this)] {
        if (self) self->BackToWait();
    }, false).SetLink(gameObject());
}

void mapBoss::BackToWait() {
    SetAnim(0);
    myState = State::wait;
}

void mapBoss::SetAllMeshesColor(const std::shared_ptr<platform::Material>& material) {
    for (platform::Renderer* r : gameObject().GetComponentsInChildren<platform::Renderer>(true)) {
        // Keeps the renderer's slot count and puts the same material in each one; a renderer with
        // no slots still gets one.
        std::vector<std::shared_ptr<platform::Material>> slots(std::max<std::size_t>(1, r->sharedMaterials().size()), material);
        r->SetSharedMaterials(std::move(slots));
    }
    if (platform::Image* icon = lookerUIImage.get()) icon->sprite = disabledUIImage;
}

void mapBoss::ActiveLevelCloud(bool show) {
    if (mapUILookAt* look = levelLook.get()) {
        // The canvas is enabled even for hiding, because the label disappears by shrinking and
        // must be drawn while it does.
        look->SetCanvasState(true);
        look->ShowHideLevel(show);
    }
}

void mapBoss::SetBiggerText(bool value) {
    if (mapUILookAt* look = levelLook.get()) look->constant = value;
}

void mapBoss::OnDestroy() { StopStrikes(); }
