/*
 * Filters collisions and, on the first that counts, sets off the explosive and its particles, with
 * isExploded closing the handler to later contacts.
 */
#include "battle/units/dragon_exploder.h"

#include <algorithm>

#include "battle/objects/explosive.h"
#include "battle/projectiles/arrow.h"
#include "framework/log/print.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"

namespace Dragon {

void DragonExploder::OnCollisionEnter(const platform::Collision& collision) {
    platform::Collider* other = collision.collider;
    if (isExploded || !other) return;
    // The arrow component may sit on the object the collision reports or on the collider's own
    // object, so both are checked.
    if (collision.gameObject && collision.gameObject->GetComponent<Keldrath_Game::Gameplay::Arrow>()) return;
    if (other->gameObject().GetComponent<Keldrath_Game::Gameplay::Arrow>()) return;
    if (std::any_of(tailChain.begin(), tailChain.end(), [other](const auto& c) { return c.get() == other; })) return;
    Print::Log(other->gameObject().name);
    if (auto* bomb = explosion.get()) bomb->Explosion();
    if (platform::GameObject* p = explosionParticles.get()) p->SetActive(true);
    isExploded = true;
}

}  // namespace Dragon
