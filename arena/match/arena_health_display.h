#pragma once

#include "arena/match/matchmaking_window.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Arena {

// Both fighters' identity over their health bars for the whole match,
// redrawn whenever the player's row is rebuilt.
class ArenaHealthDisplay : public platform::Component {
public:
    MatchmakingWindow::ArenaPreview playerPreview;
    MatchmakingWindow::ArenaPreview enemyPreview;

    void Init(ArenaAccountsBuilderService& builder);
    void Redraw();

    void OnDestroy() override;

private:
    platform::Ref<ArenaAccountsBuilderService> builder_;
};

}  // namespace Arena
