#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/math/vector3.h"

namespace platform {
class GameObject;
}

// Finds the hidden inner parts of a model: rays from four sides switch off
// every part they reach first, so only the parts nothing sees stay on.
class PrefabPartsRaycast : public platform::Component {
public:
    // The layer the model's parts are on while they are searched.
    static constexpr int kPartsLayer = 22;

    std::vector<platform::Ref<platform::GameObject>> _raycastedParts;
    platform::Ref<platform::Transform> _partsParent;

    void Search();
    // Flips the active state of every child of _partsParent.
    void InverseActive();
    // A segmentsCount × segmentsCount grid of rays of length 2 × boundsSize
    // along `direction`: rows rise by `interval` in y from startPoint, each
    // ray of a row moves on by offsetDirection × interval. The first part each
    // ray hits is collected once.
    void RaycastParts(int segmentsCount, float interval, float boundsSize, const platform::Vector3& startPoint,
                      const platform::Vector3& direction, const platform::Vector3& offsetDirection);
};
