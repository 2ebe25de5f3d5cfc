#pragma once

#include "framework/config/game_data_object.h"
#include "framework/log/print.h"
#include "platform/tests/world_fixture.h"

namespace Keldrath_Game::testing {

// A fresh world whose log gate lets every kind through, so tests can read
// what the game reported.
class LoggedWorldTest : public platform::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        data_.logsOptions.logsEnabled = true;
        data_.logsOptions.enabledLogs = ELogsType::Error | ELogsType::Warning | ELogsType::Log;
        world().CreateObject("Print").AddComponent<Print>()->gameDataObject = &data_;
    }

    Template::Scriptable::GameDataObject data_;
};

}  // namespace Keldrath_Game::testing
