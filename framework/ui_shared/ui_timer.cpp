/*
 * Rewrites the countdown label once a second for as long as the component's coroutine runs.
 */
#include "framework/ui_shared/ui_timer.h"

#include "platform/core/world.h"
#include "platform/io/clock.h"
#include "platform/text/date_time.h"
#include "platform/text/number_format.h"
#include "platform/ui/text.h"

namespace Keldrath_Game::UI {

std::string UITimer::TimeLeftText(const platform::DateTime& utcNow) {
    const platform::DateTime midnight = utcNow.Date().AddDays(1);
    // A tick is 100 ns, and the fraction of a second is cut off. Exactly at midnight a full day is
    // left: "24:00:00".
    const long long left = (midnight - utcNow).Ticks() / 10'000'000;
    // 3725 seconds split into 1, 2 and 5, shown as "01:02:05".
    const long long h = left / 3600, m = left / 60 % 60, s = left % 60;
    return platform::FormatString("{0:00}:{1:00}:{2:00}", h, m, s);
}

void UITimer::OnEnable() {
    // Without this, enabling again could leave two loops running.
    StopAllCoroutines();
    StartCoroutine(Tick());
}

platform::Routine UITimer::Tick() {
    for (;;) {
        if (timer) timer->SetText(TimeLeftText(world().clock().UtcNow()));
        co_await platform::WaitRealSeconds(1);
    }
}

}  // namespace Keldrath_Game::UI
