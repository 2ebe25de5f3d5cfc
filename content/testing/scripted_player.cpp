/*
 * Plays a level the way a finger would: it puts the pointer in the world's input, steps the world
 * so the game sees that state, then moves or releases. Taps find their element under the level
 * canvas, while drags turn board cells into screen points through the level camera. Canvas, board
 * and camera are looked up afresh on each call, so nothing of a level is held between calls.
 */
#include "content/testing/scripted_player.h"

#include <string>

#include "battle/merge/merger.h"
#include "framework/flow/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"

namespace content::testing {

namespace {

// Depth first, each child before its own descendants, so the first match in that order wins when
// names repeat. The starting transform itself is not compared.
platform::Transform* FindDeep(platform::Transform& t, std::string_view name) {
    for (int i = 0; i < t.childCount(); ++i) {
        platform::Transform& c = t.GetChild(i);
        if (c.gameObject().name == name) return &c;
        if (platform::Transform* found = FindDeep(c, name)) return found;
    }
    return nullptr;
}

}  // namespace

void ScriptedPlayer::Step(int frames) {
    for (int i = 0; i < frames; ++i) world_.Step(frame_);
}

// The condition is tested before each step, so one that already holds costs no frames. It runs
// once more for the result and should have no side effects.
bool ScriptedPlayer::StepUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames && !pred(); ++i) world_.Step(frame_);
    return pred();
}

platform::RectTransform* ScriptedPlayer::FindUI(std::string_view name) {
    platform::Canvas* canvas = Template::Managers::GameManager::Canvas.get();
    if (!canvas) return nullptr;
    platform::Transform* t = FindDeep(canvas->transform(), name);
    return t ? t->gameObject().GetComponent<platform::RectTransform>() : nullptr;
}

// The step between press and release matters: without it the world would only ever step with the
// pointer already up.
void ScriptedPlayer::TapAt(platform::Vector2 screen) {
    platform::Input& input = world_.input();
    input.SetPointer(screen);
    input.PressPointer();
    Step();
    input.ReleasePointer();
    Step();
}

void ScriptedPlayer::Tap(const platform::RectTransform& rect) { TapAt(platform::ui::ScreenCenter(rect)); }

// True means the element was found and tapped at its centre, not that it was visible or reacted.
bool ScriptedPlayer::Tap(std::string_view name) {
    platform::RectTransform* rect = FindUI(name);
    if (!rect) return false;
    Tap(*rect);
    return true;
}

// Cell x runs along the board root's x and cell y along its z: with a cell size of 2, cell (3, 1)
// is local (6, height, 2). Without a board, camera or persons the result is the zero point.
platform::Vector2 ScriptedPlayer::CellToScreen(platform::Vector2Int cell, float height) {
    Keldrath_Game::Merger* board = Keldrath_Game::Merger::Instance.get();
    platform::Camera* camera = Template::Managers::GameManager::Camera.get();
    if (!board || !camera || !board->GetPersons()) return {};
    platform::Transform* root = board->BoardRoot();
    const float size = board->CellSize();
    const platform::Vector3 world = root->TransformPoint(
        {static_cast<float>(cell.x) * size, height, static_cast<float>(cell.y) * size});
    const platform::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

void ScriptedPlayer::Drag(platform::Vector2 from, platform::Vector2 to, int holdFrames, int moveFrames) {
    DragBetween([from] { return from; }, [to] { return to; }, holdFrames, moveFrames);
}

void ScriptedPlayer::DragBetween(const std::function<platform::Vector2()>& from,
                                 const std::function<platform::Vector2()>& to, int holdFrames, int moveFrames) {
    platform::Input& input = world_.input();
    input.SetPointer(from());
    input.PressPointer();
    for (int i = 0; i < holdFrames; ++i) {
        input.SetPointer(from());
        Step();
    }
    // The camera may still be easing: both ends are read again every frame.
    for (int i = 1; i <= moveFrames; ++i) {
        // i starts at 1, so the last move frame has t = 1 and lands exactly on `to`; with 12
        // frames the first covers 1/12 of the way.
        const float t = static_cast<float>(i) / static_cast<float>(moveFrames);
        const platform::Vector2 a = from();
        input.SetPointer(a + (to() - a) * t);
        Step();
    }
    for (int i = 0; i < 2; ++i) {
        input.SetPointer(to());
        Step();
    }
    input.ReleasePointer();
    Step();
}

bool ScriptedPlayer::DragCellToCell(platform::Vector2Int from, platform::Vector2Int to) {
    if (!Keldrath_Game::Merger::Instance || !Template::Managers::GameManager::Camera) return false;
    const platform::Vector2 start = CellToScreen(from);
    // The press stays where the archer was; the drop aims at the target cell's ground.
    DragBetween([start] { return start; }, [to] { return CellToScreen(to, 0); }, kPickupFrames, kMoveFrames);
    return true;
}

bool ScriptedPlayer::DragCellToUI(platform::Vector2Int from, const platform::RectTransform& rect) {
    if (!Keldrath_Game::Merger::Instance || !Template::Managers::GameManager::Camera) return false;
    const platform::Vector2 start = CellToScreen(from);
    // Kept as a Ref because the world runs during the drag: if it reads null, the end falls back
    // to the start point.
    platform::Ref<platform::RectTransform> target(const_cast<platform::RectTransform*>(&rect));
    DragBetween([start] { return start; },
                [target, start] { return target ? platform::ui::ScreenCenter(*target) : start; }, kPickupFrames,
                kMoveFrames);
    return true;
}

}  // namespace content::testing
