#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Text;
}

// The time-out offer's countdown: 10 down to 0, one a second of real time.
class UITimeoutTimer : public platform::Component {
public:
    platform::Ref<platform::Text> _text;

    void OnEnable() override;

private:
    platform::Routine Count();
};
