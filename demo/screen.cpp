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

// Reuses the buffers: a read names every sprite.
void Named(std::string_view text, std::string& name, std::string& lowered) {
    name.assign(text);
    lowered.resize(text.size());
    std::transform(text.begin(), text.end(), lowered.begin(), Lower);
}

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

void ScreenSprite::Name(std::string_view object, std::string_view parentName, std::string_view rootName) {
    Named(object, name, lowerName);
    Named(parentName, parent, lowerParent);
    Named(rootName, root, lowerRoot);
}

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

bool Screen::Shows(const ScreenElement& e) const {
    return e.rect.width > 0 && e.rect.height > 0 && e.rect.yMax() > 0 && e.rect.yMin() < static_cast<float>(height) &&
           e.rect.xMax() > 0 && e.rect.xMin() < static_cast<float>(width);
}

const ScreenElement* Screen::TopControl(std::string_view name, bool prefix) const {
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const bool named = prefix ? it->name.rfind(name, 0) == 0 : it->name == name;
        if (it->interactable && named && Shows(*it) && ControlAt(it->center()) == &*it) return &*it;
    }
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
// often than the screen is read, so the list is kept while the world's structure stamp holds; so are the
// canvases and groups above each element, which a read would otherwise find by scanning the components
// of every ancestor of every element.
template <class T>
struct Above {
    T* part = nullptr;
    int level = 0;  // 0 on the element itself, 1 on its parent, ...
};

struct Visited {
    platform::GameObject* object = nullptr;
    platform::RectTransform* rect = nullptr;  // a UI element; the parts below are then its own
    platform::Selectable* control = nullptr;
    platform::Graphic* graphic = nullptr;
    platform::Renderer* renderer = nullptr;  // a world object (no rect)
    platform::Camera* camera = nullptr;
    platform::OutlineHighlight* outline = nullptr;
    const platform::GameObject* top = nullptr;  // the topmost object above a world object
    std::uint32_t canvasBegin = 0, canvasEnd = 0;  // into Kept::canvases, nearest first
    std::uint32_t groupBegin = 0, groupEnd = 0;    // into Kept::groups, nearest first
};

struct Kept {
    std::vector<Visited> visits;
    std::vector<Above<platform::Canvas>> canvases;
    std::vector<Above<platform::CanvasGroup>> groups;
    std::uint64_t stamp = 0;
};

void GatherAbove(Visited& v, Kept& kept) {
    v.canvasBegin = static_cast<std::uint32_t>(kept.canvases.size());
    v.groupBegin = static_cast<std::uint32_t>(kept.groups.size());
    int level = 0;
    for (const platform::Transform* t = &v.object->transform(); t; t = t->parent(), ++level)
        for (const auto& component : t->gameObject().components()) {
            if (auto* c = platform::Component::As<platform::Canvas>(component.get())) kept.canvases.push_back({c, level});
            if (auto* g = platform::Component::As<platform::CanvasGroup>(component.get())) kept.groups.push_back({g, level});
        }
    v.canvasEnd = static_cast<std::uint32_t>(kept.canvases.size());
    v.groupEnd = static_cast<std::uint32_t>(kept.groups.size());
}

const Kept& KeptOf(platform::World& world, bool fresh) {
    static thread_local Kept kept;
    if (!fresh && kept.stamp == world.structureStamp()) return kept;
    kept.visits.clear();
    kept.canvases.clear();
    kept.groups.clear();
    world.ForEachObject(
        [&](platform::GameObject& object) {
            Visited v;
            v.object = &object;
            // One pass over the components, each part the first of its kind as GetComponent finds it.
            platform::Renderer* renderer = nullptr;
            for (const auto& owned : object.components()) {
                platform::Component* c = owned.get();
                if (c->IsPendingDestroy()) continue;
                if (!v.camera) v.camera = platform::Component::As<platform::Camera>(c);
                if (!v.rect) v.rect = platform::Component::As<platform::RectTransform>(c);
                if (!v.control) v.control = platform::Component::As<platform::Selectable>(c);
                if (!v.graphic) v.graphic = platform::Component::As<platform::Graphic>(c);
                if (!renderer) renderer = platform::Component::As<platform::Renderer>(c);
                if (!v.outline) v.outline = platform::Component::As<platform::OutlineHighlight>(c);
            }
            if (v.rect) {
                v.outline = nullptr;
                GatherAbove(v, kept);
            } else if ((v.renderer = renderer)) {
                v.control = nullptr;
                v.graphic = nullptr;
                const platform::Transform* top = &object.transform();
                while (top->parent()) top = top->parent();
                v.top = &top->gameObject();
            } else {
                v.control = nullptr;
                v.graphic = nullptr;
                v.outline = nullptr;
            }
            if (v.rect || v.renderer || v.camera) kept.visits.push_back(v);
        },
        false);
    kept.stamp = world.structureStamp();
    return kept;
}

// The canvas that draws an element: the nearest one above it. A switched-off canvas draws nothing below
// it, whatever the canvases above it do. `root` is the topmost canvas it sits in (itself at a root).
platform::Canvas* CanvasOf(const Kept& kept, const Visited& v, platform::Canvas*& root) {
    root = nullptr;
    int switchedOff = -1;  // the level of a canvas that is there but off
    std::uint32_t found = v.canvasEnd;
    for (std::uint32_t i = v.canvasBegin; i < v.canvasEnd; ++i) {
        const auto& [c, level] = kept.canvases[i];
        if (switchedOff >= 0 && level != switchedOff) return nullptr;
        if (c->IsPendingDestroy()) continue;
        if (c->isActiveAndEnabled()) {
            found = i;
            break;
        }
        switchedOff = level;
    }
    if (found == v.canvasEnd) return nullptr;
    // The root as parentCanvas walks there: the first canvas on, of the highest level above that has one on.
    const auto& [canvas, level] = kept.canvases[found];
    root = canvas;
    int rootLevel = level;
    for (std::uint32_t i = found + 1; i < v.canvasEnd; ++i) {
        const auto& [c, l] = kept.canvases[i];
        if (l > rootLevel && !c->IsPendingDestroy() && c->isActiveAndEnabled()) {
            root = c;
            rootLevel = l;
        }
    }
    return canvas;
}

// The product of the alphas of the groups over an element, in CanvasGroup::EffectiveAlpha's order.
float AlphaOf(const Kept& kept, const Visited& v) {
    float a = 1.0f;
    int stopAfter = -1;
    for (std::uint32_t i = v.groupBegin; i < v.groupEnd; ++i) {
        const auto& [g, level] = kept.groups[i];
        if (stopAfter >= 0 && level != stopAfter) break;
        if (g->IsPendingDestroy() || !g->enabled()) continue;
        a *= g->alpha;
        if (g->ignoreParentGroups) stopAfter = level;
    }
    return a;
}

// The same three answers from the platform's own walks up the hierarchy: what the kept ones must equal.
platform::Canvas* CanvasByWalk(const platform::GameObject& object, platform::Canvas*& root) {
    root = nullptr;
    for (const platform::Transform* t = &object.transform(); t; t = t->parent()) {
        bool any = false;
        for (const auto& component : t->gameObject().components()) {
            auto* c = platform::Component::As<platform::Canvas>(component.get());
            if (!c || c->IsPendingDestroy()) continue;
            if (c->isActiveAndEnabled()) {
                root = c->isRootCanvas() ? c : c->rootCanvas();
                return c;
            }
            any = true;
        }
        if (any) return nullptr;
    }
    return nullptr;
}

int SortingOf(const platform::Canvas& canvas, const platform::Canvas& root) {
    return &canvas == &root || canvas.overrideSorting ? canvas.sortingOrder : root.sortingOrder;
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
    static thread_local std::vector<const Visited*> drawn;
    drawn.clear();
    static thread_local std::vector<std::pair<std::size_t, const platform::RectTransform*>> inWorld;
    inWorld.clear();

    const Kept& kept = KeptOf(world, fresh);
    for (const Visited& v : kept.visits) {
        platform::GameObject& object = *v.object;
        if (ownWorld && !camera && v.camera && v.camera->enabled() && object.tag == "MainCamera") camera = v.camera;
        if (v.rect) {
            platform::RectTransform* rt = v.rect;
            platform::Canvas* root = nullptr;
            platform::Canvas* canvas = fresh ? CanvasByWalk(object, root) : CanvasOf(kept, v, root);
            if (!canvas || (fresh ? platform::CanvasGroup::EffectiveAlpha(object) : AlphaOf(kept, v)) <= 0.01f) continue;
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
            if (root->renderMode == platform::Canvas::RenderMode::WorldSpace)
                inWorld.emplace_back(elementCount, rt);
            else
                e.rect = ScreenRect(*rt);
            e.interactable = isControl && control->IsInteractable();
            order.emplace_back(SortingOf(*canvas, *root), elementCount);
            ++elementCount;
            continue;
        }
        if (v.renderer && v.renderer->isVisible()) drawn.push_back(&v);
    }

    std::optional<Projection> projection;
    if (camera) projection.emplace(*camera);
    for (const Visited* v : drawn) {
        if (!camera) break;
        platform::GameObject& object = *v->object;
        const platform::Renderer* renderer = v->renderer;
        const platform::Vector3 p = projection->ToScreen(object.transform().position());
        if (p.z <= 0 || p.z > projection->farPlane || p.x < 0 || p.y < 0 || p.x > static_cast<float>(out.width) ||
            p.y > static_cast<float>(out.height))
            continue;
        if (spriteCount == out.sprites.size()) out.sprites.emplace_back();
        ScreenSprite& s = out.sprites[spriteCount++];
        const platform::Transform* parent = object.transform().parent();
        s.Name(object.name, parent ? std::string_view(parent->gameObject().name) : std::string_view(), v->top->name);
        s.position = {p.x, p.y};
        s.depth = p.z;
        const platform::Vector3 m =
            projection->ToScreen(object.transform().TransformPoint(renderer->localBounds.center));
        s.middle = {m.x, m.y};
        static const std::string kColor = "_Color";
        s.color = renderer->EffectiveColor(kColor);
        const auto* outline = v->outline;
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
