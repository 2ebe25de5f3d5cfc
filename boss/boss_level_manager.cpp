/*
 * Deactivates the whole object carrying the camera-follow component at start, if one exists.
 */
#include "boss/boss_level_manager.h"

#include "framework/camera/camera_follow.h"
#include "platform/core/game_object.h"

void BossLevelManager::Start() {
    if (auto* camera = Template::CameraFollow::Instance.get()) camera->gameObject().SetActive(false);
}
