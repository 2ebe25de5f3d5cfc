/*
 * Counts a quest's progress from one game event and builds quests from authored data. Init
 * subscribes AddValue to the event that the concrete kind picks through KindEvent, Dispose undoes
 * it, and changes of progress or of the claim raise OnUpdateQuest for those who show or save the
 * quest. The macro below defines the kinds, which differ in their event and lobby action. A
 * registry maps class names to factories, and QuestDataSO reads the authored assets through the
 * config cache.
 */
#include "lobby/quests/quest_base.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "framework/config/config_assets.h"
#include "lobby/lobby_ui_manager.h"
#include "lobby/quests/quest_events_service.h"
#include "platform/math/mathf.h"

namespace QuestsSystem {

// Converting an out-of-range float to int32 is undefined, so both ends are handled before the
// cast. 5 coins at 0.5 make 2.5 and round to 2; 7 at 0.5 make 3.5 and round to 4.
void QuestBase::QuestReward::MultiplyCoins(float factor) {
    const float product = static_cast<float>(money) * factor;
    const float rounded = platform::Mathf::Round(product);
    constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
    // Only NaN differs from itself; such a product becomes 0 coins.
    if (!(rounded == rounded)) {
        money = 0;
    } else if (rounded >= kMax) {
        money = std::numeric_limits<std::int32_t>::max();
    } else if (rounded <= -kMax) {
        money = std::numeric_limits<std::int32_t>::min();
    } else {
        money = static_cast<std::int32_t>(rounded);
    }
}

QuestBase::QuestBase(std::string text, std::int32_t target, std::int32_t v, std::int32_t id, const QuestReward& r,
                     bool claimed)
    : questID(id),
      value(v),
      isRewardClaimed(claimed),
      questText(std::move(text)),
      targetValue(target),
      reward(r.battlePassScores, r.money, r.gems) {}

// Leaves the target at 0, so a quest made this way counts as completed from the start.
QuestBase::QuestBase(std::int32_t v, std::int32_t id, bool claimed) : questID(id), value(v), isRewardClaimed(claimed) {}

// The listener captures this, so it must leave the channel before the quest is gone. Inside a
// destructor the virtual call reaches this class's own Dispose.
QuestBase::~QuestBase() { Dispose(); }

float QuestBase::Percent() const {
    // Not clamped: 15 of 10 gives 1.5. A zero target gives 1 instead of a division by zero.
    return targetValue != 0 ? static_cast<float>(value) / static_cast<float>(targetValue) : 1.0f;
}

bool QuestBase::IsCompleted() const {
    if (targetValue <= 0) return true;
    return static_cast<float>(value) / static_cast<float>(targetValue) >= 1.0f;
}

std::unique_ptr<QuestBase> QuestBase::InstanceQuest(std::string text, std::int32_t target, std::int32_t v,
                                                    std::int32_t id, const QuestReward& r, bool claimed) const {
    return std::make_unique<QuestBase>(std::move(text), target, v, id, r, claimed);
}

std::unique_ptr<QuestBase> QuestBase::InstanceQuest(std::int32_t v, std::int32_t id, bool claimed) const {
    return std::make_unique<QuestBase>(v, id, claimed);
}

void QuestBase::Init() {
    QuestEventsService* channel = QuestEventsService::Instance.get();
    // A quest that is already listening is left alone, so repeated calls never count an event
    // twice.
    if (!channel || listener_) return;
    platform::Event<int>* e = KindEvent(*channel);
    if (!e) return;
    // event_ is a bare pointer into the channel; the reference kept beside it tells Dispose
    // whether that pointer may still be used.
    channel_ = channel;
    event_ = e;
    listener_ = e->Add([this](int amount) { AddValue(amount); });
}

void QuestBase::Dispose() {
    // The channel is persistent; a quest that outlives a world's channel has nothing to remove.
    if (listener_ && event_ && channel_) event_->Remove(listener_);
    // Cleared so that a second Dispose does nothing and a later Init can subscribe again.
    listener_ = 0;
    channel_ = nullptr;
    event_ = nullptr;
}

void QuestBase::ToQuestActon(Lobby::Lobby_UIManager&) {}

void QuestBase::AddValue(int amount) {
    // Summed in 64 bits because int32 addition could overflow: 2147483647 plus 5 stays at
    // 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
    value = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
    OnUpdateQuest.Raise();
}

// Only sets the flag and notifies; paying out and checking completion are not done here.
void QuestBase::ClaimReward() {
    isRewardClaimed = true;
    OnUpdateQuest.Raise();
}

// Defines the overrides that the header's macro declares: a factory that keeps the concrete type,
// the lobby action and the address of the kind's event.
#define KELDRATH_QUEST_KIND_IMPL(Name, EventField, Action)                                                     \
    std::unique_ptr<QuestBase> Name::InstanceQuest(std::string text, std::int32_t target, std::int32_t v,      \
                                                   std::int32_t id, const QuestReward& r, bool claimed) const { \
        return std::make_unique<Name>(std::move(text), target, v, id, r, claimed);                             \
    }                                                                                                          \
    void Name::ToQuestActon(Lobby::Lobby_UIManager& ui) { ui.Action(); }                                       \
    platform::Event<int>* Name::KindEvent(QuestEventsService& channel) const { return &channel.EventField; }

// A new kind needs a line here, one in the header's list and an entry in Kinds().
KELDRATH_QUEST_KIND_IMPL(QuestBaseCollectIncome, OnCollectIncome, OpenIncomeChest)
KELDRATH_QUEST_KIND_IMPL(QuestBaseCompleteLevels, OnCompleteLevels, PressStartButton)
KELDRATH_QUEST_KIND_IMPL(QuestBaseGetArcherByAd, OnGetArcherByAd, PressStartButton)
KELDRATH_QUEST_KIND_IMPL(QuestBaseKillEnemy, OnKillEnemy, PressStartButton)
KELDRATH_QUEST_KIND_IMPL(QuestBaseUpgradeUnit, OnUpgradeUnit, PressStartButton)
KELDRATH_QUEST_KIND_IMPL(QuestBaseUseMagic, OnUseMagic, PressStartButton)
#undef KELDRATH_QUEST_KIND_IMPL

namespace {

struct Kind {
    const char* name;
    std::function<std::unique_ptr<QuestBase>()> make;
};

// These strings are matched exactly against questType in the authored assets, so changing one
// stops quests of that type from being built.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"QuestBaseCollectIncome", [] { return std::make_unique<QuestBaseCollectIncome>(); }},
        {"QuestBaseCompleteLevels", [] { return std::make_unique<QuestBaseCompleteLevels>(); }},
        {"QuestBaseGetArcherByAd", [] { return std::make_unique<QuestBaseGetArcherByAd>(); }},
        {"QuestBaseKillEnemy", [] { return std::make_unique<QuestBaseKillEnemy>(); }},
        {"QuestBaseUpgradeUnit", [] { return std::make_unique<QuestBaseUpgradeUnit>(); }},
        {"QuestBaseUseMagic", [] { return std::make_unique<QuestBaseUseMagic>(); }},
    };
    return kinds;
}

}  // namespace

const std::vector<std::string>& QuestBuilder::GetQuestNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Kind& k : Kinds()) out.emplace_back(k.name);
        return out;
    }();
    return names;
}

std::shared_ptr<QuestDataSO> QuestDataSO::Get(const std::string& name) {
    const std::string key = "quests/" + name;
    if (auto found = ConfigAssets::Find<QuestDataSO>(key)) {
        if (found->name.empty()) found->name = name;
        return found;
    }
    // A failed read registers nothing here, so the next call for that name tries again.
    auto asset = std::make_shared<QuestDataSO>();
    if (!ConfigAssets::Read(key, *asset)) return nullptr;
    asset->name = name;
    return ConfigAssets::Put(key, asset);
}

std::unique_ptr<QuestBase> QuestBuilder::GetQuestByName(const std::string& name) {
    for (const Kind& k : Kinds())
        if (name == k.name) return k.make();
    return nullptr;
}

}  // namespace QuestsSystem
