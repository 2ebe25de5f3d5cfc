#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class DateTime;
class Text;
}  // namespace platform

namespace Keldrath_Game::UI {

// The daily countdown: the time left until the next UTC midnight.
class UITimer : public platform::Component {
public:
    platform::Ref<platform::Text> timer;

    // "hh:mm:ss" left until the UTC day after `utcNow`.
    [[nodiscard]] static std::string TimeLeftText(const platform::DateTime& utcNow);

    void OnEnable() override;

private:
    platform::Routine Tick();
};

}  // namespace Keldrath_Game::UI
