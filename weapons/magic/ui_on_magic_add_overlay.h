#pragma once

#include <memory>
#include <vector>

#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/vector3.h"

namespace platform {
class Image;
class RectTransform;
}  // namespace platform
namespace MagicChestLib {
class MagicChest;
}
namespace Keldrath_Game {
class MagicChestManager;
}
namespace Keldrath_Game::Gameplay {
class Bastion;
}

namespace Keldrath_Game::UI {

// When a chest on the enemy's side opens, one card icon per card pops up over
// it and flies into the ability button, whose shown count rises as each one
// arrives. The enemy waits meanwhile; chests opened close together fly side
// by side, each holding the enemy in its own name.
class UIOnMagicAddOverlay : public InitObject {
public:
    // The cards' destination.
    platform::Ref<platform::RectTransform> bombButton;
    // The card's picture and its template rectangle (hidden).
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::RectTransform> iconRect;

    // Fly-ins under way.
    [[nodiscard]] int Flying() const noexcept { return static_cast<int>(flights_.size()); }

    void StartObject() override;
    void OnDestroy() override;

private:
    struct Flight {
        platform::Ref<Gameplay::Bastion> enemy;
    };

    platform::Routine WaitForChests();
    platform::Routine FlyIn(platform::Ref<MagicChestLib::MagicChest> chest);
    void Card(const platform::Ref<MagicChestLib::MagicChest>& chest, bool& hasStart, platform::Vector3& start);
    void End(const std::shared_ptr<Flight>& flight);

    platform::Ref<MagicChestManager> chests_;
    platform::ListenerId openedListener_ = 0;
    std::vector<std::shared_ptr<Flight>> flights_;
};

}  // namespace Keldrath_Game::UI
