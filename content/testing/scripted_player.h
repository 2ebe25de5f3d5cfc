#pragma once

#include <functional>
#include <string_view>

#include "platform/math/vector2.h"
#include "platform/math/vector2_int.h"

namespace platform {
class RectTransform;
class World;
}  // namespace platform

namespace content::testing {

// Plays a level through the screen only: taps UI elements and drags archers
// cell to cell or cell to a UI element through the level camera, by feeding
// platform::Input and stepping the world. Tests and the demo player share it.
class ScriptedPlayer {
public:
    static constexpr float kFrame = 1.0f / 60;
    // Held this many frames before moving: longer than the board's pick-up time.
    static constexpr int kPickupFrames = 5;
    static constexpr int kMoveFrames = 12;

    explicit ScriptedPlayer(platform::World& world, float frameTime = kFrame) : world_(world), frame_(frameTime) {}

    [[nodiscard]] platform::World& world() const noexcept { return world_; }
    [[nodiscard]] float frameTime() const noexcept { return frame_; }

    void Step(int frames = 1);
    // Steps until pred holds or maxFrames have passed; returns pred().
    bool StepUntil(const std::function<bool()>& pred, int maxFrames);

    // The level canvas's element of that name (searched below the canvas), or null.
    [[nodiscard]] static platform::RectTransform* FindUI(std::string_view name);
    // Pressed one frame, released the next, at the element's centre.
    void Tap(const platform::RectTransform& rect);
    bool Tap(std::string_view name);
    void TapAt(platform::Vector2 screen);

    // Screen point of a board cell at `height` above the board root (an archer's origin at 0), seen by the level camera.
    [[nodiscard]] static platform::Vector2 CellToScreen(platform::Vector2Int cell, float height = 0);
    // Presses on `from`, holds until the archer is picked up, moves to
    // `to` over a few frames and releases there. Returns false when no
    // board or camera exists.
    bool DragCellToCell(platform::Vector2Int from, platform::Vector2Int to);
    // As DragCellToCell, ending over a UI element.
    bool DragCellToUI(platform::Vector2Int from, const platform::RectTransform& rect);
    // A drag between two screen points with the given hold before moving.
    void Drag(platform::Vector2 from, platform::Vector2 to, int holdFrames = kPickupFrames,
              int moveFrames = kMoveFrames);
    // A drag whose ends are read every frame.
    void DragBetween(const std::function<platform::Vector2()>& from, const std::function<platform::Vector2()>& to,
                     int holdFrames = kPickupFrames, int moveFrames = kMoveFrames);

private:
    platform::World& world_;
    float frame_;
};

}  // namespace content::testing
