/*
 * Draws one canvas at a time over the finished picture. Collect walks the object tree and lists
 * the visible graphics with their sorting order and clip rectangle; DrawCanvas sorts that list and
 * draws each item in screen pixels, as a flat coloured shape or as text. Text goes through three
 * steps that share member buffers: ParseRuns splits the label into styled runs, LayOut breaks the
 * runs into pieces on lines, and DrawText places the pieces. Runs and pieces hold views into
 * strings owned elsewhere, so the label must not change until its drawing is done.
 */
#include "platform/window/ui_drawer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/inline_sprites.h"
#include "platform/ui/mask.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text.h"
#include "platform/window/gl.h"
#include "platform/window/text_renderer.h"

namespace platform {

namespace {

constexpr float kPi = 3.14159265358979f;

// Returns -1 for a character that is not a hex digit, which ParseColor uses to reject the value.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rgb", "#rrggbb", "#rrggbbaa" or a few names, as labels write them.
bool ParseColor(std::string_view v, Color& out) {
    // Drops the first and last characters when the value opens with a quote, so "red" in quotes is
    // looked up as red.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() - 2);
    if (!v.empty() && v.front() == '#') {
        v.remove_prefix(1);
        int d[8];
        // At most eight digits are read, the size of the buffer; longer values are refused by the
        // length checks below.
        for (std::size_t i = 0; i < v.size() && i < 8; ++i)
            if ((d[i] = HexDigit(v[i])) < 0) return false;
        if (v.size() == 3) {
            // Dividing one digit by 15 equals doubling it and dividing by 255: in #f80 the 8 gives
            // 8/15, the same as 0x88/255, about 0.533.
            out = {d[0] / 15.0f, d[1] / 15.0f, d[2] / 15.0f, 1};
            return true;
        }
        if (v.size() == 6 || v.size() == 8) {
            out = {(d[0] * 16 + d[1]) / 255.0f, (d[2] * 16 + d[3]) / 255.0f, (d[4] * 16 + d[5]) / 255.0f,
                   v.size() == 8 ? (d[6] * 16 + d[7]) / 255.0f : 1.0f};
            return true;
        }
        return false;
    }
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named kNames[] = {{"red", {1, 0, 0, 1}},    {"green", {0, 1, 0, 1}},
                                       {"blue", {0, 0, 1, 1}},   {"white", {1, 1, 1, 1}},
                                       {"black", {0, 0, 0, 1}},  {"yellow", {1, 0.92f, 0.016f, 1}},
                                       {"orange", {1, 0.5f, 0, 1}}, {"purple", {0.63f, 0.13f, 0.94f, 1}}};
    // Names match exactly, in lower case; an unknown one returns false and leaves the output
    // untouched.
    for (const Named& n : kNames)
        if (n.name == v) {
            out = n.color;
            return true;
        }
    return false;
}

// Where a ray from `c` in direction `angle` leaves the unit square.
Vector2 SquareExit(Vector2 c, float angle) {
    // The exit is the nearest side the ray heads for. From (0.5, 0.5) at angle 0, t is 0.5 and the
    // point is (1, 0.5).
    const float dx = std::cos(angle), dy = std::sin(angle);
    float t = 1e9f;
    // Directions almost parallel to a side are ignored. From the corner (0, 0) straight up,
    // rounding can make dx a tiny negative number; without the threshold t would be 0 and the fan
    // would collapse onto its centre.
    if (dx > 1e-6f) t = std::min(t, (1 - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -c.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -c.y / dy);
    return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

// Without a camera, world positions are already screen pixels. With one, false means the point is
// not in front of it, and the screen value should not be used.
bool UiDrawer::Project(const Vector3& world, Vector2& screen) const {
    if (!camera_) {
        screen = {world.x, world.y};
        return true;
    }
    const Vector3 s = camera_->WorldToScreenPoint(world);
    screen = {s.x, s.y};
    return s.z > 0;
}

bool UiDrawer::Corners(const Graphic& g, Vector2 (&out)[4]) const {
    const RectTransform* rt = g.rectTransform();
    return rt && RectTransformUtility::ScreenCorners(*rt, camera_, out);
}

// Adds an object before its children, and the children in index order, which is back to front
// within one sorting order. Clip and order are passed by value, so a change reaches the object's
// descendants but not its siblings.
void UiDrawer::Collect(Transform& t, const Canvas& root, Clip clip, int order) {
    GameObject& go = t.gameObject();
    if (!go.activeInHierarchy()) return;
    const Mask* mask = nullptr;
    bool clips = false;
    // This first pass settles the mask, the sorting order and any switched-off canvas before a
    // graphic is listed, because those components may come after the graphic on the same object.
    for (const auto& c : go.components()) {
        if (c->IsPendingDestroy()) continue;
        // A nested canvas switched off hides what it holds (the aim read-out between aims).
        if (!c->enabled()) {
            if (dynamic_cast<Canvas*>(c.get()) && c.get() != &root) return;
            continue;
        }
        if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas != &root && canvas->overrideSorting)
            order = canvas->sortingOrder;
        if (auto* m = dynamic_cast<Mask*>(c.get())) mask = m, clips = true;
        if (dynamic_cast<RectMask2D*>(c.get())) clips = true;
    }
    for (const auto& c : go.components()) {
        // The second pass lists the graphics. A mask set not to show its graphic still clips the
        // children, but hides the graphics on its own object.
        if (c->IsPendingDestroy() || !c->enabled()) continue;
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || (mask && !mask->showMaskGraphic)) continue;
        // DrawCanvas treats whatever is not a Text as a filled rectangle, so other kinds of
        // graphic must be kept out here.
        if (!dynamic_cast<Image*>(g) && !dynamic_cast<RawImage*>(g) && !dynamic_cast<Text*>(g)) continue;
        // The item gets the clip from above: an object's own mask limits its children, not itself.
        items_.push_back({g, order, clip});
    }
    if (clips) {
        if (const auto* rt = go.GetComponent<RectTransform>()) {
            const auto corners = rt->GetWorldCorners();
            // Starts inside out so that the first corner sets all four sides. A rotated mask clips
            // to its bounding box, as the scissor test knows only upright rectangles.
            Clip own{1e9f, 1e9f, -1e9f, -1e9f};
            for (const Vector3& p : corners) {
                Vector2 s;
                // If a corner cannot be projected there is no usable rectangle, so the whole
                // subtree is left out.
                if (!Project(p, s)) return;
                own = {std::min(own.x0, s.x), std::min(own.y0, s.y), std::max(own.x1, s.x), std::max(own.y1, s.y)};
            }
            // Nested masks intersect: a parent spanning x 0 to 540 and a mask spanning 100 to 700
            // leave 100 to 540.
            clip = {std::max(clip.x0, own.x0), std::max(clip.y0, own.y0), std::min(clip.x1, own.x1),
                    std::min(clip.y1, own.y1)};
            // Nothing below can show through an empty clip, so the walk stops here.
            if (clip.x1 <= clip.x0 || clip.y1 <= clip.y0) return;
        }
    }
    for (int i = 0; i < t.childCount(); ++i) Collect(t.GetChild(i), root, clip, order);
}

void UiDrawer::DrawCanvas(Canvas& root, const Camera* camera, int width, int height) {
    // Set before Collect, because Project reads the camera while clip rectangles are worked out.
    camera_ = camera;
    width_ = width;
    height_ = height;
    items_.clear();
    Collect(root.transform(), root, Clip{0, 0, static_cast<float>(width), static_cast<float>(height)},
            root.sortingOrder);
    // The sort must be stable: items of equal order keep their tree order, so children stay on top
    // of their parents.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.order < b.order; });

    BeginScreenOverlay(width, height);
    // Fans wind either way depending on their fill direction, and a mirrored rectangle flips its
    // winding; culling would drop some of them.
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    for (const Item& item : items_) {
        const Color color = item.graphic->displayedColor();
        // An alpha of 0.002 is about half a step of an 8-bit channel, too faint to see.
        if (color.a <= 0.002f) continue;
        Apply(item.clip);
        if (const auto* text = dynamic_cast<const Text*>(item.graphic))
            DrawText(*text, color);
        else
            DrawImage(*item.graphic, dynamic_cast<const Image*>(item.graphic), color);
        // Counts items handed to a draw method, including those that return early, and adds up
        // over canvases since it is not reset here.
        ++drawn_;
    }
    // Switched off again so that later drawing is not cut to the last item's clip.
    glDisable(GL_SCISSOR_TEST);
}

void UiDrawer::Apply(const Clip& c) {
    // Rounds outwards so that partly covered pixels stay: 10.4 to 20.2 becomes 10 to 21, a width
    // of 11. The size is held at zero or more because glScissor rejects negative values.
    const int x0 = static_cast<int>(std::floor(c.x0)), y0 = static_cast<int>(std::floor(c.y0));
    const int x1 = static_cast<int>(std::ceil(c.x1)), y1 = static_cast<int>(std::ceil(c.y1));
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void UiDrawer::DrawImage(const Graphic& g, const Image* image, const Color& color) {
    Vector2 q[4];  // bottom-left, top-left, top-right, bottom-right
    if (!Corners(g, q)) return;
    // Maps (u, v) in the unit square to the screen, u from left to right and v from bottom to top,
    // by blending between the four corners. Fill shapes can thus be computed in the square and
    // still follow a rotated or stretched rectangle.
    auto at = [&](float u, float v) {
        const Vector2 bottom = q[0] + (q[3] - q[0]) * u;
        const Vector2 top = q[1] + (q[2] - q[1]) * u;
        const Vector2 p = bottom + (top - bottom) * v;
        return Vector3{p.x, p.y, 0};
    };
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (image && image->type == Image::Type::Filled) {
        const float f = std::clamp(image->fillAmount(), 0.0f, 1.0f);
        if (f <= 0) return;
        switch (image->fillMethod) {
        // Moves one side of the quad. At a fill of 0.25, origin 1 sets u0 to 0.75 and keeps the
        // right quarter; other origins set u1 to 0.25 and keep the left.
        case Image::FillMethod::Horizontal:
            (image->fillOrigin == 1 ? u0 : u1) = image->fillOrigin == 1 ? 1 - f : f;
            break;
        case Image::FillMethod::Vertical:
            (image->fillOrigin == 1 ? v0 : v1) = image->fillOrigin == 1 ? 1 - f : f;
            break;
        default: {
            // A fan from the centre, an edge's middle or a corner, by the method and origin.
            const int o = std::clamp(image->fillOrigin, 0, 3);
            Vector2 centre{0.5f, 0.5f};
            float start = 0, total = 2 * kPi;
            if (image->fillMethod == Image::FillMethod::Radial360) {
                // Start angles in units of pi, counted anticlockwise from the right: bottom,
                // right, top, left.
                static constexpr float kStart[] = {-0.5f, 0, 0.5f, 1};
                start = kStart[o] * kPi;
            } else if (image->fillMethod == Image::FillMethod::Radial180) {
                // The centre sits in the middle of the bottom, left, top or right edge, and half a
                // turn covers the whole square.
                static constexpr Vector2 kCentre[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
                static constexpr float kStart[] = {1, 0.5f, 0, -0.5f};
                centre = kCentre[o];
                start = kStart[o] * kPi;
                total = kPi;
            } else {
                // The centre sits on a corner, in the order bottom left, top left, top right,
                // bottom right, and a quarter turn covers the square.
                static constexpr Vector2 kCentre[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
                static constexpr float kStart[] = {0.5f, 0, -0.5f, 1};
                centre = kCentre[o];
                start = kStart[o] * kPi;
                total = 0.5f * kPi;
            }
            // Clockwise runs from the start angle downwards; anticlockwise fills from the far end back.
            const float sweep = total * f;
            // With Radial360, origin 0 and a fill of 0.25, the clockwise fan runs from -0.5 pi
            // down to -pi, from the bottom to the left. For the half and quarter fans, the
            // anticlockwise start is the opposite end of the covered range.
            const float from = image->fillClockwise ? start : start - total;
            const float dir = image->fillClockwise ? -1.0f : 1.0f;
            // The step count grows with the angle, about 50 for a full turn, and never falls below
            // two.
            const int steps = std::max(2, static_cast<int>(48 * sweep / (2 * kPi)) + 2);
            const Vector3 c = at(centre.x, centre.y);
            Vector2 prev = SquareExit(centre, from);
            for (int i = 1; i <= steps; ++i) {
                const Vector2 next = SquareExit(centre, from + dir * sweep * static_cast<float>(i) / steps);
                batch_.Triangle(c, at(prev.x, prev.y), at(next.x, next.y), color);
                prev = next;
            }
            // Drawn before returning, while this item's scissor rectangle is still set; the next
            // item sets its own.
            batch_.Flush();
            return;
        }
        }
    }
    batch_.Quad(at(u0, v0), at(u0, v1), at(u1, v1), at(u1, v0), color);
    batch_.Flush();
}

// Each run is a stretch of text in one style. Text is flushed before a tag changes the style, so
// it keeps the style it was written in.
void UiDrawer::ParseRuns(const Text& t) {
    runs_.clear();
    styleStack_.clear();
    Style style{Color::White(), false, false, t.fontSize};
    const std::string& s = t.text();
    std::size_t start = 0, i = 0;
    auto flush = [&](std::size_t end, bool lineBreak) {
        // An empty run is kept when it ends in a line break, because its style gives the blank
        // line its height.
        if (end > start || lineBreak) runs_.push_back({std::string_view(s).substr(start, end - start), style, lineBreak});
    };
    while (i < s.size()) {
        if (s[i] == '\n') {
            flush(i, true);
            start = ++i;
            continue;
        }
        const std::size_t len = t.richText && s[i] == '<' ? RichText::TagLength(s, i) : 0;
        // Zero means no tag starts here, so a lone "<" stays ordinary text, as does any "<" when
        // rich text is off.
        if (len == 0) {
            ++i;
            continue;
        }
        const std::string_view tag = std::string_view(s).substr(i + 1, len - 2);
        const bool lineBreak = tag == "br";
        flush(i, lineBreak);
        if (tag == "b") {
            // Openers save the whole style before changing it, even if their value turns out to be
            // unreadable, so that the closer still has an entry to pop.
            styleStack_.push_back(style);
            style.bold = true;
        } else if (tag.rfind("color=", 0) == 0 || (!tag.empty() && tag.front() == '#')) {
            Color c;
            styleStack_.push_back(style);
            if (ParseColor(tag.front() == '#' ? tag : tag.substr(6), c)) style.color = c, style.hasColor = true;
        } else if (tag.rfind("size=", 0) == 0) {
            styleStack_.push_back(style);
            // strtof needs a terminated string, hence the copy. It yields 0 for text that is not a
            // number, and the size then stays as it was.
            const float v = std::strtof(std::string(tag.substr(5)).c_str(), nullptr);
            if (v > 0) style.size = v;
        } else if (const auto index = InlineSprites::IndexOf(tag)) {
            // The picture's stand-in glyph in the label's style.
            if (const InlineSprite* sprite = InlineSprites::Find(*index); sprite && !sprite->glyph.empty())
                runs_.push_back({sprite->glyph, style, false});
        } else if (tag == "/b" || tag == "/color" || tag == "/size") {
            // Close the latest matching change; unbalanced closers leave the style as it is.
            if (!styleStack_.empty()) {
                style = styleStack_.back();
                styleStack_.pop_back();
            }
        }
        // Tags are skipped whether or not a branch handled them, so unknown ones do not appear as
        // text.
        i += len;
        start = i;
    }
    flush(s.size(), false);
}

// Fills lines greedily, word by word. A piece is the part of one run that lands on one line, with
// its offset from the line's start; a run that wraps gives several pieces, and a line can hold
// pieces of several runs.
void UiDrawer::LayOut(float maxWidth, float scale, bool wrap) {
    pieces_.clear();
    lines_.clear();
    lines_.push_back({0, 0});
    auto pixelSize = [&](const Style& st) { return std::max(1, static_cast<int>(std::lround(st.size * scale))); };
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        const Run& run = runs_[r];
        const int px = pixelSize(run.style);
        Line& first = lines_.back();
        // The tallest run on a line decides its height. Empty runs count as well, which gives
        // blank lines their space.
        first.height = std::max(first.height, static_cast<float>(text_.LineHeight(px, run.style.bold)));
        const std::string_view s = run.text;
        std::size_t pieceStart = 0, pos = 0;
        // A run continues where the previous one ended on the same line.
        float pieceX = lines_.back().width;
        while (pos < s.size()) {
            // A step takes the spaces before a word together with the word, so a break falls in
            // front of the spaces and they can be dropped.
            std::size_t end = pos;
            while (end < s.size() && s[end] == ' ') ++end;
            while (end < s.size() && s[end] != ' ') ++end;
            // Measures the whole piece so far rather than adding up words, which keeps kerning and
            // rounding equal to the rendered text.
            const float w = static_cast<float>(text_.Measure(s.substr(pieceStart, end - pieceStart), px, run.style.bold));
            const bool lineHasContent = pieceX > 0 || pos > pieceStart;
            // Half a pixel of slack absorbs rounding. With a width of 100, a first word of 60 and
            // both words together 110, the first is closed as a piece of 60 and the second starts
            // a new line.
            if (wrap && pieceX + w > maxWidth + 0.5f && lineHasContent) {
                if (pos > pieceStart) {
                    const std::string_view done = s.substr(pieceStart, pos - pieceStart);
                    const float dw = static_cast<float>(text_.Measure(done, px, run.style.bold));
                    pieces_.push_back({done, static_cast<int>(r), static_cast<int>(lines_.size() - 1), pieceX, dw});
                    lines_.back().width = pieceX + dw;
                }
                lines_.push_back({0, static_cast<float>(text_.LineHeight(px, run.style.bold))});
                pieceX = 0;
                while (pos < s.size() && s[pos] == ' ') ++pos;
                // The word is tried again on the new line. That line has no content yet, so a word
                // wider than the rectangle is accepted there and the loop cannot repeat forever.
                pieceStart = pos;
                continue;
            }
            pos = end;
        }
        if (pos > pieceStart) {
            const std::string_view done = s.substr(pieceStart, pos - pieceStart);
            const float dw = static_cast<float>(text_.Measure(done, px, run.style.bold));
            pieces_.push_back({done, static_cast<int>(r), static_cast<int>(lines_.size() - 1), pieceX, dw});
            lines_.back().width = pieceX + dw;
        }
        // A break at the very end also opens a line, which counts towards the height of the block
        // when it is aligned.
        if (run.breakAfter) lines_.push_back({0, static_cast<float>(text_.LineHeight(px, run.style.bold))});
    }
}

void UiDrawer::DrawText(const Text& t, const Color& color) {
    Vector2 q[4];
    if (!Corners(t, q)) return;
    // Text is laid out upright within the bounding box of the four corners, even when the
    // rectangle is rotated.
    const float left = std::min({q[0].x, q[1].x, q[2].x, q[3].x});
    const float right = std::max({q[0].x, q[1].x, q[2].x, q[3].x});
    const float bottom = std::min({q[0].y, q[1].y, q[2].y, q[3].y});
    const float top = std::max({q[0].y, q[1].y, q[2].y, q[3].y});
    const RectTransform* rt = t.rectTransform();
    const float rectWidth = rt ? rt->rect().width : 0;
    const float rectHeight = rt ? rt->rect().height : 0;
    // Canvas units to pixels, from how large the rectangle came out on screen.
    const float scale = rectWidth > 0    ? (right - left) / rectWidth
                        : rectHeight > 0 ? (top - bottom) / rectHeight
                                         : 1.0f;
    if (scale <= 0) return;
    ParseRuns(t);
    LayOut(right - left, scale, t.enableWordWrapping);
    float blockHeight = 0;
    for (const Line& l : lines_) blockHeight += l.height;
    // The alignment values run row by row, three to a row: 4 is the middle row and the middle
    // column.
    const int row = static_cast<int>(t.alignment) / 3, column = static_cast<int>(t.alignment) % 3;
    // For the middle row, a box from 0 to 100 and a block 40 high start at 70, leaving 30 above
    // and below.
    float y = row == 0 ? top : row == 1 ? top - (top - bottom - blockHeight) / 2 : bottom + blockHeight;
    // Starts on a whole pixel; line heights are whole numbers, so the later lines do too, and
    // linear filtering does not blur the glyphs.
    y = std::round(y);

    glEnable(GL_TEXTURE_2D);
    int line = 0;
    float lineTop = y;
    // Pieces come in line order, so the position only ever moves down; lines without pieces are
    // passed over but still take up their height.
    for (const Piece& p : pieces_) {
        while (line < p.line) lineTop -= lines_[static_cast<std::size_t>(line++)].height;
        const Run& run = runs_[static_cast<std::size_t>(p.run)];
        // Must be the same formula as in LayOut, or the measured offsets would not fit the
        // rendered widths.
        const int px = std::max(1, static_cast<int>(std::lround(run.style.size * scale)));
        const TextRenderer::Texture* tex = text_.Render(p.text, px, run.style.bold);
        if (!tex) continue;
        const float lineWidth = lines_[static_cast<std::size_t>(p.line)].width;
        const float x0 = std::round(column == 0   ? left + p.x
                                    : column == 1 ? left + (right - left - lineWidth) / 2 + p.x
                                                  : right - lineWidth + p.x);
        Color c = run.style.hasColor ? run.style.color : color;
        // A colour tag replaces the label's colour but still fades with it: a tag alpha of 0.5 in
        // a label at 0.5 is drawn at 0.25.
        if (run.style.hasColor) c.a *= color.a;
        const float w = static_cast<float>(tex->width), h = static_cast<float>(tex->height);
        glBindTexture(GL_TEXTURE_2D, tex->id);
        batch_.TexturedRect(x0, lineTop, w, h, c);
        // Each piece has its own texture, so it must be drawn before the next one is bound.
        batch_.Flush(true);
    }
    // Images are drawn as plain colours, so texturing must be off again before the next item.
    glDisable(GL_TEXTURE_2D);
}

}  // namespace platform
