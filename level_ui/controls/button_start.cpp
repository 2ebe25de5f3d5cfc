/*
 * Each enable restarts the entrance: the scale drops to zero, waits, grows for 0.2 s and gets its
 * punch 0.7 s after the enable. The rest scale is captured once and shared by later enables. The
 * badge is set apart from the animation, from the level data.
 */
#include "level_ui/controls/button_start.h"

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/sequence_handle.h"
#include "platform/tween/tween.h"

namespace Keldrath_Game::UI {

void ButtonStart::OnEnable() {
    platform::Transform& t = transform();
    // Captured before the scale is zeroed, and only once: a second enable during the growth would
    // otherwise take a half-grown scale as the rest.
    if ((startscale - platform::Vector3{-1, -1, -1}).SqrMagnitude() < 1e-10f) startscale = t.localScale();
    t.SetLocalScale({0, 0, 0});
    platform::Tween::Kill(&t);
    // The punch starts from the rest scale, so it is made when the growth ends.
    platform::Ref<platform::Transform> self(&t);
    const platform::Vector3 rest = startscale;
    platform::Tween::Sequence()
        .AppendInterval(kDelay)
        .Append(platform::Tween::Scale(t, rest, kGrowTime))
        .AppendCallback([self, rest] {
            if (auto* tr = self.get()) {
                tr->SetLocalScale(rest);
                platform::Tween::PunchScale(*tr, {0.2f, 0.2f, 0.2f}, kPunchTime, 5, 1).SetLink(tr->gameObject());
            }
        })
        .SetLink(gameObject());
    if (auto* badge = hardLevelWarning.get()) {
        auto data = Template::Managers::GameManager::GameData ? Template::Managers::GameManager::GameData
                                                              : Template::Scriptable::GameDataObject::GetData();
        // Without level data the badge is hidden.
        badge->SetActive(data->main.levelsData && data->main.levelsData->IsHardLevel());
    }
}

}  // namespace Keldrath_Game::UI
