#pragma once

#include <memory>

#include "content/game_content.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "platform/tests/world_fixture.h"

namespace content_testing {

// A world with the game's content registered, its root asset in place and the lobby's authored data at hand,
// as the lobby's windows find them in a level.
class LobbyContentTest : public platform::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        content::RegisterGameContent(world());
        root = Template::Scriptable::GameDataObject::GetData();
        Template::Managers::GameManager::GameData = root;
        lobbyData = Lobby::Lobby_LobbyDataSO::Get("LobbyData");
    }

    // The game closes and starts again on the same data folder: a new world with the content registered and
    // its root asset read from the files, as a restart after a kill finds them.
    void Restart() {
        RestartWorld();
        content::RegisterGameContent(world());
        root = Template::Scriptable::GameDataObject::GetData();
        Template::Managers::GameManager::GameData = root;
    }

    std::shared_ptr<Template::Scriptable::GameDataObject> root;
    std::shared_ptr<Lobby::Lobby_LobbyDataSO> lobbyData;
};

}  // namespace content_testing
