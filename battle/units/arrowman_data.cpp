/*
 * Keeps a unit's health and armour and turns hits into consequences. Awake records the starting
 * health and the pose of each armour piece, which later resets rely on. A hit in TakeDamage lowers
 * health, may knock armour off, then raises OnDamage and, when it kills, OnDeath; the death flag
 * itself lives in Arrowman, whose Death calls back into TakeDamage. Armour moves between wear and
 * removedWear as it is lost and returned.
 */
#include "battle/units/arrowman_data.h"

#include <exception>

#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/battle_hooks.h"
#include "battle/bastion/enemy_bastion.h"
#include "battle/bastion/player_bastion.h"
#include "battle/difficulty/dynamic_difficulty_manager.h"
#include "battle/difficulty/last_life_system_manager.h"
#include "battle/projectiles/arrows_pool.h"
#include "battle/projectiles/bullet_selector.h"
#include "battle/units/arrowman.h"
#include "battle/units/hero_config.h"
#include "battle/units/man_animation.h"
#include "framework/audio/audio_manager.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "framework/log/print.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/physics/rigidbody.h"
#include "platform/animation/animator.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

namespace Keldrath_Game::Gameplay {

namespace {

// The exception pointer is null when a listener threw something not derived from std::exception.
void LogListenerFault(const char* event, const std::exception* e) {
    Print::LogError(std::string(event) + " listener failed: " + (e ? e->what() : "unknown exception"));
}

}  // namespace

void ArrowmanData::Awake() {
    man = GetComponent<Arrowman>();
    if (!GetComponent<HeroConfig>()) {
        // The board is searched for from the parent upwards; a unit without a parent, or outside a
        // board, keeps its default cell.
        const platform::Transform* p = transform().parent();
        Merger* board = p ? p->gameObject().GetComponentInParent<Merger>(true) : nullptr;
        if (board) {
            pos = board->GetUnitPos(transform());
            board->SetPos(this);
        }
    }
    startHealth = health;
    // Pieces without a mesh go first, because the loop below dereferences every mesh.
    std::erase_if(wear, [](const Wear& w) { return !w.mesh; });
    for (Wear& w : wear) {
        platform::Transform& t = w.mesh->transform();
        // Taken while the piece still sits on the unit; ReturnAllWear needs this parent and pose
        // once RemoveWear has detached it.
        w.parent = t.parent();
        w.localpos = t.localPosition();
        w.localrot = t.localEulerAngles();
        w.localscale = t.localScale();
    }
    if (ArrowsPool* pool = ArrowsPool::Instance.get()) pool->AddCurrentArrowTypeToPool(standardWeapon);
}

bool ArrowmanData::isDead() const noexcept {
    const Arrowman* m = man.get();
    return m && m->IsDead();
}

float ArrowmanData::ScaledDamage(float damage) const {
    Arrowman* m = man.get();
    BastionMans* mans = m ? m->GetMans() : nullptr;
    Bastion* bastion = mans ? mans->GetBastion() : nullptr;
    if (!bastion || !dynamic_cast<Player_Bastion*>(bastion)) return damage;
    // The two factors multiply: with 0.8 and 0.5 a hit of 10 takes off 4. Units of any other side,
    // or without a bastion, take the full 10.
    const float modify = ::Gameplay::DynamicDifficultyManager::GetParameters().arrowDamageModify *
                         ::Gameplay::LastLifeSystemManager::GetDamageModify();
    return modify * damage;
}

bool ArrowmanData::TakeDamage(float damage, bool removeWear) {
    Arrowman* m = man.get();
    // isDead reads the flag in Arrowman and not the health, so a unit at or below zero can still
    // be hit until its Death has set that flag.
    if (isDead() || godMode) return false;
    BastionMans* mans = m ? m->GetMans() : nullptr;
    Bastion* bastion = mans ? mans->GetBastion() : nullptr;
    health -= ScaledDamage(damage);
    // The kill is decided by this hit's health: a listener may write the
    // health back (the ice block gives the frozen unit its own health again).
    const float left = health;
    if (removeWear) RemoveWear();
    // A listener may destroy this component, so nothing of it is touched after the event unless
    // the reference still holds.
    const platform::Ref<ArrowmanData> self(this);
    OnDamage.Raise([](const std::exception* e) { LogListenerFault("OnDamage", e); });
    if (!self) return false;
    // Exactly zero counts as a kill: health 3 with a hit of 3 leaves 0 and goes on to the death
    // part below.
    if (left > 0) {
        if (m = man.get(); m) m->DamageAnim();
        return false;
    }
    if (m = man.get(); m) m->ChangeColor(true);
    // Without addedKilled, a unit struck again before its death flag is set, or killed again after
    // a revive, would count twice. Animated units are left out altogether.
    if (!addedKilled && !(m && m->Animated())) {
        if (bastion && dynamic_cast<Enemy_Bastion*>(bastion)) {
            // The daily missions count enemies killed on this key.
            if (const auto& gd = Template::Managers::GameManager::GameData)
                if (auto* saves = gd->main.saves.get()) saves->AddToPref(Prefs::EnemyKilled, 1);
            BattleHooks::EnemyKilled.Raise();
        }
        addedKilled = true;
    }
    OnDeath.Raise([](const std::exception* e) { LogListenerFault("OnDeath", e); });
    return true;
}

int ArrowmanData::GetArrows() const {
    const Arrowman* m = man.get();
    const BulletSelector* selector = m ? m->bullets.get() : nullptr;
    if (selector && selector->GetBullet() == 1 && bombsCount != -1) return bombsCount;
    return arrowsCount;
}

int ArrowmanData::GetPower(bool addBonus) const {
    int result = power;
    if (addBonus)
        if (const auto& data = Template::Managers::GameManager::GameData) result += data->afterGameOptions.powerBonus;
    return result;
}

void ArrowmanData::AddToAll(float addToArrows, float addToHealth) {
    // startHealth is left as it was, so a later reset drops the health bonus. For the arrows, 4
    // plus 0.5 gives 4 while 5 plus 0.5 gives 6.
    health = platform::Mathf::Round(health + addToHealth);
    arrowsCount = platform::Mathf::RoundToInt(static_cast<float>(arrowsCount) + addToArrows);
}

void ArrowmanData::RemoveWear() {
    if (wear.empty()) return;
    // A hit wears down only the front piece, so armour comes off in list order. A piece with
    // health 2 stays on after the first hit and drops with the second.
    Wear& piece = wear.front();
    if (platform::GameObject* mesh = piece.mesh.get()) {
        piece.health -= 1;
        if (piece.health > 0) return;
        if (mesh->activeInHierarchy()) audioManager::PlayFxAudioStatic(audioManager::FxType::armorSplash);
        mesh->transform().SetParent(nullptr);
        auto* rb = mesh->GetComponent<platform::Rigidbody>();
        if (!rb) rb = mesh->AddComponent<platform::Rigidbody>();
        platform::Random& random = world().random();
        const platform::Vector3 up = transform().up();
        const platform::Vector3 right = transform().right();
        // Throws the piece up and to the unit's left, with a random push and spin on top.
        rb->AddForce((up - right) * 10.0f, platform::ForceMode::Impulse);
        rb->AddForce(random.InsideUnitSphere() * 10.0f, platform::ForceMode::Impulse);
        rb->AddTorque(random.InsideUnitSphere() * 10.0f, platform::ForceMode::Impulse);
        // piece still refers into wear here, so a listener must not add or remove entries of that
        // list.
        piece.OnDestroy.Raise();
        removedWear.push_back(std::move(piece));
    }
    // Drops either the moved-out entry or one whose mesh no longer exists; the latter is not kept
    // for a return.
    wear.erase(wear.begin());
}

void ArrowmanData::ReturnAllWear() {
    for (Wear& piece : removedWear) {
        if (platform::GameObject* mesh = piece.mesh.get()) {
            // Without its body the piece stops being moved by physics and can follow its parent
            // again.
            if (auto* rb = mesh->GetComponent<platform::Rigidbody>()) world().Destroy(rb);
            platform::Transform& t = mesh->transform();
            t.SetParent(piece.parent.get(), false);
            // Starts at zero size, so the piece grows back into place while it turns to its stored
            // rotation.
            t.SetLocalScale(platform::Vector3::Zero());
            t.SetLocalPosition(piece.localpos);
            platform::Tween::Scale(t, piece.localscale, 0.5f).SetLink(*mesh);
            platform::Tween::LocalRotate(t, piece.localrot, 0.5f).SetLink(*mesh);
            if (mesh->name.find("Shit") != std::string::npos)
                if (Arrowman* m = man.get())
                    if (ManAnimation* anim = m->manAnimations.get()) anim->SetShield(true);
        }
        // Each piece comes back with two hits and joins the end of the list: with B left on and A
        // returned the order is B, A, so B is hit first.
        piece.health = 2;
        wear.push_back(std::move(piece));
    }
    removedWear.clear();
}

void ArrowmanData::ResetAnimation() {
    Arrowman* m = man.get();
    ManAnimation* anim = m ? m->manAnimations.get() : nullptr;
    // The unit's own reference may not be filled before Arrowman::Init, so the children are
    // searched instead.
    if (!anim) anim = gameObject().GetComponentInChildren<ManAnimation>(true);
    if (!anim) return;
    anim->SetAim(false);
    anim->SetShield();
}

// Collects the mesh renderers under the animator, or under the unit if it has none, without
// consulting the wear list. Detached pieces have no parent and so are not among them.
std::vector<platform::Renderer*> ArrowmanData::GetWear() const {
    const Arrowman* m = man.get();
    platform::Component* animator = m ? m->animator.get() : nullptr;
    const platform::GameObject& root = animator ? animator->gameObject() : gameObject();
    std::vector<platform::Renderer*> out;
    for (auto* r : root.GetComponentsInChildren<platform::MeshRenderer>(true)) out.push_back(r);
    return out;
}

void ArrowmanData::Kill() {
    // Goes through the unit's Death for the full sequence, which also brings the hit back to
    // TakeDamage here.
    if (Arrowman* m = man.get()) m->Death();
}

}  // namespace Keldrath_Game::Gameplay
