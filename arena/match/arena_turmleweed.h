#pragma once

#include "platform/core/component.h"

namespace Arena {

// A tumbleweed rolling across the arena: a turn a second about the world's
// x axis while it moves along the world's forward axis.
class ArenaTurmleweed : public platform::Component {
public:
    float speed = 1;

    void Update() override;

private:
    float angle_ = 0;
};

}  // namespace Arena
