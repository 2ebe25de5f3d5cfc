#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform
namespace Template::Scriptable {
class LegueDataObject;
}
namespace Arena {
class Arena_DataController;
}

namespace ArenaView {

class ArenaViewUIManager;

// The current league's chest on the leaderboard, shown until it is claimed.
class ArenaLegueChestWidget : public platform::Component {
public:
    platform::Ref<platform::Button> claimButton;
    platform::Ref<platform::Image> chestIcon;
    platform::Ref<platform::Text> caption;

    void Init(ArenaViewUIManager& ui) { ui_ = &ui; }
    void Redraw(Arena::Arena_DataController& record, const Template::Scriptable::LegueDataObject* legue);
    // The button: the league's chest, once.
    void ClaimChest();

    // Every path that pays a league chest comes here: a flag already set pays
    // nothing; otherwise the chest is granted and the flag set in one save,
    // then the reveal shows it. False when nothing was paid.
    static bool Claim(Arena::Arena_DataController& record, const Template::Scriptable::LegueDataObject& legue,
                      ArenaViewUIManager& ui);

private:
    platform::Ref<ArenaViewUIManager> ui_;
    platform::Ref<Arena::Arena_DataController> record_;
    const Template::Scriptable::LegueDataObject* legue_ = nullptr;
};

}  // namespace ArenaView
