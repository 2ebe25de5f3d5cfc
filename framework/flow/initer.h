#pragma once

#include <vector>

#include "framework/flow/init_object.h"
#include "platform/core/ref.h"

// Starts a scene's InitObjects in authored order at its first frame: every
// start step of both lists, then every after-start step.
class Initer : public platform::Component {
public:
    std::vector<platform::Ref<InitObject>> startables;
    std::vector<platform::Ref<InitObject>> startablescustom;

    void Start() override;
};
