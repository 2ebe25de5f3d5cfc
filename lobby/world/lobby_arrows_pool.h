#pragma once

#include <deque>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Lobby {

// The ambient archers' arrows: 50 made once, handed out in turn; the 51st
// request takes the first back out of whatever target it stuck in.
class Lobby_ArrowsPool : public platform::Component {
public:
    static constexpr int kSize = 50;

    std::string arrow;  // the arrow's template

    void Init();
    [[nodiscard]] platform::GameObject* GetArrow();
    [[nodiscard]] std::size_t Count() const noexcept { return arrows_.size(); }

private:
    std::deque<platform::Ref<platform::GameObject>> arrows_;
};

}  // namespace Lobby
