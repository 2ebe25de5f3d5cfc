#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/config/arena_item_object.h"
#include "platform/core/component.h"

namespace Template::Scriptable {
class AbstractSavesDataObject;
}

namespace Arena {

class ArenaDataObject;

// Reads and writes the saved arena record (JSON text in Prefs::ArenaData).
// Several controllers exist at once (the level's screens and merge board, the
// arena view, the match); all of one world and store hold the same record, so
// a save never puts back what another controller changed.
class Arena_DataController : public platform::Component {
public:
    // The saved record. Members are written in the order Visit lists them;
    // saved files rely on the names and the order.
    struct ArenaData {
        static constexpr std::int32_t MaxWinStreak = 10;

        struct ArenaPlayerData {
            std::string itemHandID;
            std::string itemBodyID;
            std::string itemHelmetID;

            // Equips by kind: a weapon only when there is one, a helmet or
            // body also when absent (which takes it off). Another kind is
            // logged and changes nothing.
            void SetItem(const ArenaItemObject* item, ArenaItemObject::EItemType kind);

            template <class V>
            void Visit(V& v) {
                v("itemHandID", itemHandID);
                v("itemBodyID", itemBodyID);
                v("itemHelmetID", itemHelmetID);
            }
        };

        struct ArenaOpenedLegues {
            std::int32_t legueID = 0;
            bool isChestOpened = false;

            void Open() noexcept { isChestOpened = true; }

            template <class V>
            void Visit(V& v) {
                v("legueID", legueID);
                v("isChestOpened", isChestOpened);
            }
        };

        ArenaPlayerData playerData;
        std::int32_t ratingScores = 0;
        std::int32_t oldRatingScores = 0;
        bool isAnimated = false;
        std::int32_t playerCountry = 0;
        std::string nickname = "Player";
        std::int32_t winStreak = 0;
        std::vector<std::int32_t> claimedChestsID;
        std::vector<std::string> openedItemsIds;
        bool isTutorialViewed = false;
        bool isTutorialEquipViewed = false;
        std::int32_t roundsPlayed = 0;
        std::int32_t winsPlayed = 0;
        std::int32_t itemProgress = 0;
        std::vector<ArenaOpenedLegues> openedLeagues;
        std::int32_t hardLevelLooses = 0;
        bool hasNotViewedItems = false;

        // Every fifth match of a streak (streaks 4, 9, 14, ...) is a hard one.
        [[nodiscard]] bool IsHardLevel() const noexcept { return winStreak != 0 && (winStreak + 1) % 5 == 0; }

        void AddRating(std::int32_t points);
        void AddWinStreak() noexcept { ++winStreak; }
        void RemoveRating(std::int32_t points);
        void BreakWinStreak();
        void ClearStreak() { BreakWinStreak(); }
        // Counts a won match toward the first progress item not owned yet.
        void AddItemProgress(const ArenaDataObject& config);
        void ResetItemProgress() noexcept { itemProgress = 0; }
        void SetRating() noexcept { oldRatingScores = ratingScores; }
        void UpdatePlayerName(const std::string& text) { nickname = text; }
        void SetCountryID(std::int32_t index) noexcept { playerCountry = index == -1 ? 0 : index; }
        [[nodiscard]] bool IsClaimed(std::int32_t id) const;
        void AddStreakReward(std::int32_t id);
        [[nodiscard]] bool IsAllRewardsClaimed(std::int32_t count) const noexcept {
            return static_cast<std::int64_t>(claimedChestsID.size()) >= count;
        }
        // Owns the item once; `notify` marks a new item not looked at yet.
        void OpenItem(const ArenaItemObject& item, bool notify);
        [[nodiscard]] bool HasItem(const std::string& guid) const;
        [[nodiscard]] bool HasAllItems(std::int32_t count) const noexcept {
            return static_cast<std::int64_t>(openedItemsIds.size()) >= count;
        }
        void RemoveNotification() noexcept { hasNotViewedItems = false; }
        void CompleteTutorial() noexcept { isTutorialViewed = true; }
        void CompleteEquipTutorial() noexcept { isTutorialEquipViewed = true; }
        void AddLegue(std::int32_t id);
        [[nodiscard]] bool IsLegueChestClaimed(std::int32_t id);
        void OpenLegueChest(std::int32_t id);

        template <class V>
        void Visit(V& v) {
            v("playerData", playerData);
            v("ratingScores", ratingScores);
            v("oldRatingScores", oldRatingScores);
            v("isAnimated", isAnimated);
            v("playerCountry", playerCountry);
            v("nickname", nickname);
            v("winStreak", winStreak);
            v("claimedChestsID", claimedChestsID);
            v("openedItemsIds", openedItemsIds);
            v("isTutorialViewed", isTutorialViewed);
            v("isTutorialEquipViewed", isTutorialEquipViewed);
            v("roundsPlayed", roundsPlayed);
            v("winsPlayed", winsPlayed);
            v("itemProgress", itemProgress);
            v("openedLeagues", openedLeagues);
            v("hardLevelLooses", hardLevelLooses);
            v("hasNotViewedItems", hasNotViewedItems);
        }

    private:
        ArenaOpenedLegues& Legue(std::int32_t id);
    };

    // Authored: the save store (the root asset's when unset), the items every
    // player owns, the arena configuration.
    Template::Scriptable::AbstractSavesDataObject* saveData = nullptr;
    std::shared_ptr<const ArenaItemObject> baseBow;
    std::shared_ptr<const ArenaItemObject> baseHelmet;
    std::shared_ptr<const ArenaDataObject> arenaDataObject;
    bool isInited = false;

    // Runs `use` with a controller of the active scene whose record was
    // just read from the store, for callers that own none.
    static void WithRecord(const std::function<void(Arena_DataController&)>& use);

    // Loads the record at the first call only.
    void Init();
    // Reads the record from the store again, replacing the copy in memory.
    void Load();
    void UpdateData() { Load(); }
    // Writes the record and the save file; nothing (an error logged) before
    // any load or without a store.
    void Save();
    // Puts the record into the store without writing the file: for a change
    // that another owner's save writes together with its own.
    void Write();
    // The record this world's controllers share (of this controller's store).
    [[nodiscard]] ArenaData& Data();
    [[nodiscard]] ArenaData::ArenaPlayerData& PlayerData() { return Data().playerData; }
    [[nodiscard]] bool HasRecord() const noexcept { return hasRecord_; }
    void SetAnimated();
    // Trimmed and checked (ArenaNickname); false, with nothing saved, for a name outside the rules.
    bool UpdatePlayerName(const std::string& text);
    [[nodiscard]] bool HasItem(const std::string& guid) { return Data().HasItem(guid); }
    // Power of an equipment set, and of the player's own.
    [[nodiscard]] std::int32_t CalcualtePower(const ArenaData::ArenaPlayerData& playerData) const;
    [[nodiscard]] std::int32_t CalculatePlayerPower() { return CalcualtePower(PlayerData()); }

private:
    [[nodiscard]] Template::Scriptable::AbstractSavesDataObject* Store() const;
    // A controller that never loaded holds no record: saving it would put a
    // new record over the stored one.
    bool hasRecord_ = false;
};

}  // namespace Arena
