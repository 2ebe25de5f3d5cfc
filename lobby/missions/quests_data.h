#pragma once

#include <string>
#include <vector>

#include "lobby/missions/daily_missions.h"

namespace Keldrath_Game::Scriptable {

// What a mission row shows for each counted kind: its label and icon.
class QuestsData {
public:
    struct QuestData {
        DailyMissions::Quest::QuestType type = DailyMissions::Quest::QuestType::EnemyKilled;
        std::string name;                     // localization key
        std::string nameWithoutLocalization;  // the label shown
        std::string icon;                     // sprite name
    };

    std::vector<QuestData> questsDatas;

    // The first entry of the kind, or null: such a row has no label or icon.
    [[nodiscard]] const QuestData* GetData(DailyMissions::Quest::QuestType type) const {
        for (const QuestData& d : questsDatas)
            if (d.type == type) return &d;
        return nullptr;
    }
};

}  // namespace Keldrath_Game::Scriptable
