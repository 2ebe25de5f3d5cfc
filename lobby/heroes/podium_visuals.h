#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

// The bastion's podium: its hero version shows while a hero stands on the
// board, the plain one otherwise.
class PodiumVisuals : public platform::Component {
public:
    platform::Ref<platform::GameObject> podiumDefault, podiumHero;

    void Refresh();

    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine WaitForHeroes();
    bool subscribed_ = false;
};
