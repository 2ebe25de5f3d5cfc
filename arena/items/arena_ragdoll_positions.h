#pragma once

#include <vector>

#include "battle/ragdoll/ragdoll_helper.h"

namespace Arena {

// Stored ragdoll poses a fighter stands up into; its parts are copied index
// by index (RagdollHelper::SetData), so it lists at least the fighter's parts.
class ArenaRagdollPositions {
public:
    std::vector<RagdollHelperBase::BodyPart> bodyParts;

    void ApplyTo(RagdollHelper& ragdoll) const { ragdoll.SetData(bodyParts); }
};

}  // namespace Arena
