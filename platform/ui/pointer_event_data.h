#pragma once

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/math/vector2.h"
#include "platform/ui/raycast_result.h"

namespace platform {

// The state of one pointer (the mouse, or a finger) as the UI sees it, handed
// to every pointer handler.
struct PointerEventData {
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = -1;  // -1 the mouse, else the finger id
    InputButton button = InputButton::Left;
    Vector2 position{};
    Vector2 delta{};
    Vector2 pressPosition{};
    Vector2 scrollDelta{};
    int clickCount = 0;
    float clickTime = 0.0f;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> lastPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerClick;
    std::vector<Ref<GameObject>> hovered;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool used = false;

    void Use() noexcept { used = true; }
    void Reset() noexcept { used = false; }
    [[nodiscard]] bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
    [[nodiscard]] bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0.0f; }
};

}  // namespace platform
