#include "dev/tools/dev_overlay.h"

#include "dev/tools/editor_shooter.h"
#include "framework/log/fps_show.h"
#include "platform/core/world.h"
#include "platform/render/debug_draw.h"
#include "platform/ui/text.h"

void DevOverlay::Awake() { platform::DebugDraw::SetEnabled(true); }

void DevOverlay::LateUpdate() {
    platform::DebugDraw::Prune(world().time().unscaledTime);
    for (EditorShooter* shooter : world().FindObjectsOfType<EditorShooter>()) shooter->OnDrawGizmos();
    if (fps) {
        fps->OnGUI();
        if (fpsText) fpsText->SetText(fps->label());
    }
}

void DevOverlay::OnDestroy() { platform::DebugDraw::SetEnabled(false); }
