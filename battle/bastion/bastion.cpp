#include "battle/bastion/bastion.h"

#include "battle/bastion/bastion_mans.h"

namespace Keldrath_Game::Gameplay {

BastionMans* Bastion::GetMans() const noexcept { return mans.get(); }

void Bastion::Init() {
    IsThrowed = false;
    if (BastionMans* m = mans.get()) m->isNextTurn = false;
}

}  // namespace Keldrath_Game::Gameplay
