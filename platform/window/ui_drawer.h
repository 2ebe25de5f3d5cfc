#pragma once

#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/window/draw_batch.h"

namespace platform {

class Camera;
class Canvas;
class Graphic;
class Image;
class Text;
class TextRenderer;
class Transform;

// Draws the canvases as the UI model laid them out: images and raw images as
// coloured rectangles (with their fill), texts through the text renderer,
// masks as clipping. Everything is drawn in window pixels, origin bottom-left.
class UiDrawer {
public:
    explicit UiDrawer(TextRenderer& text) : text_(text) {}

    // `camera` places a world-space canvas on the screen; null when canvas units are pixels.
    void DrawCanvas(Canvas& root, const Camera* camera, int width, int height);
    [[nodiscard]] int graphicsDrawn() const noexcept { return drawn_; }
    void ResetCounters() noexcept { drawn_ = 0; }

private:
    struct Clip {
        float x0, y0, x1, y1;
    };
    struct Item {
        Graphic* graphic;
        int order;
        Clip clip;
    };
    struct Style {
        Color color;
        bool hasColor;
        bool bold;
        float size;
    };
    struct Run {
        std::string_view text;
        Style style;
        bool breakAfter;
    };
    struct Piece {
        std::string_view text;
        int run;
        int line;
        float x;
        float width;
    };
    struct Line {
        float width;
        float height;
    };

    void Collect(Transform& t, const Canvas& root, Clip clip, int order);
    [[nodiscard]] bool Project(const Vector3& world, Vector2& screen) const;
    [[nodiscard]] bool Corners(const Graphic& g, Vector2 (&out)[4]) const;
    void Apply(const Clip& clip);
    void DrawImage(const Graphic& g, const Image* image, const Color& color);
    void DrawText(const Text& t, const Color& color);
    void ParseRuns(const Text& t);
    void LayOut(float maxWidth, float scale, bool wrap);

    TextRenderer& text_;
    const Camera* camera_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::vector<Item> items_;
    std::vector<Run> runs_;
    std::vector<Piece> pieces_;
    std::vector<Line> lines_;
    std::vector<Style> styleStack_;
    DrawBatch batch_;
    int drawn_ = 0;
};

}  // namespace platform
