#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Text;
}

// A text of the map screens: the choose prompt, or a region's name with its
// phrase typed out letter by letter.
class mapSelectTextUI final : public platform::Component {
public:
    platform::Ref<platform::Text> selectText;
    platform::Ref<platform::Text> secondText;
    float writeSpeed = 0.1f;
    std::string lastText;

    void ActivateChooseText();
    void ActivateSelectText(const std::string& nameKey, const std::string& phrase);

private:
    platform::Routine Type(std::string phrase);
    platform::RoutineHandle typing_;
};
