#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <memory>

#include "framework/popups/rewarded_button.h"
#include "framework/save/prefs.h"
#include "level_ui/level_end/rewarded_refresh.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace Template::Scriptable {
class AbstractSavesDataObject;
class GameDataObject;
}  // namespace Template::Scriptable

namespace Keldrath_Game {

namespace UI {
class UIChest;
class UIDailyMissions;
}  // namespace UI

// The day's missions: each counts one save counter from the value it had
// when issued; the day's set comes from the authored presets in turn. Saved
// as JSON members of Prefs::QuestsSave beside the lobby quests' members.
class DailyMissions : public platform::Component {
public:
    static constexpr int kFirstLevel = 3;
    static constexpr const char* kSkipPlacement = "SKIP_QUESTS_TIMER";

    struct Quest {
        enum class QuestType : std::int32_t {
            EnemyKilled = 0,
            HeadShotsCount = 1,
            BalloonsDead = 2,
            HorsesKilled = 3,
            BombUseCount = 4,
            MergeCount = 5,
            CompletedLevels = 6,
        };
        std::string questDisplayName;
        QuestType type = QuestType::EnemyKilled;
        Prefs prefs = Prefs::EnemyKilled;
        std::int32_t startValue = 0;
        std::int32_t value = 1;
        std::int32_t reward = 0;
        bool completed = false;
        bool rewarded = false;
        std::int32_t lastValue = 0;

        // The counter key of the type (the type's name is the key's name).
        [[nodiscard]] static Prefs KeyOf(QuestType type) noexcept;
        // Starts counting from the counter's present value.
        void Init(Template::Scriptable::AbstractSavesDataObject& saves);
        // Progress over the needed count (0 counts as 1); reached at 1.
        [[nodiscard]] float Check(Template::Scriptable::AbstractSavesDataObject& saves) const;
        [[nodiscard]] float CheckOld() const;

        template <class V>
        void Visit(V& v) {
            v("questDisplayName", questDisplayName);
            v("type", type);
            v("prefs", prefs);
            v("startValue", startValue);
            v("value", value);
            v("reward", reward);
            v("completed", completed);
            v("rewarded", rewarded);
            v("lastValue", lastValue);
        }
    };

    struct QuestsHolder {
        std::vector<Quest> quests;
        std::int32_t reward = 0;
        bool moneyGetted = false;
        std::int32_t last = 0;

        template <class V>
        void Visit(V& v) {
            v("quests", quests);
            v("reward", reward);
            v("moneyGetted", moneyGetted);
            v("last", last);
        }
    };

    // Authored.
    std::vector<QuestsHolder> questsPresets;
    platform::Ref<UI::UIDailyMissions> uiDailyMissions;
    platform::Ref<UI::UIChest> uiChest;
    // The skip-timer button: a new set at once for a ticket or an ad.
    RewardedButton rewardedButton;
    bool reciveAd = false;
    Template::Scriptable::AbstractSavesDataObject* savesData = nullptr;

    // The day's set; empty (hasSet false) below kFirstLevel.
    QuestsHolder quests;
    bool hasSet = false;

    platform::Event<> onInit, onUpdateVisuals;

    // The whole UTC date as yyyymmdd.
    [[nodiscard]] static std::int32_t DayKey(int year, int month, int day) noexcept;
    // The hosting scene's entry: binds the window and the chest, then loads.
    void Init(const std::shared_ptr<Template::Scriptable::GameDataObject>& gameData);
    // The skip-timer button's action: a ticket pays at once, else an ad.
    void Skip();
    void UpdateSkipTimerButton();
    // Loads the stored set or issues the next preset on a new UTC date.
    void Load();
    void CreateNewQuests();
    void GenerateQuests();
    // Replaces the day's set at once (after a paid skip).
    void SkipTime();
    void Save();
    // Pays a reached mission's coins once: coins first, then one save.
    bool PayMission(std::size_t index);
    // Pays the chest's bonus once, when every mission is done and paid.
    bool PayBonus();
    [[nodiscard]] bool AllPaid() const;

    // Placed in a scene: loads with the running game's data.
    void Start() override;
    void OnDestroy() override { refresh_.Unsubscribe(); }

private:
    [[nodiscard]] std::int32_t Today() const;
    UI::RewardedRefresh refresh_;
    bool inited_ = false;
};

}  // namespace Keldrath_Game
