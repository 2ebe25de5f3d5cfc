/*
 * Gathers the archers among a group's active direct children and links each one back to the group.
 */
#include "battle/bastion/arrowmans_group.h"

#include "battle/objects/baloon.h"
#include "battle/units/arrowman.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace Gameplay {

void ArrowmansGroup::Init() {
    platform::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        platform::GameObject& child = t.GetChild(i).gameObject();
        if (!child.activeSelf()) continue;
        auto* man = child.GetComponent<Keldrath_Game::Gameplay::Arrowman>();
        // A balloon child carries its archer deeper in its own hierarchy, so the search goes down
        // and takes inactive objects too.
        if (!man && child.GetComponent<Keldrath_Game::Baloon>())
            man = child.GetComponentInChildren<Keldrath_Game::Gameplay::Arrowman>(true);
        if (man) {
            man->group = this;
            if (customInit) man->floorRadius = 0;
            arrowmans.emplace_back(man);
        }
        customInit = false;
    }
}

}  // namespace Gameplay
