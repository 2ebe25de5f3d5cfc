#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace Lobby {

// The lobby's button for a hero whose buy offer the player has seen and not
// taken: it shows that hero's icon and name, and its press opens the offer
// again. Hidden for good while the boss fight is loaded.
class Lobby_BuyHeroButton : public platform::Component {
public:
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> text;
    // What shows and hides; the press goes to ShowHeroOffer.
    platform::Ref<platform::Button> button;

    // Waits a frame, then for the heroes manager, and listens to its roster
    // changes; a second call while waiting starts no second wait.
    void Init();
    void UpdateButton();
    void ShowHeroOffer();

private:
    static platform::Routine Wait(platform::Ref<Lobby_BuyHeroButton> self);
    void Show(bool shown);

    platform::RoutineHandle wait_;
};

}  // namespace Lobby
