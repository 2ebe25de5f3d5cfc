#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace Template::Scriptable {
class AbstractSavesDataObject;
}

namespace QuestsSystem {

// The daily and the special quest sets, saved as JSON text in
// Prefs::QuestsSave: the saved record, its date shift and its save.
class QuestsManager : public platform::Component {
public:
    // The saved fields of one quest.
    struct QuestBase {
        std::int32_t questID = 0;
        std::int32_t value = 0;
        bool isRewardClaimed = false;
        bool isCompleteReported = false;

        template <class V>
        void Visit(V& v) {
            v("questID", questID);
            v("value", value);
            v("isRewardClaimed", isRewardClaimed);
            v("isCompleteReported", isCompleteReported);
        }
    };

    struct QuestsData {
        struct QuestsInTimeSpan {
            std::string endDate;  // UTC, general date-and-time text
            std::int32_t questsPoolID = 0;
            bool isRandom = false;
            std::int32_t levelMultiplyRowID = 1;
            std::vector<QuestBase> quests;

            [[nodiscard]] const std::string& EndDate() const noexcept { return endDate; }
            // Moves the end `days` days earlier; an empty end date stays empty.
            void RemoveDay(int days);

            template <class V>
            void Visit(V& v) {
                v("endDate", endDate);
                v("questsPoolID", questsPoolID);
                v("isRandom", isRandom);
                v("levelMultiplyRowID", levelMultiplyRowID);
                v("quests", quests);
            }
        };

        std::int32_t season = 0;
        std::int32_t dailyQuestsID = -1;
        std::int32_t specialQuestsID = -1;
        QuestsInTimeSpan dailyQuests;
        QuestsInTimeSpan specialQuests;

        void RemoveDay(int days) {
            dailyQuests.RemoveDay(days);
            specialQuests.RemoveDay(days);
        }

        template <class V>
        void Visit(V& v) {
            v("season", season);
            v("dailyQuestsID", dailyQuestsID);
            v("specialQuestsID", specialQuestsID);
            v("dailyQuests", dailyQuests);
            v("specialQuests", specialQuests);
        }
    };

    static inline platform::Ref<QuestsManager> Instance;

    // Authored; the running game's save store when unset.
    Template::Scriptable::AbstractSavesDataObject* saveData = nullptr;
    QuestsData data;
    bool isSaveInProcess = false;

    [[nodiscard]] QuestsData& Data() noexcept { return data; }

    // Writes the record two frames later; a call while a save is pending does nothing.
    void Save();

    void Awake() override;

private:
    platform::Routine SaveRoutine();
};

}  // namespace QuestsSystem
