#pragma once

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "framework/flow/init_object.h"
#include "platform/core/delayed_calls.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class GameObject;
}

namespace Heroes {
class HeroData;
}

namespace UI {

class UIHeroWindow;

// Decides when a level offers a hero: on a hard level after its intro, and
// on the level after a one-try loan (the follow-up offer, whose close ends
// the loan). The offer window sells the hero at the current shop set's price.
class UIHeroesOffersManager : public InitObject {
public:
    static constexpr const char* kTutorialLevel = "Level 8";
    // From the level's start to the follow-up offer.
    static constexpr float kFollowUpDelay = 1.5f;

    struct Offer {
        Heroes::HeroData* hero = nullptr;
        bool withSale = false;
        std::string inappID;
        std::function<void()> onPurchaseAction;
        std::function<void()> onCloseAction;
    };

    static inline platform::Ref<UIHeroesOffersManager> Instance;
    // Re-initialises the lobby's hero-offer button after an offer closes;
    // empty without a lobby.
    static inline std::function<void()> RefreshLobbyHeroOfferButton;

    platform::Ref<UIHeroWindow> heroWindow;
    // Shown while the follow-up offer is about to open.
    platform::Ref<platform::GameObject> heroesLocker;
    // Shown while a hero can be upgraded.
    platform::Ref<platform::GameObject> warning;

    // Raised instead of the offer on the tutorial level.
    platform::Event<Heroes::HeroData*> OnStartHeroOfferTutorial;
    // The hero the current offer is about.
    Heroes::HeroData* notOpenedHero = nullptr;

    // On a hard level, with a loan allowed, for a hero the player lacks:
    // offers it (the tutorial on "Level 8") and answers true.
    bool TryToOpenHero(int heroID);
    // An empty id is looked up in the current shop set.
    void ShowOffer(Heroes::HeroData* getSawedHero, bool withSale, const std::string& inappID,
                   std::function<void()> onPurchaseAction, std::function<void()> onCloseAction);
    // The window in try mode for the offered hero.
    void ShowFreeOffer();
    // Lends the offered hero for this level.
    void AddOneTry();
    // The product id and sale flag of the offered hero in the current shop
    // set; empty and no sale when the set does not sell it.
    [[nodiscard]] std::pair<std::string, bool> GetHeroInappID() const;
    // The badges when a hero can be upgraded; a hero a reward added shows them at once.
    void UpgradeCheck();
    void EnableWarnings();

    [[nodiscard]] const std::optional<Offer>& shownOffer() const noexcept { return shownOffer_; }

    void StartObject() override;
    void OnDestroy() override;

private:
    void ShowFollowUpOffer();
    // Once the lobby and the roster are there, the badges follow the lobby's progress.
    platform::Routine WaitForLobbyAndRoster();

    std::optional<Offer> shownOffer_;
    platform::DelayHandle followUp_;
    platform::RoutineHandle lobbyWait_;
    bool badgesHooked_ = false;
};

}  // namespace UI
