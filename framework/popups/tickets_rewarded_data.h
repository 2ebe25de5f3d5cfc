#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/event.h"

namespace Keldrath_Game {
class RewardedButton;
}

namespace Template::Scriptable {

class AbstractSavesDataObject;
class GameDataObject;

// The saved ad-skip tickets (Prefs::RewardSkips) that a rewarded button may
// spend instead of an ad.
class TicketsRewardedData {
public:
    // The material that makes an interface image blink.
    std::string animatedMaterial = "UI/Blink";
    std::shared_ptr<AbstractSavesDataObject> saveData;
    platform::Event<> UpdateTickets;

    [[nodiscard]] int TicketsCount() const;
    [[nodiscard]] const std::string& AnimatedMaterial() const noexcept { return animatedMaterial; }
    [[nodiscard]] bool IsHaveTickets() const;
    // The same, after showing the ticket or the ad icon on `button`.
    [[nodiscard]] bool IsHaveTickets(Keldrath_Game::RewardedButton& button) const;
    // Adds `count` (negative to spend), tells the listeners and saves.
    void AddTickets(int count);
    // Exactly AddTickets: spenders pass -1.
    void SubTickets(int count) { AddTickets(count); }
    // The registration, for RemoveFromEvent: the record outlives the scenes
    // whose components listen to it.
    platform::ListenerId AddToEvent(std::function<void()> listener);
    void RemoveFromEvent(platform::ListenerId id) { UpdateTickets.Remove(id); }

    // The root asset's record, attached on first use.
    [[nodiscard]] static TicketsRewardedData* Of(GameDataObject* root);
    // The record of the running game's root asset, or null.
    [[nodiscard]] static TicketsRewardedData* Current();
};

}  // namespace Template::Scriptable
