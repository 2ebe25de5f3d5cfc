// A renderer's listener hears when it comes into any enabled camera's view
// and when it leaves all of them, also by being disabled or destroyed.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/visibility.h"
#include "platform/tests/world_fixture.h"

namespace {

using namespace platform;

class Watcher : public VisibilityListener {
public:
    void OnVisibilityChanged(bool seen) override { heard.push_back(seen); }
    // What it heard, kept past its destruction.
    void OnDestroy() override {
        if (gone) *gone = heard;
    }
    std::vector<bool> heard;
    std::vector<bool>* gone = nullptr;
};

class RenderVisibilityTest : public platform::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        camera = world().CreateObject("Camera").AddComponent<Camera>();
        GameObject& thing = world().CreateObject("Thing");
        thing.AddComponent<MeshRenderer>();
        watcher = thing.AddComponent<Watcher>();
    }
    void Place(Vector3 at) {
        watcher->transform().SetPosition(at);
        world().Step(1.0f / 60);
    }
    Camera* camera = nullptr;
    Watcher* watcher = nullptr;
};

TEST_F(RenderVisibilityTest, EnteringAndLeavingTheViews) {
    Place({0, 0, 10});
    Place({0, 0, 12});
    Place({0, 0, -10});
    EXPECT_EQ(watcher->heard, (std::vector<bool>{true, false}));
    // A second camera behind sees it; the first one turned off changes nothing.
    Camera* back = world().CreateObject("Back").AddComponent<Camera>();
    back->transform().SetRotation(Quaternion::Euler(0, 180, 0));
    Place({0, 0, -10});
    camera->SetEnabled(false);
    Place({0, 0, -11});
    back->SetEnabled(false);
    Place({0, 0, -11});
    EXPECT_EQ(watcher->heard, (std::vector<bool>{true, false, true, false}));
}

TEST_F(RenderVisibilityTest, DisabledOrDestroyedWhileSeenIsNoLongerSeen) {
    Place({0, 0, 10});
    watcher->SetEnabled(false);
    EXPECT_EQ(watcher->heard, (std::vector<bool>{true, false}));
    watcher->SetEnabled(true);
    Place({0, 0, 10});
    ASSERT_TRUE(watcher->seen());
    // The renderer hidden counts as out of view.
    watcher->GetComponent<MeshRenderer>()->SetEnabled(false);
    Place({0, 0, 10});
    EXPECT_FALSE(watcher->seen());
    watcher->GetComponent<MeshRenderer>()->SetEnabled(true);
    Place({0, 0, 10});
    // A second listener on the object hears the object's destruction.
    auto* probe = watcher->gameObject().AddComponent<Watcher>();
    world().Step(1.0f / 60);
    const Ref<Watcher> watched(probe);
    std::vector<bool> heard;
    probe->gone = &heard;
    world().Destroy(watcher->gameObject());
    world().Step(1.0f / 60);
    EXPECT_FALSE(watched);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

}  // namespace
