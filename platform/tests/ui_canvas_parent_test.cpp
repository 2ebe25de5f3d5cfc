// A canvas keeps the canvases above it between frames; what it answers must
// follow every change a game makes to the hierarchy and to which canvas is on.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/ref.h"
#include "platform/tests/ui_fixture.h"
#include "platform/ui/ui_builder.h"

namespace platform::testing {
namespace {

using UICanvasParentTest = UITest;

// The nearest active canvas above, by walking the hierarchy now.
Canvas* WalkedParent(const Canvas& canvas) {
    // Starting at the parent keeps a canvas from finding itself. A canvas that is disabled,
    // inactive or pending destroy is stepped over, and the climb goes on above it.
    for (const Transform* t = canvas.transform().parent(); t; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (auto* c = Component::As<Canvas>(component.get());
                c && !c->IsPendingDestroy() && c->isActiveAndEnabled())
                return c;
    // Null means that nothing active stands above, which is what ends the climb to the root in the
    // test.
    return nullptr;
}

TEST_F(UICanvasParentTest, ParentAndRootFollowEveryChange) {
    Canvas& outer = *root().GetComponent<Canvas>();
    auto& panel = ui::CreateRect("Panel", root(), {}, {400, 400});
    auto& middleRect = ui::CreateRect("Middle", panel, {}, {300, 300});
    Canvas& middle = *middleRect.gameObject().AddComponent<Canvas>();
    auto& innerRect = ui::CreateRect("Inner", middleRect, {}, {200, 200});
    Canvas& inner = *innerRect.gameObject().AddComponent<Canvas>();
    Canvas& other = ui::CreateCanvas("Other", 3);
    Canvas* added = nullptr;
    // Held as a Ref because one change destroys this canvas; the plain reference `middle` must not
    // be used after that.
    const Ref<Canvas> middleRef(&middle);

    const auto check = [&](const char* after) {
        // The other three canvases outlive the changes, so a new Ref can be made from their
        // addresses on each call; doing that with `middle` would take the address of a destroyed
        // object.
        for (const Ref<Canvas>& live : {Ref<Canvas>(&outer), middleRef, Ref<Canvas>(&inner), Ref<Canvas>(&other)}) {
            Canvas* c = live.get();
            if (!c) continue;  // destroyed by the change
            EXPECT_EQ(c->parentCanvas(), WalkedParent(*c)) << c->gameObject().name << " after: " << after;
            // A canvas with no active canvas above is its own root. At the first look the inner
            // one climbs to the middle and then the outer; once it is moved back with the added
            // canvas in place, it goes inner, middle, added, outer.
            Canvas* top = c;
            while (Canvas* p = WalkedParent(*top)) top = p;
            EXPECT_EQ(c->rootCanvas(), top) << c->gameObject().name << " after: " << after;
            EXPECT_EQ(c->isRootCanvas(), top == c) << c->gameObject().name << " after: " << after;
        }
    };
    check("the first look");
    // The steps build on each other: the inner canvas must come back under the middle before the
    // middle is destroyed, and `added` is null until its own step has run.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"the middle canvas switched off", [&] { middle.SetEnabled(false); }},
        {"the middle canvas switched on", [&] { middle.SetEnabled(true); }},
        {"the middle object made inactive", [&] { middleRect.gameObject().SetActive(false); }},
        {"the middle object made active", [&] { middleRect.gameObject().SetActive(true); }},
        {"the inner moved under another canvas", [&] { innerRect.transform().SetParent(&other.transform(), false); }},
        {"a canvas added between", [&] { added = panel.gameObject().AddComponent<Canvas>(); }},
        {"the inner moved back", [&] { innerRect.transform().SetParent(&middleRect.transform(), false); }},
        {"the middle canvas destroyed", [&] { world().Destroy(&middle); }},
        {"the added canvas destroyed", [&] { world().Destroy(added); }},
        {"the panel moved under another canvas", [&] { panel.transform().SetParent(&other.transform(), false); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        check(what);  // before the frame: a pending destroy still stands
        world().Step(1.0f / 60);
        check(what);
    }
}

}  // namespace
}  // namespace platform::testing
