#include "battle/bastion/bastion_mans.h"

#include <algorithm>

#include "battle/bastion/arrowmans_group.h"
#include "battle/bastion/bastion.h"
#include "battle/units/arrowman.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace Keldrath_Game::Gameplay {

::Gameplay::ArrowmansGroup* BastionMans::BaseGroup() const noexcept { return baseGroup.get(); }

Bastion* BastionMans::GetBastion() {
    // The start step sets it; a side asked before its scene started finds it here.
    if (!currentBastion_) currentBastion_ = GetComponent<Bastion>();
    return currentBastion_.get();
}

void BastionMans::StartObject() { currentBastion_ = GetComponent<Bastion>(); }

void BastionMans::Init() {
    OnAwake.Raise();
    if (::Gameplay::ArrowmansGroup* base = baseGroup.get()) {
        platform::Transform& t = base->transform();
        for (int i = 0; i < t.childCount(); ++i) {
            auto* group = t.GetChild(i).gameObject().GetComponent<::Gameplay::ArrowmansGroup>();
            if (!group || group->customInit) continue;
            group->Init();
            Arrowmans.insert(Arrowmans.end(), group->arrowmans.begin(), group->arrowmans.end());
        }
        base->Init();
        Arrowmans.insert(Arrowmans.end(), base->arrowmans.begin(), base->arrowmans.end());
    }
    OnFindMans.Raise();
}

void BastionMans::AddMan(Arrowman* man) {
    if (man) Arrowmans.emplace_back(man);
}

void BastionMans::RemoveMan(Arrowman* man) {
    OnManDeath.Raise();
    std::erase_if(Arrowmans, [man](const platform::Ref<Arrowman>& m) { return m.get() == man || !m; });
    if (Bastion* b = GetBastion()) b->CheckFinal();
}

}  // namespace Keldrath_Game::Gameplay
