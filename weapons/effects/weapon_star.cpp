/*
 * Turns the scene to night for the falling stars and brings the day back afterwards. Active starts
 * the Night routine, which dims the level light and pulls the fog toward the night look frame by
 * frame. OnEnd handles one landed star with its blast, splash and fading glow. Disactive swaps
 * Night for Day, which restores light and fog and then removes the effect. Both routines write the
 * same scene-wide fog settings, so they must not run together.
 */
#include "weapons/effects/weapon_star.h"

#include "battle/environment/enviroment_options.h"
#include "framework/flow/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/render/light.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "platform/tween/tween.h"
#include "weapons/bomb/bomb_explosion.h"

namespace Keldrath_Game::SuperWeapons {

namespace {

// The share of the remaining distance covered per second, before clamping.
constexpr float kFogRate = 5;

platform::Light* LevelLight() {
    auto* game = Template::Managers::GameManager::Instance.get();
    return game ? game->directionalLight.get() : nullptr;
}

// One frame's move of the scene's fog toward the given look.
void FogToward(platform::World& world, const UI::Skins::FogOptions& to) {
    auto& settings = world.Module<platform::RenderSettings>();
    // A frame of 0.02 s moves the fog a tenth of the way. A frame of 0.2 s or longer clamps to 1
    // and lands on the target instead of overshooting it.
    const float t = platform::Mathf::Clamp01(world.time().deltaTime * kFogRate);
    settings.fogColor = platform::Color::Lerp(settings.fogColor, to.color, t);
    settings.fogStartDistance = platform::Mathf::Lerp(settings.fogStartDistance, to.min, t);
    settings.fogEndDistance = platform::Mathf::Lerp(settings.fogEndDistance, to.max, t);
}

}  // namespace

void WeaponStar::Active() {
    night_ = StartCoroutine(Night());
    offcetTime = 1;
}

void WeaponStar::TweenLight(float to) {
    platform::Light* light = LevelLight();
    if (!light) return;
    // The light belongs to the level and may go before the tween ends, so both lambdas check the
    // reference.
    const platform::Ref<platform::Light> ref(light);
    platform::Tween::To([ref] { return ref ? ref->intensity : 0.0f; },
                        [ref](float v) {
                            if (ref) ref->intensity = v;
                        },
                        to, 0.5f)
        .SetTarget(light);
}

platform::Routine WeaponStar::Night() {
    // Must be read before the dimming starts, since Day returns the light to this value. Without a
    // light the field keeps its default.
    if (platform::Light* light = LevelLight()) oldIntence = light->intensity;
    TweenLight(0.1f);
    // Has no end of its own; it runs until Disactive stops it through the stored handle.
    while (true) {
        FogToward(world(), fogData);
        co_await platform::NextFrame();
    }
}

void WeaponStar::OnEnd(platform::Transform& meteor, bool haveWater, const platform::Vector3& point) {
    if (auto* blast = meteor.gameObject().GetComponent<Bomb::BombExplosion>()) blast->Explosion();
    // One second of delay and one of shrinking end together with the two-second fade of the glow
    // below.
    platform::Tween::Scale(meteor, 0.0f, 1).SetDelay(1).SetLink(meteor.gameObject());
    CameraShake::Shake(shake);
    if (platform::ParticleSystem* splash = waterSplash.get(); splash && haveWater) {
        splash->transform().SetPosition(point);
        // Stopped first so that the shared splash starts anew at each landing in water.
        splash->Stop();
        splash->Play();
    }
    if (auto* glow = meteor.gameObject().GetComponentInChildren<platform::Light>()) {
        const platform::Ref<platform::Light> ref(glow);
        platform::Tween::To([ref] { return ref ? ref->intensity : 0.0f; },
                            [ref](float v) {
                                if (ref) ref->intensity = v;
                            },
                            0.0f, 2)
            .SetTarget(glow)
            .OnComplete([ref] {
                if (ref) ref->gameObject().SetActive(false);
            });
    }
}

void WeaponStar::Disactive() {
    // Only the night: this runs inside the meteor routine.
    StopCoroutine(night_);
    night_ = {};
    StartCoroutine(Day());
}

void WeaponStar::Remove() { world().Destroy(gameObject()); }

platform::Routine WeaponStar::Day() {
    TweenLight(oldIntence);
    const platform::Ref<WeaponStar> self(this);
    if (!EnviromentOptions::Instance) {
        platform::LogInfo("scale");
        platform::Transform* s = sky.get();
        if (!s) {
            Remove();
            co_return;
        }
        // An earlier tween on the sky would fight over the same scale.
        platform::Tween::Kill(s);
        platform::Tween::Scale(*s, s->localScale() * 25.0f, 1).SetLink(gameObject()).OnComplete([self] {
            if (self) self->Remove();
        });
        // The routine ends here, and the tween's completion does the removal.
        co_return;
    }
    const UI::Skins::FogOptions& day = EnviromentOptions::currentOptions;
    for (float t = 0; t < 2; t += world().time().deltaTime) {
        FogToward(world(), day);
        co_await platform::NextFrame();
    }
    // Moving by a share of the rest only comes close to the day's look, so the exact values are
    // set at the end.
    auto& settings = world().Module<platform::RenderSettings>();
    settings.fogColor = day.color;
    settings.fogStartDistance = day.min;
    settings.fogEndDistance = day.max;
    // The removal hangs on the end of this tween, so the effect stays for five more seconds while
    // it grows.
    platform::Tween::Scale(transform(), 2.0f, 5).SetLink(gameObject()).OnComplete([self] {
        if (self) self->Remove();
    });
}

}  // namespace Keldrath_Game::SuperWeapons
