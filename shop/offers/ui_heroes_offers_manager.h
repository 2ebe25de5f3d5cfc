#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace Heroes {
class HeroData;
}

namespace UI {

class UIHeroWindow;

// Decides when a level offers a hero (the hard-level offer). A shown offer is
// kept here, without a price, and opens the offer window when the level has one.
class UIHeroesOffersManager : public InitObject {
public:
    static constexpr const char* kTutorialLevel = "Level 8";

    struct Offer {
        Heroes::HeroData* hero = nullptr;
        bool withSale = false;
        std::string inappID;
        std::function<void()> onPurchaseAction;
        std::function<void()> onCloseAction;
    };

    static inline platform::Ref<UIHeroesOffersManager> Instance;

    platform::Ref<UIHeroWindow> heroWindow;

    // Raised instead of the offer on the tutorial level.
    platform::Event<Heroes::HeroData*> OnStartHeroOfferTutorial;
    // The hero the current offer is about.
    Heroes::HeroData* notOpenedHero = nullptr;

    // On a hard level, with a loan allowed, for a hero the player lacks:
    // offers it (the tutorial on "Level 8") and answers true.
    bool TryToOpenHero(int heroID);
    void ShowOffer(Heroes::HeroData* getSawedHero, bool withSale, const std::string& inappID,
                   std::function<void()> onPurchaseAction, std::function<void()> onCloseAction);
    // Lends the offered hero for this level.
    void AddOneTry();
    // The product id and sale flag of the offered hero; empty while the shop
    // sets are not there.
    [[nodiscard]] std::pair<std::string, bool> GetHeroInappID() const;

    [[nodiscard]] const std::optional<Offer>& shownOffer() const noexcept { return shownOffer_; }

    void StartObject() override;

private:
    std::optional<Offer> shownOffer_;
};

}  // namespace UI
