#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Loader {
class LoaderManagerBase;
}

// The next button of the final screens: back to the level flow, whose
// current level already points past the bonus level.
class UIFinishButton : public platform::Component {
public:
    platform::Ref<Loader::LoaderManagerBase> loader;

    // Once: a second press while the fader runs loads nothing more.
    void QuitBonusLevel();

private:
    bool quitting_ = false;
};
