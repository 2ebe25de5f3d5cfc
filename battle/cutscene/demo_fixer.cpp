#include "battle/cutscene/demo_fixer.h"

#include "framework/camera/camera_follow.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/ui/canvas.h"

namespace Keldrath_Game {

void DemoFixer::DisableSmooth() {
    using Template::Managers::GameManager;
    auto* camera = Template::CameraFollow::Instance.get();
    if (!GameManager::CurrentLevel || !camera || !GameManager::Canvas) return;
    camera->SetEnabled(true);
    camera->cameraLock = false;
    camera->canSet = false;
}

}  // namespace Keldrath_Game
