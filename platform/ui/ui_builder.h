#pragma once

#include <string>

#include "platform/math/vector2.h"

namespace platform {
class Canvas;
class GameObject;
class RectTransform;
class Selectable;
class Transform;
}  // namespace platform

// Shorthands for building UI in code and for driving it from tests.
namespace platform::ui {

// A screen-space canvas with a scaler and a raycaster, in the current world.
Canvas& CreateCanvas(std::string name = "Canvas", int sortingOrder = 0, Transform* parent = nullptr);
// A UI object under `parent`, anchored at the parent's centre.
RectTransform& CreateRect(std::string name, RectTransform& parent, Vector2 anchoredPosition = {},
                          Vector2 size = {100.0f, 100.0f});
// Stretches the rectangle over its parent's.
void Stretch(RectTransform& rect);

// The screen point at the centre of a rectangle on a screen-space canvas.
[[nodiscard]] Vector2 ScreenCenter(const RectTransform& rect);

// A tap delivered straight to the element (enter, down, up, click, exit),
// without hit-testing. True when a click handler received it; a button that
// is not interactable still receives it and ignores it.
bool Click(GameObject& target);
bool Click(Selectable& target);

}  // namespace platform::ui
