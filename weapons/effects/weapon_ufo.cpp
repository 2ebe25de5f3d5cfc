/*
 * Flies a weapon in above the enemy army, lifts archers and loose building pieces up to it, then
 * flies it out and destroys it. Setup picks the army's centre and a hover point, parks the weapon
 * high above that point, hides the beam and starts the timed sequence. That sequence lowers the
 * weapon, lights the beam, and runs the piece pull alongside the archer pull. The two share
 * movePersons, which keeps pieces coming until the archers are done, and movedBodies, which delays
 * the departure until the pieces in flight are gone.
 */
#include "weapons/effects/weapon_ufo.h"

#include <algorithm>

#include "battle/bastion/bastion.h"
#include "battle/objects/destroyable.h"
#include "battle/units/arrowman.h"
#include "framework/audio/audio_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "weapons/effects/effect_targets.h"

namespace Keldrath_Game::SuperWeapons {

namespace {

constexpr float kHigh = 100;
constexpr float kPieceHeight = 3.5f;

platform::Color WithAlpha(platform::Color c, float a) {
    c.a = a;
    return c;
}

}  // namespace

void WeaponUFO::Awake() { CreationSetUp(); }

// The order matters: the hover point is built from center, and the start position from the hover
// point.
void WeaponUFO::CreationSetUp() {
    center = Center(Effects::EnemyMans());
    CalculateTargetPos();
    transform().SetPosition(targetPos + platform::Vector3{0, kHigh, 0});
    if (platform::Renderer* beam = light.get()) {
        platform::Material* material = beam->material();
        material->SetColor(WithAlpha(material->color(), 0));
        // The emission is read from the shared material because the beam's own is blacked out on
        // the next line; Animation later fades back up to this saved colour.
        if (auto shared = beam->sharedMaterial()) emissionColor = shared->GetColor(kEmissionColor);
        material->SetColor(kEmissionColor, {0, 0, 0, 0});
    }
    // Set before any coroutine starts, since BuildsParts ends as soon as it finds the flag false.
    movePersons = true;
    StartCoroutine(Animation());
    audioManager::PlayFxAudioStatic(audioManager::FxType::UFO);
}

void WeaponUFO::PlaySucktionSound() { audioManager::PlayFxAudioStatic(audioManager::FxType::UFOSuck); }

// Needs center to be set already, because its height is the fallback when no enemy lives. With
// center.y 2, the highest archer at 6 and upOffcet 5, the weapon hovers at y 11.
void WeaponUFO::CalculateTargetPos() {
    float top = center.y;
    for (Gameplay::Arrowman* man : Effects::LivingEnemies()) top = std::max(top, man->transform().position().y);
    targetPos = platform::Vector3{center.x, top, center.z} + platform::Vector3{0, upOffcet, 0};
}

// The joint's body is kinematic, so physics does not drop it or let the attached archer drag it;
// it moves just where MovePerson places it.
platform::FixedJoint& WeaponUFO::CreateJoint() {
    platform::GameObject& object = world().CreateObject("Joint");
    object.AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
    return *object.AddComponent<platform::FixedJoint>();
}

// Fades opacity and glow together. The getters and setters hold a Ref, not the raw renderer, so a
// fade that outlasts the beam reads a default colour and writes nothing.
void WeaponUFO::Beam(float alpha, const platform::Color& emission, float duration) {
    platform::Renderer* beam = light.get();
    if (!beam) return;
    platform::Material* material = beam->material();
    const platform::Ref<platform::Renderer> ref(beam);
    const auto get = [ref](const char* property) {
        return [ref, property] { return ref ? ref->material()->GetColor(property) : platform::Color{}; };
    };
    const auto set = [ref](const char* property) {
        return [ref, property](platform::Color c) {
            if (ref) ref->material()->SetColor(property, c);
        };
    };
    platform::Tween::Fade(get("_Color"), set("_Color"), alpha, duration).SetTarget(material);
    platform::Tween::Color(get(kEmissionColor), set(kEmissionColor), emission, duration).SetTarget(material);
}

platform::Routine WeaponUFO::Animation() {
    StartDemo(center, {});
    co_await platform::WaitSeconds(1.5f);
    // The descent takes one second and is not awaited; the waits below cover it and leave about
    // half a second of hovering before the beam lights.
    platform::Tween::Move(transform(), targetPos, 1).SetLink(gameObject());
    co_await platform::NextFrame();
    platform::Ref<platform::FixedJoint> joint(&CreateJoint());
    co_await platform::WaitSeconds(1.5f);
    Beam(1, emissionColor, 1);
    co_await platform::WaitSeconds(1.25f);
    // Started without waiting so pieces fly while archers are taken. Awaiting it would hang the
    // sequence, because it runs until MovePersons, started next, clears movePersons.
    StartCoroutine(BuildsParts(1));
    co_await MovePersons(joint);
    Beam(0, {0, 0, 0, 1}, 1);
    co_await platform::WaitSeconds(1);
    // The climb takes five seconds: the demo ends halfway through, and the object is destroyed
    // about when the climb finishes.
    platform::Tween::Move(transform(), center + platform::Vector3{0, kHigh, 0}, 5).SetLink(gameObject());
    co_await platform::WaitSeconds(2.5f);
    StopDemo();
    co_await platform::WaitSeconds(2.5f);
    world().Destroy(gameObject());
}

platform::Routine WeaponUFO::MovePersons(platform::Ref<platform::FixedJoint> joint) {
    bool first = true;
    for (Gameplay::Arrowman* man : Effects::LivingEnemies()) {
        // The base MinDistance is -1 and no distance is that small, so this loop skips everyone
        // unless an override returns a radius.
        if (platform::Vector3::Distance(man->transform().position(), transform().position()) > MinDistance()) continue;
        man->Death();
        // These pulls run side by side, so each gets its own joint; the one passed in is reserved
        // for the one-by-one pulls below.
        StartCoroutine(MovePerson(platform::Ref<platform::FixedJoint>(&CreateJoint()), man));
        if (first) PlaySucktionSound();
        first = false;
    }
    for (int i = 0; i < killsCount; ++i) {
        // The list is fetched again on each pass because archers may die while the previous pull
        // is awaited. With nobody left, the remaining passes do nothing.
        const std::vector<Gameplay::Arrowman*> living = Effects::LivingEnemies();
        if (living.empty()) continue;
        Gameplay::Arrowman* man = living.front();
        man->Death();
        co_await MovePerson(joint, man);
    }
    // Cleared before the wait below, so that BuildsParts adds no more pieces and movedBodies can
    // run empty.
    movePersons = false;
    // A piece whose object is gone has arrived: its tween was killed with it.
    while (true) {
        std::erase_if(movedBodies, [](const auto& ref) { return !ref; });
        if (movedBodies.empty()) break;
        co_await platform::NextFrame();
    }
}

platform::Routine WeaponUFO::MovePerson(platform::Ref<platform::FixedJoint> joint,
                                        platform::Ref<Gameplay::Arrowman> man) {
    if (!joint || !man) co_return;
    // The joint moves to the torso before the body is connected, so the archer is not attached
    // across a gap.
    joint->transform().SetPosition(Effects::TorsoBone(*man)->position());
    joint->SetConnectedBody(Effects::TorsoBody(*man));
    // Worked out once, so a weapon that moves during the pull does not shift the end point.
    const platform::Vector3 end = transform().position() + platform::Vector3{0, YOffcet(), 0};
    PlaySucktionSound();
    while (joint && man) {
        platform::Transform& t = joint->transform();
        if (platform::Vector3::Distance(t.position(), end) <= accuracity) {
            man->gameObject().SetActive(false);
            co_return;
        }
        const float step = world().time().deltaTime * speed;
        // Covers a share of the remaining distance, so the pull slows as it nears the end. At
        // speed 1, 10 units away and a 0.02 s frame, it moves 0.2, then 0.196. It approaches the
        // end without landing on it, hence the accuracity test above.
        t.SetPosition(t.position() + (end - t.position()) * step);
        co_await platform::NextFrame();
    }
}

// Each round takes up to count pieces from every building, then rests a second. The buildings are
// gathered once and held by Ref, so one destroyed later is passed over.
platform::Routine WeaponUFO::BuildsParts(int count) {
    std::vector<platform::Ref<Destroyable>> buildings;
    if (Gameplay::Bastion* enemy = Effects::EnemyBastion())
        for (auto* b : enemy->gameObject().GetComponentsInChildren<Destroyable>()) buildings.emplace_back(b);
    const platform::Ref<WeaponUFO> self(this);
    while (movePersons) {
        for (const auto& ref : buildings) {
            for (int c = 0; c < count; ++c) {
                if (!movePersons) co_return;
                Destroyable* building = ref.get();
                platform::Rigidbody* part = building ? building->GetRandomPart() : nullptr;
                if (!part) continue;
                // The tween moves the piece from here on: kinematic keeps physics from pulling
                // against it, and the disabled collider keeps it from hitting things on the way.
                part->SetIsKinematic(true);
                if (auto* collider = part->gameObject().GetComponent<platform::Collider>()) collider->SetEnabled(false);
                movedBodies.emplace_back(part);
                const platform::Ref<platform::Rigidbody> body(part);
                const platform::Vector3 end = transform().position() + platform::Vector3{0, kPieceHeight, 0};
                // A random flight time keeps pieces launched in the same round from arriving
                // together.
                const float duration = world().random().Range(1.0f, 3.0f);
                platform::Tween::To([body] { return body ? body->position() : platform::Vector3{}; },
                                    [body](platform::Vector3 p) {
                                        if (body) body->SetPosition(p);
                                    },
                                    end, duration)
                    .SetLink(part->gameObject())
                    .OnComplete([body] {
                        if (body) body->gameObject().SetActive(false);
                    })
                    // Arrived or not, a tween that is over no longer holds the wait.
                    .OnKill([self, body] {
                        if (self && body)
                            std::erase_if(self->movedBodies, [&body](const auto& r) { return r.get() == body.get(); });
                    });
            }
        }
        co_await platform::WaitSeconds(1);
    }
}

}  // namespace Keldrath_Game::SuperWeapons
