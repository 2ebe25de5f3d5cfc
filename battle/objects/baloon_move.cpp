/*
 * Tweens the object to the point's position, read once at Start; without a point it stays put.
 */
#include "battle/objects/baloon_move.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace Keldrath_Game {

void BaloonMove::Start() {
    if (const platform::Transform* p = point.get())
        platform::Tween::Move(transform(), p->position(), time).SetLink(gameObject());
}

}  // namespace Keldrath_Game
