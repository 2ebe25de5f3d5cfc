/*
 * SetUp registers quest assets and pools by name, fixes the clock and sets the level count; a test
 * then calls Load to build a manager over that state. One manager's progress reaches the next
 * through the QuestsSave preference, which Stored parses back, while game events reach the live
 * manager through the channel. A change is written some frames after it happens, so tests step the
 * world before they read Stored.
 */
#pragma once

// A world with the running game's root asset, a quest channel, quest assets
// of every kind and small authored pools, at eight completed levels.
#include <memory>
#include <string>
#include <vector>

#include "framework/config/config_assets.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/quests/quest_base.h"
#include "lobby/quests/quest_events_service.h"
#include "lobby/quests/quests_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/io/clock.h"
#include "platform/json/json.h"
#include "platform/tests/world_fixture.h"
#include "platform/text/date_time.h"

namespace lobby_testing {

class QuestsFixture : public platform::testing::WorldTest {
protected:
    using Pool = Lobby::Lobby_LobbyDataSO::QuestsDummy;
    static constexpr int kKill = 101, kMerge = 102, kLevels = 103, kIncome = 104, kMagic = 105;

    void SetUp() override {
        WorldTest::SetUp();
        root = Template::Scriptable::GameDataObject::GetData();
        Template::Managers::GameManager::GameData = root;
        saves = root->main.saves.get();
        world().clock().SetFixed(platform::DateTime::FromParts(2026, 6, 10, 12, 0, 0, 0, platform::DateTimeKind::Utc));
        Asset("Kill", kKill, "QuestBaseKillEnemy", 10, 15);
        Asset("Merge", kMerge, "QuestBaseUpgradeUnit", 5, 20);
        Asset("Levels", kLevels, "QuestBaseCompleteLevels", 2, 30);
        Asset("Income", kIncome, "QuestBaseCollectIncome", 100, 40);
        Asset("Magic", kMagic, "QuestBaseUseMagic", 3, 25);
        // This asset can be found by its id, but its kind builds no quest, so a pool or save
        // naming it exercises the drop path.
        Asset("Nameless", 106, "QuestBaseFly", 1, 1);
        lobbyData = std::make_shared<Lobby::Lobby_LobbyDataSO>();
        ASSERT_TRUE(ConfigAssets::Read("LobbyData", *lobbyData));
        lobbyData->Resolve();
        // Pool counts decide where the cursors leave the authored order: three daily pools serve
        // cursors 0 to 2, two special pools serve 0 and 1, and later cursors draw from the random
        // lists.
        lobbyData->dailyQuestsControlled = {Pool{{"Kill", "Merge"}}, Pool{{"Levels"}}, Pool{{"Kill"}}};
        lobbyData->specialQuestsControlled = {Pool{{"Income"}}, Pool{{"Magic"}}};
        lobbyData->dailyQuestsRandom = {Pool{{"Merge"}}, Pool{{"Levels", "Nameless"}}};
        lobbyData->specialQuestsRandom = {Pool{{"Income", "Magic"}}};
        // No season turns inside a test.
        lobbyData->seasonLength.day = 1000;
        // The store shares this object with the fixture, so a test can edit the pools afterwards
        // and the next Load sees them.
        ConfigAssets::Put("LobbyData", lobbyData);
        channel = world().CreateObject("QuestEventsService").AddComponent<QuestsSystem::QuestEventsService>();
        Levels(8);
    }
    void Asset(const std::string& name, int uid, const std::string& kind, int target, int money) {
        auto a = std::make_shared<QuestsSystem::QuestDataSO>();
        a->questUID = uid;
        a->questText = "text_" + name;
        a->targetValue = target;
        a->questType = kind;
        a->reward = QuestsSystem::QuestBase::QuestReward(5, money, 1);
        ConfigAssets::Put("quests/" + name, a);
    }
    void Levels(int n) { (void)saves->SetPref(Prefs::CompletedLevels, PrefValue(n)); }
    // A level-scene load: the old manager goes, a new one builds from the save.
    QuestsSystem::QuestsManager* Load() {
        // Destroying at once, not at the frame's end, makes the old manager flush a pending save
        // before the new one reads it. Pointers to the old manager and its quests dangle from here
        // on.
        if (object) world().DestroyNow(*object);
        object = &world().CreateObject("Quests");
        return object->AddComponent<QuestsSystem::QuestsManager>();
    }
    QuestsSystem::QuestsManager::QuestsData Stored() {
        QuestsSystem::QuestsManager::QuestsData read;
        // A failed parse marks the test as failed but still returns a default record, so later
        // expectations may fail as well.
        EXPECT_TRUE(platform::FromJson(saves->GetString(Prefs::QuestsSave), read));
        return read;
    }
    static std::vector<int> Ids(const QuestsSystem::QuestsManager::Quests& quests) {
        std::vector<int> ids;
        for (const auto& q : quests) ids.push_back(q->QuestID());
        return ids;
    }

    std::shared_ptr<Template::Scriptable::GameDataObject> root;
    // Borrowed from root, which must outlive it.
    Template::Scriptable::AbstractSavesDataObject* saves = nullptr;
    std::shared_ptr<Lobby::Lobby_LobbyDataSO> lobbyData;
    QuestsSystem::QuestEventsService* channel = nullptr;
    platform::GameObject* object = nullptr;
};

}  // namespace lobby_testing
