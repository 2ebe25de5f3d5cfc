#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "lobby/quests/quest_events_service.h"

namespace Lobby {
class Lobby_UIManager;
}

namespace QuestsSystem {



// A quest: progress counted from one kind of game event toward a target.
// The saved form (id, value, claimed, reported) is the quests manager's record.
class QuestBase {
public:
    struct QuestReward {
        std::int32_t battlePassScores = 0;
        std::int32_t money = 0;
        std::int32_t gems = 0;

        QuestReward() = default;
        QuestReward(std::int32_t bp, std::int32_t m, std::int32_t g) : battlePassScores(bp), money(m), gems(g) {}
        [[nodiscard]] std::int32_t BattlePassScores() const noexcept { return battlePassScores; }
        [[nodiscard]] std::int32_t Money() const noexcept { return money; }
        [[nodiscard]] std::int32_t Gems() const noexcept { return gems; }
        // Coins × factor in single precision, halves to even, held inside int32.
        void MultiplyCoins(float factor);

        template <class V>
        void Visit(V& v) {
            v("battlePassScores", battlePassScores);
            v("money", money);
            v("gems", gems);
        }
    };

    QuestBase() = default;
    QuestBase(std::string questText, std::int32_t targetValue, std::int32_t value, std::int32_t questID,
              const QuestReward& reward, bool isRewardClaimed);
    QuestBase(std::int32_t value, std::int32_t questID, bool isRewardClaimed);
    virtual ~QuestBase();
    QuestBase(const QuestBase&) = delete;
    QuestBase& operator=(const QuestBase&) = delete;

    platform::Event<> OnUpdateQuest;

    [[nodiscard]] std::int32_t Value() const noexcept { return value; }
    [[nodiscard]] std::int32_t TargetValue() const noexcept { return targetValue; }
    [[nodiscard]] const std::string& QuestText() const noexcept { return questText; }
    [[nodiscard]] std::int32_t QuestID() const noexcept { return questID; }
    [[nodiscard]] const QuestReward& Reward() const noexcept { return reward; }
    [[nodiscard]] bool IsRewardClaimed() const noexcept { return isRewardClaimed; }
    [[nodiscard]] bool IsCompleteReported() const noexcept { return isCompleteReported; }
    [[nodiscard]] float Percent() const;
    // A target of 0 or less counts as reached.
    [[nodiscard]] bool IsCompleted() const;

    [[nodiscard]] virtual std::unique_ptr<QuestBase> InstanceQuest(std::string questText, std::int32_t targetValue,
                                                                   std::int32_t value, std::int32_t questID,
                                                                   const QuestReward& reward,
                                                                   bool isRewardClaimed) const;
    [[nodiscard]] std::unique_ptr<QuestBase> InstanceQuest(std::int32_t value, std::int32_t questID,
                                                           bool isRewardClaimed) const;
    // Starts counting this kind's event on the quest channel.
    virtual void Init();
    // Stops counting: removes what Init added.
    virtual void Dispose();
    virtual void ToQuestActon(Lobby::Lobby_UIManager& ui);
    [[nodiscard]] virtual const char* KindName() const { return "QuestBase"; }

    // Adds to the progress, held at the int32 maximum.
    void AddValue(int amount);
    void ClaimReward();
    void SetCompleteReported(bool state) noexcept { isCompleteReported = state; }
    void MultiplyReward(float factor) { reward.MultiplyCoins(factor); }

protected:
    // The event of this kind on the channel, or null for the plain quest.
    [[nodiscard]] virtual platform::Event<int>* KindEvent(QuestEventsService&) const { return nullptr; }

    std::int32_t questID = 0;
    std::int32_t value = 0;
    bool isRewardClaimed = false;
    bool isCompleteReported = false;
    std::string questText;
    std::int32_t targetValue = 0;
    QuestReward reward;

private:
    platform::ListenerId listener_ = 0;
    platform::Ref<QuestEventsService> channel_;
    platform::Event<int>* event_ = nullptr;
};

#define KELDRATH_QUEST_KIND(Name)                                                                                  \
    class Name : public QuestBase {                                                                                \
    public:                                                                                                        \
        using QuestBase::QuestBase;                                                                                \
        using QuestBase::InstanceQuest;                                                                            \
        [[nodiscard]] std::unique_ptr<QuestBase> InstanceQuest(std::string questText, std::int32_t targetValue,    \
                                                               std::int32_t value, std::int32_t questID,           \
                                                               const QuestReward& reward,                          \
                                                               bool isRewardClaimed) const override;               \
        void ToQuestActon(Lobby::Lobby_UIManager& ui) override;                                                    \
        [[nodiscard]] const char* KindName() const override { return #Name; }                                      \
                                                                                                                   \
    protected:                                                                                                     \
        [[nodiscard]] platform::Event<int>* KindEvent(QuestEventsService& channel) const override;                 \
    };

KELDRATH_QUEST_KIND(QuestBaseCollectIncome)
KELDRATH_QUEST_KIND(QuestBaseCompleteLevels)
KELDRATH_QUEST_KIND(QuestBaseGetArcherByAd)
KELDRATH_QUEST_KIND(QuestBaseKillEnemy)
KELDRATH_QUEST_KIND(QuestBaseUpgradeUnit)
KELDRATH_QUEST_KIND(QuestBaseUseMagic)
#undef KELDRATH_QUEST_KIND

// The authored description of one quest.
struct QuestDataSO {
    std::int32_t questUID = -1;
    std::string questText;
    std::int32_t targetValue = 0;
    std::string questType;
    QuestBase::QuestReward reward;
    // The asset's own name, for the log; not authored inside the asset.
    std::string name;

    [[nodiscard]] std::int32_t QuestUid() const noexcept { return questUID; }
    [[nodiscard]] const std::string& QuestText() const noexcept { return questText; }
    [[nodiscard]] std::int32_t TargetValue() const noexcept { return targetValue; }
    [[nodiscard]] const std::string& QuestType() const noexcept { return questType; }
    [[nodiscard]] const QuestBase::QuestReward& Reward() const noexcept { return reward; }

    // The asset of that name (registered, else read from the config folder
    // "quests/"); null when there is none.
    [[nodiscard]] static std::shared_ptr<QuestDataSO> Get(const std::string& name);

    template <class V>
    void Visit(V& v) {
        v("questUID", questUID);
        v("questText", questText);
        v("targetValue", targetValue);
        v("questType", questType);
        v("reward", reward);
    }
};

// The six quest kinds by class name.
class QuestBuilder {
public:
    // The six names, in registry order.
    [[nodiscard]] static const std::vector<std::string>& GetQuestNames();
    // A new default quest of that kind (exact, case-sensitive name); null when none matches.
    [[nodiscard]] static std::unique_ptr<QuestBase> GetQuestByName(const std::string& name);
};

}  // namespace QuestsSystem
