/*
 * Builds the arrows once and hands them out in turn. GetArrow returns an arrow already active and
 * reset, leaving its placing and launch to the caller; before Init it finds the ring empty and
 * returns null.
 */
#include "bonus/crowd/bonus_level3_arrow_pool.h"

#include "bonus/crowd/bonus_level3_arrow.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"

namespace Bonus_Level_3 {

void BonusLevel3_ArrowPool::Init() {
    if (made_) return;
    // Set ahead of the lookup, so a missing template is not searched for again.
    made_ = true;
    platform::ObjectTemplate* tmpl = arrow.empty() ? nullptr : world().templates().Find(arrow);
    if (!tmpl) return;
    for (int i = 0; i < kArrows; ++i) {
        platform::GameObject& copy = world().Instantiate(*tmpl, &transform());
        copy.SetActive(false);
        if (auto* a = copy.GetComponent<BonusLevel3_Arrow>()) arrows.emplace_back(a);
    }
}

BonusLevel3_Arrow* BonusLevel3_ArrowPool::GetArrow() {
    while (!arrows.empty()) {
        platform::Ref<BonusLevel3_Arrow> next = arrows.front();
        arrows.pop_front();
        // An arrow that went with what it was stuck in leaves the ring.
        if (!next) continue;
        next->gameObject().SetActive(true);
        next->ResetArrow(*this);
        // With all 50 present, the 51st shot reuses the first arrow.
        arrows.push_back(next);
        return next.get();
    }
    return nullptr;
}

}  // namespace Bonus_Level_3
