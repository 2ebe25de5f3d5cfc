#include "lobby/ui/get_time_chest_animate_window.h"

#include "lobby/config/lobby_chest_so.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"

namespace UI {

void GetTimeChestAnimateWindow::Init(const Lobby::Lobby_ChestSO& chest, const Lobby::Lobby_LobbyDataSO&) {
    transform().SetParent(nullptr);
    world().DontDestroyOnLoad(gameObject());
    gameObject().SetActive(true);
    if (text) text->SetText("+1 " + chest.name);
    shown_ = true;
    current_ = this;
    // Kept across one scene change only: each level brings its own window.
    platform::DelayOptions options;
    options.realTime = true;
    world().Delay(kShowTime, [self = platform::Ref<platform::GameObject>(&gameObject())] {
        if (self) platform::Destroy(self.get());
    }, options);
}

}  // namespace UI
