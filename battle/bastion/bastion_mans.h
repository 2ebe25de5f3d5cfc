#pragma once

#include <vector>

#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace Gameplay {
class ArrowmansGroup;
}

namespace Keldrath_Game::Gameplay {

class Arrowman;
class Bastion;

// A side's archers: collected from the authored groups at the battle start;
// a removed archer makes the side's bastion check whether the fight is over.
// The volley itself comes with the battle.
class BastionMans : public InitObject {
public:
    std::vector<platform::Ref<Arrowman>> Arrowmans;
    // Further targets that must fall before the enemy side counts as beaten.
    std::vector<platform::Ref<Arrowman>> additionalMans;
    platform::Ref<::Gameplay::ArrowmansGroup> baseGroup;
    bool isNextTurn = false;
    bool useCamera = false;

    platform::Event<> OnStartAim;
    platform::Event<> OnShoot;
    platform::Event<> OnShootStart;
    platform::Event<> OnShootEnd;
    platform::Event<> OnManDeath;
    platform::Event<> OnFindMans;
    platform::Event<> OnAwake;

    platform::Ref<Arrowman> priorityMan;

    [[nodiscard]] std::vector<platform::Ref<Arrowman>>& arrowmans() noexcept { return Arrowmans; }
    [[nodiscard]] std::vector<platform::Ref<Arrowman>>& AdditionalMans() noexcept { return additionalMans; }
    [[nodiscard]] ::Gameplay::ArrowmansGroup* BaseGroup() const noexcept;
    [[nodiscard]] Bastion* GetBastion();

    // Collects the side's archers; once per battle.
    void Init();
    void AddMan(Arrowman* man);
    // An archer died: it leaves the list and the bastion checks for the end.
    void RemoveMan(Arrowman* man);

    void StartObject() override;

private:
    platform::Ref<Bastion> currentBastion_;
};

}  // namespace Keldrath_Game::Gameplay
