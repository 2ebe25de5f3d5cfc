/*
 * Scales a hand-held stone between zero and its authored size. Start records that size and hides
 * the stone, then clip events reach HandleMessage by name and start the matching tween.
 */
#include "battle/projectiles/stone_anim.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace Keldrath_Game::Gameplay {

void StoneAnim::Start() {
    if (platform::Transform* s = stone.get()) {
        // Read before the scale is zeroed, or ScaleUp would have zero as its target.
        startScale = s->localScale();
        s->SetLocalScale(platform::Vector3::Zero());
    }
}

bool StoneAnim::HandleMessage(std::string_view name) {
    if (name == "ScaleUp") {
        ScaleUp();
        return true;
    }
    if (name == "ScaleDown") {
        ScaleDown();
        return true;
    }
    return false;
}

void StoneAnim::ScaleUp() {
    if (platform::Transform* s = stone.get()) platform::Tween::Scale(*s, startScale, 0.2f).SetLink(gameObject());
}

void StoneAnim::ScaleDown() {
    if (platform::Transform* s = stone.get()) platform::Tween::Scale(*s, platform::Vector3::Zero(), 0.4f).SetLink(gameObject());
}

}  // namespace Keldrath_Game::Gameplay
