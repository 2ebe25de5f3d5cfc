// The unit's authored colours: only renderers that show are listed.
#include <gtest/gtest.h>

#include "battle/units/colors_data.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/renderer.h"
#include "platform/tests/world_fixture.h"

namespace {

class ColorsDataTest : public platform::testing::WorldTest {};

TEST_F(ColorsDataTest, OnlyEnabledRenderersOfActiveObjectsAreListed) {
    platform::GameObject& unit = world().CreateObject("Unit");
    // Of the three children only this one should be listed. The spare hat has an enabled renderer
    // on an inactive object, and the last has a disabled renderer on an active one, so each fails
    // exactly one condition.
    auto* body = world().CreateObject("Body", &unit.transform()).AddComponent<platform::MeshRenderer>();
    platform::GameObject& spare = world().CreateObject("SpareHat", &unit.transform());
    spare.AddComponent<platform::MeshRenderer>();
    spare.SetActive(false);
    auto* off = world().CreateObject("Off", &unit.transform()).AddComponent<platform::MeshRenderer>();
    off->SetEnabled(false);
    auto* colors = unit.AddComponent<ColorsData>();
    // The states are set first, because the list is gathered by this call.
    colors->PrepareData();
    ASSERT_EQ(colors->rendererData.size(), 1u);
    EXPECT_EQ(colors->rendererData[0].renderer.get(), body);
}

}  // namespace
