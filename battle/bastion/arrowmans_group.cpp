#include "battle/bastion/arrowmans_group.h"

#include "battle/units/arrowman.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace Gameplay {

void ArrowmansGroup::Init() {
    platform::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        platform::GameObject& child = t.GetChild(i).gameObject();
        if (!child.activeSelf()) continue;
        if (auto* man = child.GetComponent<Keldrath_Game::Gameplay::Arrowman>()) {
            man->group = this;
            arrowmans.emplace_back(man);
        }
        customInit = false;
    }
}

}  // namespace Gameplay
