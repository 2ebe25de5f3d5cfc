#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/event_handlers.h"

namespace Keldrath_Game::UI::Skins {

class SkinsBuild;

// The hold-to-build button: every finger's press and release go to the build.
class SkinsBuildButton : public platform::Component,
                         public platform::IPointerDownHandler,
                         public platform::IPointerUpHandler {
public:
    platform::Ref<SkinsBuild> build;

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
};

}  // namespace Keldrath_Game::UI::Skins
