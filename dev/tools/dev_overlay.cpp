/*
 * Keeps the debug-draw list on for as long as this component lives and refills it every frame from
 * the shooters and aim arcs in the world. It also saves a screenshot on the key event, listening
 * from Start until OnDestroy.
 */
#include "dev/tools/dev_overlay.h"

#include <string>

#include "dev/tools/dev_probes.h"
#include "dev/tools/editor_shooter.h"
#include "dev/tools/trajectory_draw_editor.h"
#include "framework/log/fps_show.h"
#include "platform/core/world.h"
#include "platform/render/debug_draw.h"
#include "platform/render/screen_capture.h"
#include "platform/ui/text.h"

void DevOverlay::Awake() { platform::DebugDraw::SetEnabled(true); }

void DevOverlay::Start() {
    if (ScreenshoterInput::Instance) ScreenshoterInput::Instance->keyDownEvent.Add(this, &DevOverlay::TakeScreenshot);
}

void DevOverlay::TakeScreenshot() {
    // The frame count keeps names apart between frames; two captures in one frame would share a
    // name.
    platform::ScreenCapture::CaptureScreenshot("screenshot-" + std::to_string(world().time().frameCount) + ".png");
}

void DevOverlay::LateUpdate() {
    // Expired drawings are dropped before new ones are added, so the arcs do not pile up.
    platform::DebugDraw::Prune(world().time().unscaledTime);
    for (EditorShooter* shooter : world().FindObjectsOfType<EditorShooter>()) shooter->OnDrawGizmos();
    for (auto* arcs : world().FindObjectsOfType<Keldrath_Game::TrajectoryDrawPlayerEditor>()) arcs->OnDrawGizmos();
    if (fps) {
        fps->OnGUI();
        if (fpsText) fpsText->SetText(fps->label());
    }
}

void DevOverlay::OnDestroy() {
    platform::DebugDraw::SetEnabled(false);
    if (ScreenshoterInput::Instance) ScreenshoterInput::Instance->keyDownEvent.Remove(this, &DevOverlay::TakeScreenshot);
}
