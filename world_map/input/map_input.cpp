/*
 * Polls the platform input once per frame and raises events from it. The primary pointer runs
 * through pressed, from button down to button up, and the first two touches are reported
 * separately by finger id. One finger can therefore raise both kinds of event in the same frame,
 * the pointer's first. Nothing is raised while the camera is missing or disabled.
 */
#include "world_map/input/map_input.h"

#include <exception>

#include "framework/log/print.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

void mapInput::ResetTouchInput() {
    pressed = false;
    startPos = dragPos = raznica = {};
}

void mapInput::Update() {
    platform::Camera* cam = camera.get();
    if (!cam || !cam->isActiveAndEnabled()) return;
    const platform::Input& input = world().input();
    const platform::Vector3 m = input.mousePosition();
    const platform::Vector2 at{m.x, m.y};
    if (input.GetMouseButtonDown(0) && !pressed) {
        pressed = true;
        startPos = at;
        OnStartTouch.Raise(at);
    } else if (input.GetMouseButton(0) && pressed) {
        dragPos = at;
        raznica = dragPos - startPos;
        OnTouchUpdate.Raise(at);
    }
    if (input.GetMouseButtonUp(0) && pressed) {
        // Compares the press and release points and not the path between: from (100, 100) to (112,
        // 109) is 15 pixels, a click.
        if ((at - startPos).Magnitude() < ClickSense && input.touchCount() == 1) OnClick.Raise();
        // Reset comes before the event, so OnStopTouch listeners already see no press, while
        // OnClick listeners can still read startPos.
        ResetTouchInput();
        OnStopTouch.Raise();
    }
    const int count = std::min(input.touchCount(), 2);
    for (int i = 0; i < count; ++i) {
        const platform::Touch touch = input.GetTouch(i);
        // A listener that throws for the first finger does not keep the second from being
        // reported.
        try {
            switch (touch.phase) {
                case platform::TouchPhase::Began: OnStartMultyTouch.Raise(touch.position, touch.fingerId); break;
                case platform::TouchPhase::Moved: OnMultyTouchUpdate.Raise(touch.position, touch.fingerId); break;
                case platform::TouchPhase::Ended: OnStopMultyTouch.Raise(touch.fingerId); break;
                default: break;
            }
        } catch (const std::exception& e) {
            Print::LogError(std::string("mapInput: a touch listener failed: ") + e.what());
        }
    }
}
