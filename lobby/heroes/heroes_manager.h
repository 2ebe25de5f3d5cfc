#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

class HeroesListObject;

namespace Template::Scriptable {
class AbstractSavesDataObject;
}

namespace Heroes {

class HeroData;

// The player's hero roster (JSON text in Prefs::HeroesData) and the answers
// about heroes: which one stands beside the board, which are owned, which
// one to offer next. A hero may also be lent for one level.
class HeroesManager : public platform::Component {
public:
    struct Hero {
        std::int32_t id = 0;
        bool have = false;
        bool offerSaw = false;
        std::int32_t xp = 0;
        std::int32_t level = 0;

        [[nodiscard]] bool Have() const noexcept { return have; }
        [[nodiscard]] std::int32_t ID() const noexcept { return id; }
        [[nodiscard]] std::int32_t Xp() const noexcept { return xp; }
        [[nodiscard]] std::int32_t Level() const noexcept { return level; }
        [[nodiscard]] bool OfferSaw() const noexcept { return offerSaw; }
        // The experience gathered inside the present level and what the level
        // spans; both 0 at the last level.
        struct LevelProgressionData {
            std::int32_t current = 0;
            std::int32_t next = 0;
            bool isMaxLevel = false;
        };
        // The first experience makes the hero owned.
        void AddXP(std::int32_t amount) {
            if (amount != 0 && xp == 0) have = true;
            xp += amount;
        }
        void AddLevel() { ++level; }
        // Owned for good; at least one point of experience.
        void Buy() {
            have = true;
            if (xp == 0) xp = 1;
        }
        void SetSawOffer() { offerSaw = true; }
        void SetHave() { have = true; }
        // A saved negative level reads as the first.
        [[nodiscard]] LevelProgressionData CalculateLevelPercent(const std::vector<std::int32_t>& levels) const;

        template <class V>
        void Visit(V& v) {
            v("id", id);
            v("have", have);
            v("offerSaw", offerSaw);
            v("xp", xp);
            v("level", level);
        }
    };
    // A hero lent for the level whose completed-levels count is `level`; level 0 is no loan.
    struct OneTryHero {
        std::int32_t level = 0;
        std::int32_t id = 0;

        template <class V>
        void Visit(V& v) {
            v("level", level);
            v("id", id);
        }
    };
    struct PlayerHeroesData {
        std::vector<Hero> playerHeroes;
        std::int32_t selectedHeroID = -1;
        OneTryHero oneTryHero;
        std::vector<std::int32_t> levelsHeroOwned;
        bool tutorial = false;

        // The entry of that id, appended empty when missing.
        Hero& AddHeroOrGet(std::int32_t targetHeroID);
        [[nodiscard]] bool IsPlayerBuyHeroOnThisLevel(std::int32_t level) const;
        void AddBuyLevel(std::int32_t level);
        [[nodiscard]] std::vector<const Hero*> GetHavedHeroes() const;
        [[nodiscard]] std::int32_t GetSelectedHero() const noexcept { return selectedHeroID; }
        void SelectHero(std::int32_t id) noexcept { selectedHeroID = id; }
        void SetOneTryHero(OneTryHero loan) noexcept { oneTryHero = loan; }
        void SetTutorialView() noexcept { tutorial = true; }

        template <class V>
        void Visit(V& v) {
            v("playerHeroes", playerHeroes);
            v("selectedHeroID", selectedHeroID);
            v("oneTryHero", oneTryHero);
            v("levelsHeroOwned", levelsHeroOwned);
            v("tutorial", tutorial);
        }
    };

    static inline platform::Ref<HeroesManager> Instance;

    // Authored; the running game's save store when unset.
    Template::Scriptable::AbstractSavesDataObject* saveData = nullptr;
    std::shared_ptr<HeroesListObject> allHeroes;
    PlayerHeroesData playerHeroesData;

    // The hero standing beside the board may have changed (selection or loan).
    platform::Event<> OnChangeHero;
    platform::Event<> HeroesChanges;
    // A reward added a hero the player did not own.
    platform::Event<> OnHeroAdded;

    [[nodiscard]] bool isLoaded() const noexcept { return isLoaded_; }

    void Save();
    // The hero template to place beside the board: the lent hero on its
    // level, else the selected hero; empty without one or without a manager.
    // Heroes the catalogue lacks (a saved id of a later build) count nowhere.
    [[nodiscard]] static std::string GetUnitToSpawn();
    void AddXPtoHero(std::int32_t id, std::int32_t count);
    // Toggles: the selected id again leaves no hero selected.
    void SelectHero(std::int32_t id);
    [[nodiscard]] bool HasHero();
    [[nodiscard]] bool HasHero(std::int32_t id);
    [[nodiscard]] Hero& GetSavedHeroData(std::int32_t heroID);
    [[nodiscard]] HeroData* GetSelectedHero() const;
    [[nodiscard]] HeroData* GetHeroByID(std::int32_t id) const;
    [[nodiscard]] std::int32_t GetHeroLevel(const HeroData& hero);
    [[nodiscard]] std::int32_t GetHeroXP(const HeroData& hero);
    // The first catalogue hero not owned that can be owned; null when none.
    [[nodiscard]] HeroData* GetClosedHero();
    // Lends `hero` for the present level; null clears the loan.
    void AddOneTryHero(const HeroData* hero);
    [[nodiscard]] bool IsCanAddOneTryHero() const;
    [[nodiscard]] bool IsNeedOneTryOffer();
    // The hero's buy offer has been shown.
    void SetSawOffer(const HeroData& hero);
    // Selects the hero and has the board place it again.
    void SpawnBaseHero(std::int32_t id);
    void ClearHero() { SelectHero(-1); }
    // One level more; the experience keeps counting.
    void AddLevelToHero(std::int32_t heroDataID);
    [[nodiscard]] bool IsSelectedHero(const HeroData& hero) const;
    [[nodiscard]] std::int32_t GetLastOneTryUnitLevel() const;
    // Owns the hero for good and selects it; nothing for an owned hero.
    void BuyHero(const HeroData& hero);
    // The first catalogue hero not owned whose offer was seen; null when none.
    [[nodiscard]] HeroData* GetSawedHero();
    // An owned catalogue hero below its last level, drawn from the world's
    // generator; null when none.
    [[nodiscard]] HeroData* GetRandomOpenedHeroAndNotMaxLevel();
    [[nodiscard]] static bool IsHeroMaxLevel(const HeroData& hero, const Hero& entry);
    // Some owned catalogue hero has the experience for its next level.
    [[nodiscard]] bool IsCanUpgradeHero() const;
    [[nodiscard]] static bool IsCanUpgradeHeroData(const HeroData& hero, const Hero& entry);
    void TutorialViewed() noexcept { playerHeroesData.tutorial = true; }
    [[nodiscard]] bool IsTutorialViewed() const noexcept { return playerHeroesData.tutorial; }
    void OnHeroAddedEvent() { OnHeroAdded.Raise(); }

    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] static std::int32_t CompletedLevels();
    [[nodiscard]] bool LoanCounts() const;

    bool isLoaded_ = false;
};

}  // namespace Heroes
