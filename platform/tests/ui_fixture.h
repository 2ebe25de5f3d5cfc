/*
 * Gives the UI tests a canvas to build on and a pointer to play with: helpers place images and
 * buttons by screen pixels, and the gestures set the input state and then step the world so that
 * it is handled. Press leaves the pointer down, so a MoveTo after it drags until Release; Tap does
 * both ends by itself.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/tests/world_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"

namespace platform::testing {

// A world with one 1080x1920 screen-space canvas (one canvas unit per pixel).
class UITest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        canvas_ = &ui::CreateCanvas("Canvas");
    }

    RectTransform& root() { return canvas_->rectTransform(); }

    // An image of `size` whose centre sits `center` pixels from the screen's bottom-left.
    Image& AddImage(const std::string& name, Vector2 center, Vector2 size, RectTransform* parent = nullptr) {
        RectTransform& p = parent ? *parent : root();
        RectTransform& rt = ui::CreateRect(name, p, {}, size);
        rt.SetAnchors(Vector2::Zero(), Vector2::Zero());
        // The parent's bottom-left corner on screen, which is where the anchors are. For a parent
        // centred at (500, 500) and 300 wide and high it is (350, 350), so a child meant for (500,
        // 500) is placed at (150, 150). A parent that is scaled or turned would not fit this sum.
        const Vector2 origin = parent ? ui::ScreenCenter(p) - p.rect().size() * 0.5f : Vector2::Zero();
        rt.SetAnchoredPosition(center - origin);
        return *rt.gameObject().AddComponent<Image>();
    }

    Button& AddButton(const std::string& name, Vector2 center, Vector2 size, RectTransform* parent = nullptr) {
        Image& img = AddImage(name, center, size, parent);
        return *img.gameObject().AddComponent<Button>();
    }

    // A press and release at `p`, one frame each.
    void Tap(Vector2 p) {
        world().input().Tap(p);
        world().StepFrames(2);
    }
    void Press(Vector2 p) {
        world().input().SetPointer(p);
        world().input().PressPointer();
        world().Step(1.0f / 60);
    }
    void MoveTo(Vector2 p) {
        world().input().SetPointer(p);
        world().Step(1.0f / 60);
    }
    void Release() {
        world().input().ReleasePointer();
        world().Step(1.0f / 60);
    }

    Canvas* canvas_ = nullptr;
};

}  // namespace platform::testing
