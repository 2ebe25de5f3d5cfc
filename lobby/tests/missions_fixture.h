#pragma once

// A world with the running game's root asset at three completed levels (the
// missions' first), its clock held at noon UTC.
#include <memory>

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/world.h"
#include "platform/io/clock.h"
#include "platform/tests/world_fixture.h"
#include "platform/text/date_time.h"

namespace lobby_testing {

class MissionsFixture : public platform::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        root = Template::Scriptable::GameDataObject::GetData();
        Template::Managers::GameManager::GameData = root;
        saves = root->main.saves.get();
        world().clock().SetFixed(start);
        (void)saves->SetPref(Prefs::CompletedLevels, PrefValue(3));
    }

    const platform::DateTime start = platform::DateTime::FromParts(2026, 6, 10, 12, 0, 0, 0, platform::DateTimeKind::Utc);
    std::shared_ptr<Template::Scriptable::GameDataObject> root;
    Template::Scriptable::AbstractSavesDataObject* saves = nullptr;
};

}  // namespace lobby_testing
