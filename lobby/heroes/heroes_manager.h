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
        // The first experience makes the hero owned.
        void AddXP(std::int32_t amount) {
            if (amount != 0 && xp == 0) have = true;
            xp += amount;
        }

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
    void OnHeroAddedEvent() { OnHeroAdded.Raise(); }

    void Awake() override;

private:
    [[nodiscard]] static std::int32_t CompletedLevels();
    [[nodiscard]] bool LoanCounts() const;

    bool isLoaded_ = false;
};

}  // namespace Heroes
