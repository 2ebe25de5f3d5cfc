/*
 * Absorbs bolt hits and turns the last one into a break-up. A counted hit lowers the health, then
 * either plays recoil and growth tweens or calls DestroyUnit, which reports to the controller,
 * throws the pieces, hands them the stuck bolts and fades the colours. Initialize has to run
 * before the first hit, because it stores the controller and the resting scale and height that the
 * growth is computed from.
 */
#include "bonus/crossbow/unit.h"

#include <cmath>
#include <limits>

#include "bonus/crossbow/coin.h"
#include "bonus/crossbow/projectile.h"
#include "bonus/crossbow/units_controller.h"
#include "framework/audio/audio_manager.h"
#include "framework/ui_shared/vibrations_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/math/quaternion.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/bezier_path.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"

namespace BonusLevel {

namespace {

using FxType = audioManager::FxType;

// Picks the colour property the material really has, preferring the first name, which also serves
// when there is no material. The names are static so that the returned reference stays valid.
const std::string& ColorProperty(const platform::Renderer& renderer) {
    static const std::string kColor = "_Color", kBase = "_BaseColor";
    const auto material = renderer.sharedMaterial();
    return !material || material->HasProperty(kColor) ? kColor : kBase;
}

}  // namespace

void Unit::Initialize(UnitsController& controller) {
    _unitsController = &controller;
    _defaultScale = transform().localScale();
    if (transform().childCount() > 0) _defaultY = transform().GetChild(0).localPosition().y;
}

void Unit::SetDistOnPath(const platform::BezierPath& path, float distance) {
    _distOnPath = distance;
    platform::Vector3 p = path.GetPointAtDistance(distance, platform::EndOfPathInstruction::Stop);
    // The path gives only x and z; the height is fixed.
    p.y = 0.5f;
    transform().SetPosition(p);
    const platform::Vector3 forward = path.GetDirectionAtDistance(distance, platform::EndOfPathInstruction::Stop);
    // Facing back along the path, toward the crossbow, upright.
    platform::Vector3 flat{-forward.x, 0, -forward.z};
    // Where the path runs straight up or down nothing horizontal is left, and LookRotation needs a
    // direction.
    if (flat.SqrMagnitude() < 1e-8f) flat = platform::Vector3::Back();
    transform().SetRotation(platform::Quaternion::LookRotation(flat));
}

void Unit::ProjectileHit(int damage, Projectile& projectile, platform::Vector3 localPosition) {
    if (!CanBeHit()) return;
    _health -= damage;
    // Stored before the health check, so the bolt that breaks the unit is also among those
    // DestroyUnit attaches to pieces.
    _projectiles.emplace_back(&projectile);
    // Growth from an earlier hit stops here in both branches: a surviving unit gets a new target
    // below, and a breaking one must not go on changing size.
    _scaleTween.Kill();
    moveUpTween.Kill();
    ++_hitsCount;
    if (_health <= 0) {
        DestroyUnit();
    } else if (platform::Transform* recoil = _triggerTransform.get()) {
        _recoilTween.Kill();
        _recoilRotationTween.Kill();
        const platform::Ref<platform::Transform> part(recoil);
        // The part is pushed out in 0.15 s and eases back to local z 0 in 0.4 s. The callback
        // tests its reference because the part may be gone by then.
        _recoilTween = platform::Tween::LocalMoveZ(*recoil, _recoilAmount, 0.15f)
                           .SetEase(platform::Ease::OutCubic)
                           .SetLink(gameObject())
                           .OnComplete([part] {
                               if (part) platform::Tween::LocalMoveZ(*part, 0, 0.4f).SetEase(platform::Ease::InCubic);
                           });
        // The tilt grows with the distance of the hit from the part's origin. At 20 degrees per
        // unit, a hit at x 0.5, y 0.2 gives a rotation of (-4, 10, 0).
        const platform::Vector3 tilt{-localPosition.y * _recoilRotAmount, localPosition.x * _recoilRotAmount, 0};
        _recoilRotationTween = platform::Tween::LocalRotate(*recoil, tilt, 0.15f)
                                   .SetEase(platform::Ease::OutCubic)
                                   .SetLink(gameObject())
                                   .OnComplete([part] {
                                       if (part)
                                           platform::Tween::LocalRotate(*part, platform::Vector3{}, 0.4f)
                                               .SetEase(platform::Ease::InCubic);
                                   });
        if (_scaleOnDamage) {
            const float hits = static_cast<float>(_hitsCount);
            // Each target is taken from the resting scale, not the current one, so hits add up
            // without compounding: with 0.08 the first gives 1.08 times the original size and the
            // second 1.16. The child's height below follows the same scheme.
            _scaleTween = platform::Tween::Scale(transform(), _defaultScale * (1 + _scaleOnDamageAmount * hits), 0.05f)
                              .SetLink(gameObject());
            if (transform().childCount() > 0)
                moveUpTween = platform::Tween::LocalMoveY(transform().GetChild(0),
                                                          _defaultY + _moveUpOnDamageAmount * hits, 0.05f)
                                  .SetLink(gameObject());
        }
    }
    (void)audioManager::PlayFxAudioStatic(FxType::armorSplash);
}

void Unit::DestroyUnit() {
    // Takes the unit out of the queue and pays its coins before the visible break-up starts.
    if (UnitsController* controller = _unitsController.get()) controller->UnitDestroyed(*this);
    if (_trigger) _trigger->SetEnabled(false);
    if (_renderer) _renderer->SetEnabled(false);
    platform::Random& random = world().random();
    const platform::Vector3 center = transform().position();
    for (std::size_t i = 0; i < _partsRigidbodies.size(); ++i) {
        platform::Rigidbody* body = _partsRigidbodies[i].get();
        if (!body) continue;
        platform::Transform& piece = body->transform();
        // Detached pieces fly freely instead of following the unit.
        piece.SetParent(nullptr);
        // A kinematic body ignores forces, so this has to come before AddForce and AddTorque.
        body->SetIsKinematic(false);
        // Pieces leave along the line from the unit's centre. Those within 65 degrees of straight
        // down are turned by another 65 toward their own side. A piece exactly below, at (0, -1,
        // 0), has no positive x, so it turns by -65 and leaves along about (-0.91, -0.42, 0).
        platform::Vector3 d = piece.position() - center;
        // Straight down (or nowhere) would bury the piece: send it out sideways.
        if (d.SqrMagnitude() < 1e-8f || platform::Vector3::Angle(d, platform::Vector3::Down()) <= 65)
            d = platform::Quaternion::AngleAxis(d.x > 0 ? 65.0f : -65.0f, platform::Vector3::Forward()) *
                (d.SqrMagnitude() < 1e-8f ? platform::Vector3::Down() : d);
        const float r1 = random.Range(0.1f, 0.2f);
        // The direction is not normalised, so pieces farther from the centre start faster. With a
        // force of 3 the random factor lies between 2.4 and 3.6, and VelocityChange makes it
        // independent of mass.
        const float r2 = random.Range(0.8f, 1.2f) * _partsForce;
        body->AddForce(platform::Vector3{d.x, d.y, d.z + r1} * r2, platform::ForceMode::VelocityChange);
        const float r3 = random.Range(0.8f, 1.2f) * _partsTorque;
        // Turning the direction by 90 degrees in the xy plane gives an axis across the flight, so
        // the piece tumbles as it goes.
        body->AddTorque((platform::Quaternion::AngleAxis(90, platform::Vector3::Forward()) * d) * r3,
                        platform::ForceMode::VelocityChange);
        const platform::Ref<platform::GameObject> object(&piece.gameObject());
        // Shrinking starts after 0.5 to 1 s and takes 0.35 s, so a piece is switched off at most
        // about 1.35 s after the break.
        platform::Tween::Scale(piece, 0.01f, 0.35f)
            .SetEase(platform::Ease::InBack)
            .SetDelay(random.Range(0.5f, 1.0f))
            .SetLink(piece.gameObject())
            .OnComplete([object] {
                if (object) object->SetActive(false);
            });
    }
    // The stuck bolts ride away on the nearest piece.
    for (auto& stuck : _projectiles) {
        Projectile* projectile = stuck.get();
        if (!projectile) continue;
        const platform::Vector3 p = projectile->transform().position();
        // Using the unit's own z keeps the depth of the bolt out of the choice, which then rests
        // on its x and y.
        const platform::Vector3 probe{p.x, p.y, center.z};
        platform::Transform* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (auto& c : _partsColliders) {
            if (!c) continue;
            // Squared distances are enough for ranking. A probe inside the bounds scores 0, and on
            // a tie the earlier collider wins.
            const float d = (c->bounds().ClosestPoint(probe) - probe).SqrMagnitude();
            if (d < best) {
                best = d;
                nearest = &c->transform();
            }
        }
        if (nearest) projectile->transform().SetParent(nearest);
    }
    if (Coin* coin = _coin.get()) coin->UnitDestroyed();
    if (_onDestroyFX) _onDestroyFX->Play();
    for (auto& r : _partsRenderers)
        if (r) FadeColor(*r, _destroyedColor, 0.25f);
    for (auto& stuck : _projectiles)
        if (stuck && stuck->GetRenderer()) FadeColor(*stuck->GetRenderer(), _destroyedColor, 0.25f);
    Keldrath_Game::VibrationsManager::PlayHaptic();
}

void Unit::FadeColor(platform::Renderer& renderer, platform::Color target, float duration) {
    // Inactive renderers keep their colour and start no routine.
    if (!renderer.gameObject().activeInHierarchy()) return;
    // Written at once, because FadeRoutine divides by the duration.
    if (duration <= 0) {
        block_.SetColor(ColorProperty(renderer), target);
        renderer.SetPropertyBlock(block_);
        return;
    }
    StartCoroutine(FadeRoutine(platform::Ref<platform::Renderer>(&renderer), target, duration));
}

platform::Routine Unit::FadeRoutine(platform::Ref<platform::Renderer> renderer, platform::Color target,
                                    float duration) {
    const std::string property = renderer ? ColorProperty(*renderer) : std::string("_Color");
    // The fade begins at the colour the renderer shows now, read a single time.
    platform::Color start = renderer ? renderer->EffectiveColor(property) : target;
    float fraction = 0;
    // Tested again after each wait, since the renderer can disappear during the fade.
    while (renderer && fraction < 1) {
        // The clamp makes the last write exactly the target: with a duration of 0.25 s and frames
        // of 0.1 s the fraction runs 0.4, 0.8, 1.
        fraction = std::min(1.0f, fraction + world().time().deltaTime / duration);
        block_.SetColor(property, platform::Color::Lerp(start, target, fraction));
        renderer->SetPropertyBlock(block_);
        if (fraction >= 1) break;
        co_await platform::NextFrame();
    }
}

}  // namespace BonusLevel
