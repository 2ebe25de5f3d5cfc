#include "demo/screen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/render/camera.h"
#include "platform/render/outline_highlight.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace demo {

namespace {

// The canvas that draws an object: the nearest one above it. A switched-off
// canvas draws nothing below it, whatever the canvases above it do.
platform::Canvas* CanvasOf(const platform::GameObject& object) {
    // Read without gathering the canvases into a list: this runs for every element every frame.
    for (const platform::Transform* t = &object.transform(); t; t = t->parent()) {
        bool any = false;
        for (const auto& component : t->gameObject().components()) {
            auto* c = platform::Component::As<platform::Canvas>(component.get());
            if (!c || c->IsPendingDestroy()) continue;
            if (c->isActiveAndEnabled()) return c;
            any = true;
        }
        if (any) return nullptr;
    }
    return nullptr;
}

int SortingOf(platform::Canvas& canvas) {
    if (canvas.isRootCanvas() || canvas.overrideSorting) return canvas.sortingOrder;
    platform::Canvas* root = canvas.rootCanvas();
    return root ? root->sortingOrder : canvas.sortingOrder;
}

bool Shows(const platform::Graphic& g) {
    return g.isActiveAndEnabled() && g.alpha() > 0.01f;
}

platform::Rect ScreenRect(const platform::RectTransform& rt) {
    const auto corners = rt.GetWorldCorners();
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const auto& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return platform::Rect::MinMaxRect(x0, y0, x1, y1);
}

// The labels of a control: its own and those of its active children.
void AppendLabels(const platform::GameObject& object, std::string& out, int depth) {
    if (auto* text = object.GetComponent<platform::Text>(); text && Shows(*text)) {
        // Without a tag the parsed text is the text itself: no copy needed.
        const std::string& raw = text->text();
        const bool plain = !text->richText || raw.find('<') == std::string::npos;
        const std::string parsed = plain ? std::string() : text->GetParsedText();
        const std::string& shown = plain ? raw : parsed;
        if (!shown.empty()) {
            if (!out.empty()) out += ' ';
            out += shown;
        }
    }
    if (depth == 0) return;
    const platform::Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        const platform::GameObject& child = t.GetChild(i).gameObject();
        if (child.activeInHierarchy() && !child.GetComponent<platform::Selectable>())
            AppendLabels(child, out, depth - 1);
    }
}

// ASCII only, as std::tolower in the C locale the game runs in; inline, as
// every name of every sprite is searched with it every frame.
constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The main camera's projection, its terms taken once per read instead of once
// per sprite; the arithmetic is the camera's own, in its order.
struct Projection {
    platform::Quaternion inverse;
    platform::Vector3 position;
    bool orthographic = false;
    float size = 0;     // half height: orthographic, or per metre of distance
    float aspect = 1;
    float width = 0, height = 0;
    float farPlane = 0;

    explicit Projection(const platform::Camera& camera) {
        const platform::Transform& t = camera.transform();
        inverse = platform::Quaternion::Inverse(t.rotation());
        position = t.position();
        orthographic = camera.orthographic;
        size = orthographic ? camera.orthographicSize : std::tan(camera.fieldOfView * 0.5f * platform::Mathf::Deg2Rad);
        aspect = camera.aspect();
        width = static_cast<float>(camera.pixelWidth());
        height = static_cast<float>(camera.pixelHeight());
        farPlane = camera.farClipPlane;
    }
    [[nodiscard]] platform::Vector3 ToScreen(const platform::Vector3& world) const {
        const platform::Vector3 local = inverse * (world - position);
        const float h = orthographic ? size : (std::abs(local.z) < 1e-6f ? 1e-6f : local.z) * size;
        const platform::Vector3 v = h == 0 ? platform::Vector3{0.5f, 0.5f, local.z}
                                           : platform::Vector3{0.5f + 0.5f * local.x / (h * aspect),
                                                               0.5f + 0.5f * local.y / h, local.z};
        return {v.x * width, v.y * height, v.z};
    }
};

}  // namespace

bool ContainsWord(std::string_view text, std::string_view word) {
    if (word.empty()) return true;
    if (text.size() < word.size()) return false;
    // The player asks a few words of every sprite and element each frame it looks: the word's first
    // letter is lowered once and most places fail on it.
    const char first = Lower(word[0]);
    const std::string_view rest = word.substr(1);
    const std::size_t last = text.size() - word.size();
    for (std::size_t i = 0; i <= last; ++i) {
        if (Lower(text[i]) != first) continue;
        std::size_t k = 0;
        while (k < rest.size() && Lower(text[i + 1 + k]) == Lower(rest[k])) ++k;
        if (k == rest.size()) return true;
    }
    return false;
}

bool ReadNumber(std::string_view text, long& out) {
    std::size_t i = 0;
    while (i < text.size() && !std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    if (i == text.size()) return false;
    double value = 0;
    while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == ',')) {
        if (text[i] != ',') value = value * 10 + (text[i] - '0');
        ++i;
    }
    // The compact counters ("1.2K", "3.4M") show a fraction and a suffix.
    if (i + 1 < text.size() && text[i] == '.' && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
        double scale = 0.1;
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            value += (text[i] - '0') * scale;
            scale /= 10;
            ++i;
        }
    }
    if (i < text.size()) {
        const char s = Lower(text[i]);
        if (s == 'k') value *= 1e3;
        else if (s == 'm') value *= 1e6;
        else if (s == 'b') value *= 1e9;
    }
    out = static_cast<long>(std::llround(value));
    return true;
}

const ScreenElement* Screen::Find(std::string_view word, bool interactableOnly) const {
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (interactableOnly && !it->interactable) continue;
        if (ContainsWord(it->name, word) || ContainsWord(it->text, word)) return &*it;
    }
    return nullptr;
}

const ScreenElement* Screen::FindNamed(std::string_view name) const {
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

const ScreenElement* Screen::ControlAt(platform::Vector2 p) const {
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->interactable && it->Contains(p)) return &*it;
    return nullptr;
}

bool Screen::IsOverUI(platform::Vector2 p) const {
    for (const auto& e : elements)
        if (e.Contains(p) && e.rect.width < static_cast<float>(width) * 0.9f) return true;
    return false;
}

std::string Screen::Describe() const {
    std::string out;
    char line[160];
    std::snprintf(line, sizeof line, "screen %dx%d at frame %d, %.2f s\n", width, height, frame,
                  static_cast<double>(time));
    out += line;
    for (const auto& e : elements) {
        std::snprintf(line, sizeof line, "  ui %s%s [%.0f,%.0f %.0fx%.0f]", e.interactable ? "* " : "",
                      e.name.c_str(), static_cast<double>(e.rect.x), static_cast<double>(e.rect.y),
                      static_cast<double>(e.rect.width), static_cast<double>(e.rect.height));
        out += line;
        if (!e.text.empty()) out += " \"" + e.text + "\"";
        out += '\n';
    }
    for (const auto& s : sprites) {
        std::snprintf(line, sizeof line, "  world %s/%s (%.0f,%.0f)\n", s.root.c_str(), s.name.c_str(),
                      static_cast<double>(s.position.x), static_cast<double>(s.position.y));
        out += line;
    }
    return out;
}

namespace {

// What a read looks at: the active objects that may show something, in hierarchy order, with the parts
// of them it asks about. Which objects are active, their order and their components change far less
// often than the screen is read, so the list is kept while the world's structure stamp holds.
struct Visited {
    platform::GameObject* object = nullptr;
    platform::RectTransform* rect = nullptr;  // a UI element; the parts below are then its own
    platform::Selectable* control = nullptr;
    platform::Graphic* graphic = nullptr;
    platform::Renderer* renderer = nullptr;  // a world object (no rect)
    platform::Camera* camera = nullptr;
};

const std::vector<Visited>& VisitsOf(platform::World& world, bool fresh) {
    static thread_local std::vector<Visited> visits;
    static thread_local std::uint64_t stamp = 0;
    if (!fresh && stamp == world.structureStamp()) return visits;
    visits.clear();
    world.ForEachObject(
        [&](platform::GameObject& object) {
            Visited v;
            v.object = &object;
            v.camera = object.GetComponent<platform::Camera>();
            if ((v.rect = object.GetComponent<platform::RectTransform>())) {
                v.control = object.GetComponent<platform::Selectable>();
                v.graphic = object.GetComponent<platform::Graphic>();
            } else {
                v.renderer = object.GetComponent<platform::Renderer>();
            }
            if (v.rect || v.renderer || v.camera) visits.push_back(v);
        },
        false);
    stamp = world.structureStamp();
    return visits;
}

void Read(platform::World& world, Screen& out, bool fresh) {
    out.width = world.input().screenWidth();
    out.height = world.input().screenHeight();
    out.frame = world.time().frameCount;
    out.time = world.time().time;
    const platform::Scene* active = world.scenes().GetActiveScene();
    out.scene = active ? active->name() : std::string();
    std::size_t elementCount = 0, spriteCount = 0;
    // Sorting orders beside the elements, to put canvases in drawing order.
    static thread_local std::vector<std::pair<int, std::size_t>> order;
    order.clear();
    // The main camera is looked for in the same walk (the first active object
    // tagged for it whose camera is on, as Camera::main finds it), so the
    // renderers wait in a list until the walk is done.
    const bool ownWorld = platform::World::TryCurrent() == &world;
    platform::Camera* camera = ownWorld ? nullptr : platform::Camera::main();
    static thread_local std::vector<std::pair<platform::GameObject*, platform::Renderer*>> drawn;
    drawn.clear();
    static thread_local std::vector<std::pair<std::size_t, const platform::RectTransform*>> inWorld;
    inWorld.clear();

    const std::vector<Visited>& visits = VisitsOf(world, fresh);
    for (const Visited& v : visits) {
        platform::GameObject& object = *v.object;
        if (ownWorld && !camera && v.camera && v.camera->enabled() && object.tag == "MainCamera") camera = v.camera;
        if (v.rect) {
            platform::RectTransform* rt = v.rect;
            platform::Canvas* canvas = CanvasOf(object);
            if (!canvas || platform::CanvasGroup::EffectiveAlpha(object) <= 0.01f) continue;
            auto* control = v.control;
            auto* graphic = v.graphic;
            const bool isControl = control && control->enabled();
            if (!isControl && !(graphic && Shows(*graphic))) continue;
            if (elementCount == out.elements.size()) out.elements.emplace_back();
            ScreenElement& e = out.elements[elementCount];
            e.name = object.name;
            const platform::Transform* up = object.transform().parent();
            e.parent = up ? up->gameObject().name : std::string();
            e.text.clear();
            AppendLabels(object, e.text, isControl ? 3 : 0);
            // A world-space canvas (a figure's badge) is placed once the camera is known.
            const platform::Canvas* root = canvas->isRootCanvas() ? canvas : canvas->rootCanvas();
            if (root->renderMode == platform::Canvas::RenderMode::WorldSpace)
                inWorld.emplace_back(elementCount, rt);
            else
                e.rect = ScreenRect(*rt);
            e.interactable = isControl && control->IsInteractable();
            order.emplace_back(SortingOf(*canvas), elementCount);
            ++elementCount;
            continue;
        }
        if (v.renderer && v.renderer->isVisible()) drawn.emplace_back(&object, v.renderer);
    }

    std::optional<Projection> projection;
    if (camera) projection.emplace(*camera);
    for (const auto& [where, renderer] : drawn) {
        if (!camera) break;
        platform::GameObject& object = *where;
        const platform::Vector3 p = projection->ToScreen(object.transform().position());
        if (p.z <= 0 || p.z > projection->farPlane || p.x < 0 || p.y < 0 || p.x > static_cast<float>(out.width) ||
            p.y > static_cast<float>(out.height))
            continue;
        if (spriteCount == out.sprites.size()) out.sprites.emplace_back();
        ScreenSprite& s = out.sprites[spriteCount++];
        s.name = object.name;
        const platform::Transform* parent = object.transform().parent();
        s.parent = parent ? parent->gameObject().name : std::string();
        const platform::Transform* top = &object.transform();
        while (top->parent()) top = top->parent();
        s.root = top->gameObject().name;
        s.position = {p.x, p.y};
        s.depth = p.z;
        const platform::Vector3 m =
            projection->ToScreen(object.transform().TransformPoint(renderer->localBounds.center));
        s.middle = {m.x, m.y};
        static const std::string kColor = "_Color";
        s.color = renderer->EffectiveColor(kColor);
        const auto* outline = object.GetComponent<platform::OutlineHighlight>();
        s.outlined = outline && outline->enabled();
        s.outlineColor = outline ? outline->outlineColor : platform::Color{0, 0, 0, 1};
    }

    // What a world-space canvas shows lies where the camera sees it; behind
    // the camera or off the screen it is not on the screen at all.
    bool dropped = false;
    for (const auto& [index, rt] : inWorld) {
        platform::Vector2 q[4];
        bool seen = camera && platform::RectTransformUtility::ScreenCorners(*rt, camera, q);
        if (seen) {
            float x0 = q[0].x, x1 = x0, y0 = q[0].y, y1 = y0;
            for (const auto& c : q) {
                x0 = std::min(x0, c.x);
                x1 = std::max(x1, c.x);
                y0 = std::min(y0, c.y);
                y1 = std::max(y1, c.y);
            }
            seen = x1 > 0 && y1 > 0 && x0 < static_cast<float>(out.width) && y0 < static_cast<float>(out.height);
            out.elements[index].rect = platform::Rect::MinMaxRect(x0, y0, x1, y1);
        }
        if (!seen) {
            std::erase_if(order, [i = index](const auto& o) { return o.second == i; });
            dropped = true;
        }
    }

    out.elements.resize(elementCount);
    out.sprites.resize(spriteCount);
    // Higher sorting orders draw on top; inside one order the hierarchy decides.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    bool sorted = !dropped;
    for (std::size_t i = 0; i < order.size(); ++i) sorted = sorted && order[i].second == i;
    if (!sorted) {
        std::vector<ScreenElement> drawn;
        drawn.reserve(order.size());
        for (const auto& [sorting, index] : order) drawn.push_back(std::move(out.elements[index]));
        out.elements = std::move(drawn);
    }
}

}  // namespace

void ReadScreen(platform::World& world, Screen& out) { Read(world, out, false); }

void ReadScreenByWalk(platform::World& world, Screen& out) { Read(world, out, true); }

}  // namespace demo
