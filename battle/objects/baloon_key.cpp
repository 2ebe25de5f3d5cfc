/*
 * Plays out the collection of a key. Execute, called when a projectile touches the key, stops its
 * animation and collider, sends the small balloon upward and hangs the key on the camera. The
 * Flight coroutine then eases the key toward the counter's next slot in camera space, reports the
 * arrival and destroys the objects.
 */
#include "battle/objects/baloon_key.h"

#include <algorithm>

#include "battle/bastion/battle_hooks.h"
#include "framework/audio/audio_manager.h"
#include "framework/flow/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"

namespace Keldrath_Game {

void BaloonKey::Execute() {
    if (executed) return;
    executed = true;
    if (animator) animator->SetEnabled(false);
    if (collider) collider->SetEnabled(false);
    platform::GameObject& self = gameObject();
    if (platform::Transform* b = baloon.get()) {
        platform::Tween::MoveY(*b, transform().position().y + 10, 2).SetLink(self);
        platform::Tween::Scale(*b, 0.001f, 2).SetLink(self);
    }
    if (platform::Transform* k = key.get()) {
        // The world pose is kept, so the key doesn't jump. From here its local position is in
        // camera space, which is what Flight steers, and camera movement carries it along.
        if (platform::Camera* camera = Template::Managers::GameManager::Camera.get()) k->SetParent(&camera->transform(), true);
        auto seq = platform::Tween::Sequence();
        seq.Append(platform::Tween::PunchScale(*k, transform().localScale() * 2, 0.2f, 10, 1));
        seq.AppendInterval(0.5f);
        seq.Append(platform::Tween::Scale(*k, 21.0f, 0.5f));
        seq.SetLink(k->gameObject());
    }
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::keyShot, false);
    // Detached so that the effect stays where the key was hit and doesn't go with its former
    // parent.
    if (platform::Transform* p = particles.get()) {
        p->SetParent(nullptr, true);
        p->gameObject().SetActive(true);
    }
    StartCoroutine(Flight());
}

platform::Routine BaloonKey::Flight() {
    co_await platform::WaitRealSeconds(0.5f);
    while (key) {
        platform::Camera* camera = Template::Managers::GameManager::Camera.get();
        Gameplay::KeyCounterSlot* counter =
            Gameplay::BattleHooks::keyCounter ? Gameplay::BattleHooks::keyCounter() : nullptr;
        if (!camera || !counter) co_return;
        // The counter sits on a screen-space overlay: its position is a screen point.
        const platform::Vector3 slot = counter->NextSlotPoint();
        // Worked out again every frame, so the target follows a moving camera or a changed slot.
        const platform::Vector3 world = camera->ScreenToWorldPoint({slot.x, slot.y, counter->SlotDepth()});
        const platform::Vector3 target = camera->transform().InverseTransformPoint(world);
        platform::Transform& k = *key;
        // Unscaled: the key arrives while the game is slowed too.
        const float step = std::clamp(this->world().time().unscaledDeltaTime * 10, 0.0f, 1.0f);
        // At 60 frames a second the step is about 0.17 of the remaining distance; a frame of 0.1
        // seconds or longer covers all of it.
        k.SetLocalPosition(platform::Vector3::Lerp(k.localPosition(), target, step));
        if (platform::Vector3::Distance(k.localPosition(), target) < 0.2f) {
            platform::Tween::Scale(k, 0.001f, 0.1f).SetLink(k.gameObject());
            // Both delays outlast the 0.1 second shrink, so the key is not cut off while still
            // visible.
            platform::Destroy(&k.gameObject(), 0.15f);
            platform::Destroy(&gameObject(), 0.3f);
            counter->KeyArrived();
            co_return;
        }
        co_await platform::NextFrame();
    }
}

}  // namespace Keldrath_Game
