/*
 * Averages an army's archer positions and, in the same pass, records a height mark that the camera
 * position is later built from. Center has to run before GetTargetPosition, or the mark is still
 * its starting 9999 and wins the height comparison.
 */
#include "weapons/enemy_center_calculator.h"

#include <algorithm>
#include <vector>

#include "battle/bastion/bastion_mans.h"
#include "battle/units/arrowman.h"
#include "framework/camera/camera_follow.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "weapons/super_weapon_manager.h"

namespace Keldrath_Game::SuperWeapons {

platform::Vector3 EnemyCenterCalculator::Center(Gameplay::BastionMans* mans) {
    if (!mans) return {};
    std::vector<Gameplay::Arrowman*> archers;
    for (const auto& m : mans->Arrowmans)
        if (m) archers.push_back(m.get());
    if (archers.empty()) archers = mans->gameObject().GetComponentsInChildren<Gameplay::Arrowman>(true);

    platform::Vector3 sum{};
    for (Gameplay::Arrowman* a : archers) {
        const platform::Vector3 p = a->transform().position();
        sum = sum + p;
        if (p.y < minManY) minManY = p.y;
    }
    // Raises the mark above the lowest archer: on a first call with archers at y 2 and 4 it ends
    // at 7.
    minManY += 5;
    if (archers.empty()) return mans->transform().position();
    return sum / static_cast<float>(archers.size());
}

platform::Vector3 EnemyCenterCalculator::GetTargetPosition(const platform::Vector3& offcet) const {
    auto* weapons = SuperWeaponManager::Instance.get();
    auto* camera = Template::CameraFollow::Instance.get();
    const float nearX = weapons ? weapons->NearX() : 0;
    const float minY = camera ? camera->MinY() : 0;
    const float z = camera ? camera->transform().position().z : 0;
    // With NearX 20, a mark of 7, a camera minimum of 3 and no offset, this gives x 15 and y 7. A
    // missing manager or camera counts as zero.
    return {offcet.x + (nearX - 5), offcet.y + std::max(minManY, minY), offcet.z + z};
}

}  // namespace Keldrath_Game::SuperWeapons
