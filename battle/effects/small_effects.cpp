/*
 * Holds small scene helpers that react to manager updates, animation messages or direct calls. The
 * bonus text moves by a tween but fades in the game manager's update event, which it joins in
 * Awake and leaves in OnDestroy. The message handlers match one name each and return false for the
 * rest.
 */
#include "battle/effects/small_effects.h"

#include "framework/flow/game_manager.h"
#include "battle/bastion/battle_hooks.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"

namespace Keldrath_Game {

using Template::Managers::GameManager;

void BonusText::Awake() {
    if (auto* gm = GameManager::Instance.get()) {
        source_ = gm;
        listener_ = gm->OnUpdate.Add(this, &BonusText::UpdateObject);
    }
}

void BonusText::OnDestroy() {
    // Removes the listener from the manager it was added to, which need not be the current
    // Instance; the reference is stored as a plain component, hence the cast.
    if (auto* gm = dynamic_cast<GameManager*>(source_.get())) gm->OnUpdate.Remove(listener_);
}

void BonusText::Start() {
    platform::Tween::Move(transform(), transform().position() + platform::Vector3{0, 5, 0}, 2).SetLink(gameObject());
}

void BonusText::UpdateObject() {
    // The call comes from the manager's event, so a disabled text has to filter itself out here.
    if (!isActiveAndEnabled()) return;
    if (auto* camera = GameManager::Camera.get()) transform().LookAt(camera->transform().position());
    platform::Text* label = text.get();
    if (!label) return;
    // Alpha drops by 0.5 a second: from 1 it reaches zero in 2 s, as long as the rise takes, and
    // from 0.6 in 1.2 s.
    label->SetAlpha(label->alpha() - 0.5f * world().time().deltaTime);
    if (label->alpha() <= 0) world().Destroy(&gameObject());
}

void CoinEventAnimator::Explode() {
    // The burst goes through a hook that may be unset, so both the exploder and the hook are
    // checked.
    if (UI::CoinExploder* e = exploder.get(); e && Gameplay::BattleHooks::explodeCoins)
        Gameplay::BattleHooks::explodeCoins(*e);
}

bool CoinEventAnimator::HandleMessage(std::string_view name) {
    if (name != "Explode") return false;
    Explode();
    return true;
}

void AnimationsEvents::DisableGameobject() { gameObject().SetActive(false); }

bool AnimationsEvents::HandleMessage(std::string_view name) {
    if (name != "DisableGameobject") return false;
    DisableGameobject();
    return true;
}

void AudioSourcePlayer::Awake() { source = GetComponent<platform::AudioSource>(); }

void AudioSourcePlayer::Play(const platform::AudioClipPtr& clip) {
    platform::AudioSource* s = source.get();
    if (!s) return;
    s->SetClip(clip);
    s->PlayOneShot(clip);
}

}  // namespace Keldrath_Game
