#pragma once

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform {

class Graphic;
class GraphicRaycaster;

// One UI element under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<GraphicRaycaster> module;
    Ref<Graphic> graphic;
    float distance = 0.0f;
    int index = 0;         // position in the sorted list
    int depth = 0;         // draw order in its root canvas; higher is on top
    int sortingLayer = 0;
    int sortingOrder = 0;  // of the graphic's canvas
    int canvasOrder = 0;   // order of the root canvas among equal sorting orders
    Vector2 screenPosition{};
    Vector3 worldPosition{};

    [[nodiscard]] bool isValid() const { return gameObject.get() != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

}  // namespace platform
