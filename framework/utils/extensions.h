#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/log/print.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/physics/physics.h"
#include "platform/physics/query_trigger_interaction.h"
#include "platform/physics/raycast_hit.h"
#include "platform/text/date_time.h"

namespace Content::Scripts {

// The members of an enumeration ordered by value, for the random enum draws.
// Specialise with `static constexpr std::array values{...}`, or derive from
// ContiguousEnumMembers for an enumeration numbered 0 to N - 1.
template <class T>
struct EnumMembers;

template <class T, int N>
struct ContiguousEnumMembers {
    static constexpr std::array<T, N> values = [] {
        std::array<T, N> out{};
        for (int i = 0; i < N; ++i) out[static_cast<std::size_t>(i)] = static_cast<T>(i);
        return out;
    }();
};

// Helpers used across the game on transforms, vectors, lists and arrays.
// Random draws come from the world's generator: an integer draw in [a, b)
// excludes b, a value draw lies in [0, 1] with both ends included. An empty
// list never crashes a pick: indices come back as -1 and items as a default
// value, with an error logged.
class Extensions {
  public:
    // Transform setters: replace one component, keep the other two.
    static void SetXPosition(platform::Transform& t, float x);
    static void SetYPosition(platform::Transform& t, float y);
    static void SetZPosition(platform::Transform& t, float z);
    static void SetXLocalPosition(platform::Transform& t, float x);
    static void SetYLocalPosition(platform::Transform& t, float y);
    static void SetZLocalPosition(platform::Transform& t, float z);
    static void SetXEulerAngles(platform::Transform& t, float x);
    static void SetYEulerAngles(platform::Transform& t, float y);
    static void SetZEulerAngles(platform::Transform& t, float z);
    static void SetXLocalEulerAngles(platform::Transform& t, float x);
    static void SetYLocalEulerAngles(platform::Transform& t, float y);
    static void SetZLocalEulerAngles(platform::Transform& t, float z);
    static void SetXLocalScale(platform::Transform& t, float x);
    static void SetYLocalScale(platform::Transform& t, float y);
    static void SetZLocalScale(platform::Transform& t, float z);

    // Colour alpha of an image, text label or sprite renderer (anything with
    // a colour that has an alpha).
    template <class Graphic>
    static void SetAlpha(Graphic& graphic, float a) {
        if constexpr (requires { graphic.SetColor(graphic.color()); }) {
            auto c = graphic.color();
            c.a = a;
            graphic.SetColor(c);
        } else {
            graphic.color.a = a;
        }
    }
    template <class Graphic>
    [[nodiscard]] static float GetAlpha(const Graphic& graphic) {
        if constexpr (requires { graphic.color().a; }) {
            return graphic.color().a;
        } else {
            return graphic.color.a;
        }
    }

    // Degrees, x first: (0, 1) is 0, (1, 0) is 90. The 3D form ignores z.
    [[nodiscard]] static float ToAngle(const platform::Vector2& v);
    [[nodiscard]] static float ToAngle(const platform::Vector3& v);
    [[nodiscard]] static float ToDistance(const platform::Vector3& a, const platform::Vector3& b);
    [[nodiscard]] static float ToDistance(const platform::Transform& a,
                                          const platform::Transform& b);
    [[nodiscard]] static platform::Vector3 ToGlobalPos(const platform::Transform& t,
                                                       const platform::Vector3& point);
    [[nodiscard]] static platform::Vector3 ToLocalPos(const platform::Transform& t,
                                                      const platform::Vector3& point);
    // A rigid body's velocity in its own space (direction only, no scale).
    template <class Body>
    [[nodiscard]] static platform::Vector3 ToLocalVelocity(const Body& body) {
        if constexpr (requires { body.velocity(); }) {
            return body.transform().InverseTransformDirection(body.velocity());
        } else {
            return body.transform().InverseTransformDirection(body.velocity);
        }
    }
    [[nodiscard]] static float ToDot(const platform::Transform& attacker,
                                     const platform::Vector3& target);
    [[nodiscard]] static float Sq(float t, float n) { return std::pow(t, n); }

    static platform::Vector2 MinusVector2(platform::Vector2& v, const platform::Vector2& d);
    static platform::Vector2 PlusVector2(platform::Vector2& v, const platform::Vector2& d);
    // A zero divisor leaves v (or that component) unchanged.
    static platform::Vector2 DevideVector2(platform::Vector2& v, float k);
    static platform::Vector2 MultiplyVector2(platform::Vector2& v, float k);
    static platform::Vector3 MinusVector3(platform::Vector3& v, const platform::Vector3& d);
    static platform::Vector3 PlusVector3(platform::Vector3& v, const platform::Vector3& d);
    static platform::Vector3 DevideVector3(platform::Vector3& v, float k);
    static platform::Vector3 DevideVector3(platform::Vector3& v, const platform::Vector3& d);
    static platform::Vector3 MultiplyVector3(platform::Vector3& v, float k);

    // Time scale s with the physics step scaled along (s x 0.02 s).
    static void SetTimeScale(float s);
    static void SetNormalTimeScale();

    // Viewport test: in front of the camera and strictly inside the border.
    template <class Camera>
    static bool ObjectIsVisible(const Camera& camera, const platform::Vector3& target,
                                platform::Vector3& screenPoint, float border) {
        screenPoint = camera.WorldToViewportPoint(target);
        return screenPoint.z > 0 && screenPoint.x > border && screenPoint.x < 1 - border &&
               screenPoint.y > border && screenPoint.y < 1 - border;
    }

    // A ray from the camera through the screen point (depth 0), cast against
    // the layers; the hit record, with isHit telling whether there was one.
    template <class Camera>
    static platform::RaycastHit MouseRaycast(const Camera& camera, bool& isHit,
                                             const platform::Vector2& mousePos, float maxDist,
                                             int layerMask,
                                             platform::QueryTriggerInteraction triggers) {
        platform::RaycastHit hit;
        isHit = platform::Physics::Raycast(
            camera.ScreenPointToRay(platform::Vector3(mousePos.x, mousePos.y, 0)), hit, maxDist,
            layerMask, triggers);
        return hit;
    }

    static void Destroy(platform::Object* object);
    // Sets the layer of the object, then of every child, depth first.
    static void ChangeLayer(platform::Transform& t, int layer);
    static void ChangeLayerWithChilds(platform::Transform& t, int layer) { ChangeLayer(t, layer); }
    static void ChangeLayerWithChilds(platform::GameObject& o, int layer) {
        ChangeLayer(o.transform(), layer);
    }

    template <class T>
    [[nodiscard]] static T* Get(const platform::Component& c) {
        return c.gameObject().GetComponent<T>();
    }
    template <class T>
    [[nodiscard]] static T* Get(const platform::GameObject& o) {
        return o.GetComponent<T>();
    }

    [[nodiscard]] static std::vector<std::string> GetScenesNames() { return {}; }
    // True when the year lies beyond next UTC year.
    [[nodiscard]] static bool IsNotUTCYear(const platform::DateTime& d);

    // "ArrowHit" -> "Arrow Hit", "UIButton" -> "UI Button".
    [[nodiscard]] static std::string ToSpaceCapLetters(std::string_view text);

    template <class T>
    static T With(T x, const std::function<void(T&)>& set) {
        set(x);
        return x;
    }
    // `when` is evaluated first, always.
    template <class T>
    static T With(T x, const std::function<void(T&)>& apply, const std::function<bool()>& when) {
        const bool go = when();
        if (apply && go) apply(x);
        return x;
    }
    template <class T>
    static T With(T x, const std::function<void(T&)>& apply, bool when) {
        if (apply && when) apply(x);
        return x;
    }

    // Weighted draw: entry i wins with weight i / total. Zero (or negative)
    // weights are never chosen; -1 for an empty list or no positive weight.
    [[nodiscard]] static int ChooseRandomIndexFromWeights(std::span<const float> weights);
    [[nodiscard]] static int ChooseRandomIndexFromWeights(const std::vector<float>& weights) {
        return ChooseRandomIndexFromWeights(std::span<const float>(weights));
    }
    // Divides every entry by the sum; a list summing to 0 is left as it is.
    static void RecalculateWeights(std::span<float> weights);
    static void RecalculateWeights(std::vector<float>& weights) {
        RecalculateWeights(std::span<float>(weights));
    }

    // Item n, or the last one when n is past the end.
    template <class C>
    [[nodiscard]] static const auto& GetItemNOrLast(const C& items, int n) {
        if (Empty(items)) return EmptyItem<C>("GetItemNOrLast");
        return At(items, std::clamp(n, 0, Count(items) - 1));
    }
    template <class C>
    [[nodiscard]] static const auto& GetItemNOrRandom(const C& items, int n) {
        if (Empty(items)) return EmptyItem<C>("GetItemNOrRandom");
        if (n >= 0 && n < Count(items)) return At(items, n);
        return At(items, Draw(0, Count(items)));
    }
    template <class C>
    [[nodiscard]] static const auto& GetItemNOrZero(const C& items, int n) {
        if (Empty(items)) return EmptyItem<C>("GetItemNOrZero");
        return At(items, n >= 0 && n < Count(items) ? n : 0);
    }
    // An empty list gives 0 (logged), the index callers take as the first.
    template <class C>
    [[nodiscard]] static int GetRandomIndex(const C& items) {
        if (Empty(items)) return EmptyIndex("GetRandomIndex") + 1;
        return Draw(0, Count(items));
    }
    template <class C>
    [[nodiscard]] static const auto& GetRandomItem(const C& items) {
        if (Empty(items)) return EmptyItem<C>("GetRandomItem");
        return At(items, Draw(0, Count(items)));
    }
    // A draw other than n; a hit on n moves to its neighbour (n - 1 for the
    // last index, else n + 1). With a single item that item's index.
    template <class C>
    [[nodiscard]] static int GetRandomIndexExpectN(const C& items, int n) {
        if (Empty(items)) return EmptyIndex("GetRandomIndexExpectN");
        const int count = Count(items);
        if (count == 1) return 0;
        const int r = Draw(0, count);
        if (r != n) return r;
        return n == count - 1 ? n - 1 : n + 1;
    }
    template <class C>
    [[nodiscard]] static const auto& GetRandomItemExpectNIndex(const C& items, int n) {
        if (Empty(items)) return EmptyItem<C>("GetRandomItemExpectNIndex");
        return At(items, GetRandomIndexExpectN(items, n));
    }
    template <class C, class T>
    [[nodiscard]] static const auto& GetRandomItemExpectNItem(const C& items, const T& x) {
        if (Empty(items)) return EmptyItem<C>("GetRandomItemExpectNItem");
        std::vector<int> others;
        for (int i = 0; i < Count(items); ++i)
            if (!(At(items, i) == x)) others.push_back(i);
        if (others.empty()) {
            Print::LogWarning("GetRandomItemExpectNItem<T> -> No Item Available!");
            return At(items, Draw(0, Count(items)));
        }
        return At(items,
                  others[static_cast<std::size_t>(Draw(0, static_cast<int>(others.size())))]);
    }
    // k items by selection sampling, in list order. With k > count every item
    // is taken and the first k - count slots keep a default value.
    template <class C>
    [[nodiscard]] static auto GetRandomItemsWithoutRepeats(const C& items, int k) {
        using T = std::remove_cvref_t<decltype(At(items, 0))>;
        std::vector<T> result(static_cast<std::size_t>(std::max(k, 0)));
        for (int remaining = Count(items); remaining >= 1 && k > 0; --remaining) {
            if (Value() <= static_cast<float>(k) / static_cast<float>(remaining)) {
                result[static_cast<std::size_t>(k - 1)] = At(items, remaining - 1);
                --k;
            }
        }
        return result;
    }
    // Fisher-Yates: every order equally likely.
    template <class C>
    static void Shuffle(C& items) {
        using std::swap;
        for (int i = Count(items) - 1; i > 0; --i) {
            const int j = Draw(0, i + 1);
            if (j != i) swap(MutableAt(items, i), MutableAt(items, j));
        }
    }
    template <class T>
    [[nodiscard]] static T GetRandomEnum() {
        const auto& values = EnumMembers<T>::values;
        return values[static_cast<std::size_t>(Draw(0, static_cast<int>(values.size())))];
    }
    // Any member but the one of lowest value (that one when it is the only member).
    template <class T>
    [[nodiscard]] static T GetRandomEnumExceptFirst() {
        const auto& values = EnumMembers<T>::values;
        if (values.size() < 2) return values[0];
        return values[static_cast<std::size_t>(Draw(1, static_cast<int>(values.size())))];
    }

    // The world's generator.
    [[nodiscard]] static platform::Random& Rng() { return platform::World::Current().random(); }

  private:
    template <class C>
    static int Count(const C& items) {
        return static_cast<int>(std::ranges::size(items));
    }
    template <class C>
    static bool Empty(const C& items) {
        return std::ranges::size(items) == 0;
    }
    template <class C>
    static const auto& At(const C& items, int i) {
        return *(std::ranges::begin(items) + i);
    }
    template <class C>
    static auto& MutableAt(C& items, int i) {
        return *(std::ranges::begin(items) + i);
    }
    template <class C>
    static const auto& EmptyItem(const char* what) {
        using T = std::remove_cvref_t<decltype(*std::ranges::begin(std::declval<const C&>()))>;
        static const T empty{};
        Print::LogError(std::string(what) + " on an empty list");
        return empty;
    }
    static int EmptyIndex(const char* what);
    static int Draw(int minInclusive, int maxExclusive) {
        return Rng().Range(minInclusive, maxExclusive);
    }
    static float Value() { return Rng().Value(); }
};

}  // namespace Content::Scripts
