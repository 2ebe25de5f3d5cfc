#pragma once

#include "platform/core/component.h"

// Base of the game's scene components. None of the four steps is wired by the
// engine: the scene starter runs StartObject and AfterStart, and a component
// that wants UpdateObject or FixedUpdateObject subscribes it to the level
// driver's OnUpdate or OnFixedUpdate itself.
class InitObject : public platform::Component {
public:
    virtual void StartObject() {}
    virtual void UpdateObject() {}
    virtual void FixedUpdateObject() {}
    virtual void AfterStart() {}
};
