// What the screen reader sees of a small world built for the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "demo/screen.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/tests/world_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace {

// Adds to the world fixture a builder for buttons, so the tests can state a name, a label and a
// place and leave the component wiring to one method.
class ScreenTest : public platform::testing::WorldTest {
protected:
    // The image and the button share one object, while the label sits on a child named "Text". The
    // reader therefore has to gather text from below a control to report it as the control's own.
    // The button is returned so that a test can disable it or reach its object.
    platform::Button& AddButton(platform::RectTransform& parent, const std::string& name, const std::string& label,
                                platform::Vector2 at) {
        auto& rect = platform::ui::CreateRect(name, parent, at, {200, 80});
        rect.gameObject().AddComponent<platform::Image>();
        auto* button = rect.gameObject().AddComponent<platform::Button>();
        auto& text = platform::ui::CreateRect("Text", rect, {}, {200, 80});
        text.gameObject().AddComponent<platform::Text>()->SetText(label);
        return *button;
    }
};

TEST_F(ScreenTest, ControlsLabelsAndSpritesAsAPersonSeesThem) {
    platform::Canvas& canvas = platform::ui::CreateCanvas("Canvas", 5);
    auto& root = *canvas.GetComponent<platform::RectTransform>();
    // The offset counts from the middle of a 1080 by 1920 screen, so this button's centre is
    // expected at 540 - 300 = 240 across and 960 - 600 = 360 up.
    AddButton(root, "BuyButton", "<color=red>50</color><sprite=4>", {-300, -600});
    platform::Button& off = AddButton(root, "Locked", "LOCKED", {300, -600});
    // Unlike the hidden buttons below, a disabled one is still drawn: it has to be listed, but as
    // not interactable.
    off.SetInteractable(false);
    auto& faded = platform::ui::CreateRect("Faded", root, {0, 0}, {100, 100});
    // The group's alpha reaches its descendants, so the button added under it vanishes although
    // nothing on the button itself is transparent.
    faded.gameObject().AddComponent<platform::CanvasGroup>()->alpha = 0;
    AddButton(faded, "Hidden", "HIDDEN", {});
    AddButton(root, "Gone", "GONE", {0, 300}).gameObject().SetActive(false);
    // A switched-off canvas inside the shown one draws nothing.
    auto& inner = platform::ui::CreateRect("Inner", root, {0, 500}, {300, 100});
    inner.gameObject().AddComponent<platform::Canvas>()->SetEnabled(false);
    // The button is active and opaque, which leaves the switched-off canvas as the reason it must
    // not be read.
    AddButton(inner, "Inside", "INSIDE", {});

    platform::GameObject& eye = world().CreateObject("Eye");
    eye.tag = "MainCamera";
    // From z = -10 the camera looks towards larger z, so objects at z = 0 are ten units in front
    // of it.
    eye.transform().SetPosition({0, 0, -10});
    eye.AddComponent<platform::Camera>();
    platform::GameObject& bastion = world().CreateObject("EnemyBastion");
    // Parented to the bastion so that the sprite's own name and the name of its topmost ancestor
    // differ and can be checked apart.
    platform::GameObject& archer = world().CreateObject("Archer", &bastion.transform());
    // A figure whose origin is at its feet: what it draws stands above them.
    auto* figure = archer.AddComponent<platform::MeshRenderer>();
    // The box is two high and centred one above the origin, so it reaches from the feet at 0 up to
    // 2. This is what separates the sprite's position from its middle in the checks below.
    figure->localBounds = platform::Bounds({0, 1, 0}, {0.6f, 2, 0.6f});
    // Drawn greyed, as the game greys a fallen unit.
    platform::MaterialPropertyBlock tint;
    tint.SetColor("_Color", {0.5f, 0.5f, 0.5f, 1});
    // The grey is set through the property block, so the colour the reader reports has to take the
    // block into account.
    figure->SetPropertyBlock(tint);
    platform::GameObject& behind = world().CreateObject("Behind");
    // Ten units behind the camera, which stands at z = -10.
    behind.transform().SetPosition({0, 0, -20});
    behind.AddComponent<platform::MeshRenderer>();
    world().Step(1.0f / 60);

    demo::Screen screen;
    demo::ReadScreen(world(), screen);
    EXPECT_EQ(screen.width, 1080);
    const demo::ScreenElement* buy = screen.FindNamed("BuyButton");
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(buy->interactable);
    EXPECT_EQ(buy->text, "50");  // tags and sprites are not text
    EXPECT_NEAR(buy->center().x, 540 - 300, 1);
    EXPECT_NEAR(buy->center().y, 960 - 600, 1);
    EXPECT_NEAR(buy->rect.width, 200, 1);
    const demo::ScreenElement* locked = screen.FindNamed("Locked");
    ASSERT_NE(locked, nullptr);
    EXPECT_FALSE(locked->interactable);
    // Three ways of being hidden are checked here: a group with zero alpha, an inactive object and
    // a disabled canvas.
    EXPECT_EQ(screen.FindNamed("Hidden"), nullptr);
    EXPECT_EQ(screen.FindNamed("Gone"), nullptr);
    EXPECT_EQ(screen.FindNamed("Inside"), nullptr);
    // Addresses are compared, not contents: the lookup by point must give the same stored element
    // as the lookup by name. Such pointers last only as long as the screen and its element list
    // stay unchanged.
    EXPECT_EQ(screen.ControlAt(buy->center()), buy);
    // The search ignores case and accepts part of a name. With true as its second argument it
    // passes over controls that cannot be pressed, which is why "locked" finds nothing although
    // FindNamed found that button.
    EXPECT_EQ(screen.Find("buy", true), buy);
    EXPECT_EQ(screen.Find("locked", true), nullptr);

    ASSERT_EQ(screen.sprites.size(), 1u);  // the one behind the camera is not seen
    EXPECT_EQ(screen.sprites[0].name, "Archer");
    EXPECT_EQ(screen.sprites[0].root, "EnemyBastion");
    // The archer stands at the world's origin on the camera's axis, so its feet fall on the middle
    // of the screen, 540 by 960.
    EXPECT_NEAR(screen.sprites[0].position.x, 540, 1);
    EXPECT_NEAR(screen.sprites[0].position.y, 960, 1);
    EXPECT_NEAR(screen.sprites[0].middle.x, 540, 1);
    // Screen y grows upwards, so the middle of the raised bounds must lie clearly above the feet.
    EXPECT_GT(screen.sprites[0].middle.y, 960 + 10);
    EXPECT_FLOAT_EQ(screen.sprites[0].color.g, 0.5f);
    EXPECT_NE(screen.Describe().find("* BuyButton"), std::string::npos);
}

// A badge on a world-space canvas is read where the camera shows it, in
// pixels; behind the camera or past its far plane (where the hidden world map
// stands while a level plays) nothing of it is on the screen, nor of a figure.
TEST_F(ScreenTest, WorldSpaceBadgesAndFiguresAreReadThroughTheCamera) {
    platform::GameObject& eye = world().CreateObject("Eye");
    eye.tag = "MainCamera";
    eye.transform().SetPosition({0, 0, -10});
    eye.AddComponent<platform::Camera>();
    struct Case {
        const char* name;
        platform::Vector3 at;
        bool seen;
    };
    // Measured from the camera at z = -10, the three places lie 10 units ahead, 10 units behind
    // and 1210 units ahead, the last being beyond the far plane.
    const Case cases[] = {{"Near", {0, 0, 0}, true}, {"Behind", {0, 0, -20}, false}, {"PastFar", {0, 0, 1200}, false}};
    for (const Case& c : cases) {
        // The case's plain name is kept for the label, and the holder and the figure get suffixes,
        // so each can be looked up without meeting the others.
        platform::GameObject& holder = world().CreateObject(std::string(c.name) + "Badge");
        holder.transform().SetPosition(c.at);
        auto* canvas = holder.AddComponent<platform::Canvas>();
        canvas->renderMode = platform::Canvas::RenderMode::WorldSpace;
        auto& rect = *holder.AddComponent<platform::RectTransform>();
        // On a world-space canvas these are world units, so the size in pixels depends on the
        // camera's distance.
        rect.SetSizeDelta({2, 1});
        auto& label = platform::ui::CreateRect(c.name, rect, {}, {2, 1});
        label.gameObject().AddComponent<platform::Text>()->SetText(c.name);
        platform::GameObject& figure = world().CreateObject(std::string(c.name) + "Figure");
        figure.transform().SetPosition(c.at);
        figure.AddComponent<platform::MeshRenderer>();
    }
    world().Step(1.0f / 60);

    demo::Screen screen;
    demo::ReadScreen(world(), screen);
    for (const Case& c : cases) {
        const demo::ScreenElement* e = screen.FindNamed(c.name);
        EXPECT_EQ(e != nullptr, c.seen) << c.name;
        const bool figure = std::any_of(screen.sprites.begin(), screen.sprites.end(),
                                        [&](const demo::ScreenSprite& s) { return s.name == std::string(c.name) + "Figure"; });
        EXPECT_EQ(figure, c.seen) << c.name;
        // The expectations above do not stop the test, so a label that should be seen but is
        // absent must be skipped here before it is dereferenced.
        if (!e || !c.seen) continue;
        EXPECT_NEAR(e->center().x, 540, 1);
        EXPECT_NEAR(e->center().y, 960, 1);
        EXPECT_GT(e->rect.width, 50);  // two metres ten metres away, not two pixels
    }
}


// The read keeps the objects it looks at between frames; after each change to
// what is shown it must see what a fresh walk over every object sees.
TEST_F(ScreenTest, TheKeptListSeesWhatAFullWalkSees) {
    platform::Canvas& canvas = platform::ui::CreateCanvas("Canvas", 5);
    auto& root = *canvas.GetComponent<platform::RectTransform>();
    platform::Button& buy = AddButton(root, "Buy", "BUY", {-300, -600});
    platform::Button& start = AddButton(root, "Start", "START", {300, -600});
    auto& panel = platform::ui::CreateRect("Panel", root, {0, 300}, {400, 400});
    auto& plain = platform::ui::CreateRect("Plain", root, {0, 0}, {100, 100});
    // A canvas of its own inside the panel, under a group that fades the panel.
    auto& inner = platform::ui::CreateRect("Inner", panel, {0, 0}, {300, 300});
    auto* innerCanvas = inner.gameObject().AddComponent<platform::Canvas>();
    AddButton(inner, "Deep", "DEEP", {0, 0});
    // The group sits on the panel, so it affects the inner canvas with its button and, once it has
    // been moved there, the Start button too.
    auto* fade = panel.gameObject().AddComponent<platform::CanvasGroup>();
    platform::GameObject& eye = world().CreateObject("Eye");
    eye.tag = "MainCamera";
    eye.transform().SetPosition({0, 0, -10});
    eye.AddComponent<platform::Camera>();
    platform::GameObject& archer = world().CreateObject("Archer");
    auto* figure = archer.AddComponent<platform::MeshRenderer>();
    // A second renderer, set to one side, leaves the list of sprites with an entry to lose while
    // the archer keeps its own.
    platform::GameObject& tower = world().CreateObject("Tower");
    tower.transform().SetPosition({2, 0, 0});
    tower.AddComponent<platform::MeshRenderer>();

    // Steps one frame, reads the same world both ways into new screens and compares them. Only
    // what the reader keeps for the world can carry over from one call to the next, so a stale
    // entry shows up as a difference, labelled with the change that caused it.
    const auto same = [&](const char* after) {
        world().Step(1.0f / 60);
        demo::Screen kept, walked;
        demo::ReadScreen(world(), kept);
        demo::ReadScreenByWalk(world(), walked);
        EXPECT_EQ(kept.Describe(), walked.Describe()) << "after: " << after;
        // Equal sizes are required before the loop indexes both lists. A failed assertion leaves
        // only this lambda, so the later changes are still tried.
        ASSERT_EQ(kept.sprites.size(), walked.sprites.size()) << after;
        for (std::size_t i = 0; i < kept.sprites.size(); ++i) {
            EXPECT_EQ(kept.sprites[i].color, walked.sprites[i].color) << after;
            EXPECT_EQ(kept.sprites[i].root, walked.sprites[i].root) << after;
        }
        // Bounded by both lists, since their sizes are not asserted equal here.
        for (std::size_t i = 0; i < kept.elements.size() && i < walked.elements.size(); ++i)
            EXPECT_EQ(kept.elements[i].interactable, walked.elements[i].interactable) << after;
    };
    // Reading once before any change gives the kept list a state that the changes can then make
    // out of date.
    same("the first read");
    // The changes pile up on one world, so their order matters. Start is moved into the panel
    // before the group fades it, and the inner canvas and the Buy button are destroyed only after
    // the last rows that use them. A new row has to respect what earlier rows have already hidden,
    // moved or destroyed.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a button hidden", [&] { start.gameObject().SetActive(false); }},
        {"a button shown again", [&] { start.gameObject().SetActive(true); }},
        {"a button moved", [&] { buy.GetComponent<platform::RectTransform>()->SetAnchoredPosition({-100, -200}); }},
        {"a button made inactive", [&] { buy.SetInteractable(false); }},
        {"a label changed", [&] { start.gameObject().GetComponentInChildren<platform::Text>()->SetText("GO"); }},
        {"a button re-parented", [&] { start.transform().SetParent(&panel.transform(), false); }},
        {"the order of siblings changed", [&] { panel.transform().SetAsFirstSibling(); }},
        {"an image added to a plain rect", [&] { plain.gameObject().AddComponent<platform::Image>(); }},
        {"an image re-coloured invisible", [&] { plain.GetComponent<platform::Image>()->color = {1, 1, 1, 0}; }},
        {"a new button", [&] { AddButton(root, "Late", "LATE", {0, 600}); }},
        {"a group faded out", [&] { fade->alpha = 0; }},
        {"a group inside it that ignores it", [&] {
             // The panel's group is still at alpha 0 from the row before, so this group has to
             // bring the inner button back into sight by itself.
             inner.gameObject().AddComponent<platform::CanvasGroup>()->ignoreParentGroups = true;
         }},
        {"the group faded in", [&] { fade->alpha = 1; }},
        {"the group switched off", [&] { fade->SetEnabled(false); }},
        {"an inner canvas sorting on its own", [&] {
             // The override lets the inner canvas use its own order. Its -3 is above the -5 given
             // to the outer canvas later, so that row changes which of the two lies in front.
             innerCanvas->overrideSorting = true;
             innerCanvas->sortingOrder = -3;
         }},
        {"an inner canvas switched off", [&] { innerCanvas->SetEnabled(false); }},
        {"an inner canvas switched on", [&] { innerCanvas->SetEnabled(true); }},
        {"the outer canvas re-sorted", [&] { canvas.sortingOrder = -5; }},
        {"an inner canvas destroyed", [&] { world().Destroy(innerCanvas); }},
        {"a button destroyed", [&] { world().Destroy(&buy.gameObject()); }},
        {"a renderer switched off", [&] { figure->SetEnabled(false); }},
        {"a renderer switched on", [&] { figure->SetEnabled(true); }},
        {"a figure moved behind the camera", [&] { archer.transform().SetPosition({0, 0, -30}); }},
        {"a figure's renderer destroyed", [&] { world().Destroy(tower.GetComponent<platform::MeshRenderer>()); }},
        {"a camera taken off", [&] { eye.SetActive(false); }},
        {"a second camera", [&] {
             // The first camera is inactive by now. From z = -40 the archer at -30 is ten units
             // ahead, so a figure that was behind the old camera comes back into view.
             platform::GameObject& other = world().CreateObject("Other");
             other.tag = "MainCamera";
             other.transform().SetPosition({0, 0, -40});
             other.AddComponent<platform::Camera>();
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        same(what);
    }
}

}  // namespace
