/*
 * Counts swing time frame by frame and turns each completed cycle into one strike. The strike is
 * silent while the hammer is small or the view is hidden, yet the count goes on.
 */
#include "lobby/skins/hammer.h"

#include "framework/audio/audio_manager.h"
#include "lobby/skins/skin_view_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace SkinsView {

namespace {
// A hammer grown less than this is still coming out or going away.
constexpr float kOutScale = 0.5f;
}  // namespace

void Hammer::Play(float at) {
    phase = at;
    swinging = true;
}

bool Hammer::PlaySound() {
    const SkinViewManager* view = manager ? manager.get() : SkinViewManager::Instance.get();
    if (transform().localScale().Magnitude() <= kOutScale || !view || !view->IsWindowActive()) return false;
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::hammerHit);
    return true;
}

void Hammer::Update() {
    if (!swinging || cycle <= 0) return;
    phase += world().time().deltaTime / cycle;
    if (phase < 1) return;
    // Keeps the fraction, so 2.3 becomes 0.3: a long frame spanning two strikes sounds once and
    // the rhythm holds.
    phase -= static_cast<float>(static_cast<int>(phase));
    (void)PlaySound();
}

}  // namespace SkinsView
