#pragma once

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/math/vector3.h"

namespace Lobby {

// Hidden figures of the lobby's world (pooled arrows, archers, coins) shown
// for one frame, shrunk to nothing, while the world first shows, and hidden
// again: their components wake and start then, and showing one minutes later
// allocates nothing. The owner steps it from its Update.
class HiddenFigures {
public:
    void Add(platform::GameObject* figure) {
        if (figure) figures_.push_back({figure, {}});
    }
    [[nodiscard]] bool Done() const noexcept { return stage_ == Stage::Done; }
    // The first call shows the hidden ones, the next hides them again; true at that second call.
    bool Step() {
        if (stage_ == Stage::Idle) {
            stage_ = Stage::Shown;
            for (Figure& f : figures_) {
                platform::GameObject* o = f.figure.get();
                if (!o || o->activeSelf()) {
                    f.figure = nullptr;
                    continue;
                }
                f.scale = o->transform().localScale();
                o->transform().SetLocalScale({});
                o->SetActive(true);
            }
            return false;
        }
        if (stage_ == Stage::Done) return false;
        stage_ = Stage::Done;
        for (Figure& f : figures_)
            if (platform::GameObject* o = f.figure.get()) {
                o->SetActive(false);
                o->transform().SetLocalScale(f.scale);
            }
        figures_.clear();
        figures_.shrink_to_fit();
        return true;
    }

private:
    enum class Stage { Idle, Shown, Done };
    struct Figure {
        platform::Ref<platform::GameObject> figure;
        platform::Vector3 scale;
    };
    std::vector<Figure> figures_;
    Stage stage_ = Stage::Idle;
};

}  // namespace Lobby
