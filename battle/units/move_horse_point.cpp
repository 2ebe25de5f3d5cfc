/*
 * When the component starts, a coroutine tweens the object to its point and switches the horse's
 * animation around the ride.
 */
#include "battle/units/move_horse_point.h"

#include "battle/units/horse_animator.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace Keldrath_Game {

void MoveHorsePoint::Start() { StartCoroutine(Ride()); }

platform::Routine MoveHorsePoint::Ride() {
    if (HorseAnimator* horse = animator.get()) horse->Play(false);
    if (const platform::Transform* p = point.get()) {
        const platform::Vector3 to = p->position();
        // Without setY the object keeps its present height and only x and z follow the point.
        platform::Tween::Move(transform(), {to.x, setY ? to.y : transform().position().y, to.z}, moveTime)
            .SetLink(gameObject());
    }
    co_await platform::WaitSeconds(moveTime - 0.5f);
    if (HorseAnimator* horse = animator.get()) horse->Play(true);
}

}  // namespace Keldrath_Game
