#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// Objects keep their members in insertion order, so a record writes its
// members in the order its Visit lists them.
using Json = nlohmann::ordered_json;

struct JsonStatus {
    bool ok = true;
    std::string message;

    [[nodiscard]] static JsonStatus Ok() { return {}; }
    [[nodiscard]] static JsonStatus Error(std::string m) { return {false, std::move(m)}; }
    explicit operator bool() const noexcept { return ok; }
};

// Arrays and objects nested deeper than this are refused before any value is
// built: copying, printing or destroying such a value recurses once per level
// and would overflow the stack. No record the game writes or reads comes near.
inline constexpr int kMaxJsonDepth = 256;

// The one entry for JSON text from outside (files, assets, settings): parses
// any JSON text; nullopt (and the reason in *error) when it is not JSON or is
// nested deeper than kMaxJsonDepth.
[[nodiscard]] std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);
// True when no array or object in the text is nested deeper than `limit`
// (the text need not be valid JSON).
[[nodiscard]] bool JsonDepthWithin(std::string_view text, int limit) noexcept;
// Compact text; invalid UTF-8 in strings is replaced instead of throwing.
[[nodiscard]] std::string DumpJson(const Json& json, int indent = -1);

// The double whose shortest text is the float's shortest text, so a float
// written as JSON reads "0.1", not "0.10000000149011612", and still reads back
// as the same float.
[[nodiscard]] double FloatToJsonDouble(float value) noexcept;

// A record is any type with
//     template <class V> void Visit(V& v) { v("level", level); v("nation", nation); }
// Supported members: bool, integers, enums (as their number), float, double,
// std::string, Json, std::optional, std::vector, std::map<std::string, T> and
// nested records.
namespace json_detail {

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsMap : std::false_type {};
template <class T, class C, class A> struct IsMap<std::map<std::string, T, C, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

struct Writer;
struct Reader;

template <class T>
concept Visitable = requires(T& t, Writer& w) { t.Visit(w); };

template <class T> Json Encode(const T& value);
template <class T> bool Decode(const Json& j, T& out);

struct Writer {
    Json& target;
    template <class M>
    void operator()(std::string_view name, M& member) {
        target[std::string(name)] = Encode(member);
    }
};

struct Reader {
    const Json& source;
    template <class M>
    void operator()(std::string_view name, M& member) {
        const auto it = source.find(std::string(name));
        if (it != source.end()) (void)Decode(*it, member);
    }
};

template <class I>
bool ReadInteger(const Json& j, I& out) {
    if (j.is_number_unsigned()) {
        const uint64_t v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<I>::max())) return false;
        out = static_cast<I>(v);
        return true;
    }
    if (j.is_number_integer()) {
        const int64_t v = j.get<int64_t>();
        if constexpr (std::is_unsigned_v<I>) {
            if (v < 0 || static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<I>::max())) return false;
        } else {
            if (v < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
                v > static_cast<int64_t>(std::numeric_limits<I>::max()))
                return false;
        }
        out = static_cast<I>(v);
        return true;
    }
    if (j.is_number_float()) {
        // Whole numbers written as reals by another writer still read. The
        // range is checked before converting: out of range is undefined.
        // 2^63 and 2^64 are exact doubles; the bounds exclude them.
        const double d = j.get<double>();
        if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) return false;
        const auto whole = static_cast<int64_t>(d);
        if (d != static_cast<double>(whole)) return false;
        if constexpr (std::is_unsigned_v<I>) {
            if (whole < 0 || static_cast<uint64_t>(whole) > static_cast<uint64_t>(std::numeric_limits<I>::max()))
                return false;
        } else {
            if (whole < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
                whole > static_cast<int64_t>(std::numeric_limits<I>::max()))
                return false;
        }
        out = static_cast<I>(whole);
        return true;
    }
    return false;
}

template <class T>
Json Encode(const T& value) {
    if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        return Json(FloatToJsonDouble(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (IsOptional<T>::value) {
        return value ? Encode(*value) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Json a = Json::array();
        for (const auto& e : value) a.push_back(Encode(e));
        return a;
    } else if constexpr (IsMap<T>::value) {
        Json o = Json::object();
        for (const auto& [k, v] : value) o[k] = Encode(v);
        return o;
    } else if constexpr (Visitable<T>) {
        Json o = Json::object();
        Writer w{o};
        // Visit is written once for reading and writing; the writer only reads.
        const_cast<T&>(value).Visit(w);
        return o;
    } else {
        static_assert(sizeof(T) == 0, "type cannot be written as JSON");
    }
}

// A value of the wrong type leaves `out` as it was and returns false.
template <class T>
bool Decode(const Json& j, T& out) {
    if constexpr (std::is_same_v<T, Json>) {
        out = j;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean()) out = j.get<bool>();
        else if (j.is_number_integer() || j.is_number_unsigned()) out = j.get<int64_t>() != 0;
        else return false;
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(j, raw)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        T v{};
        if (!ReadInteger(j, v)) return false;
        out = v;
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return false;
        const double d = j.get<double>();
        if constexpr (std::is_same_v<T, float>) {
            // Beyond the float range the conversion is undefined; the bound is
            // halfway past the largest float, where rounding reaches infinity.
            constexpr double kBound = 0x1.ffffffp127;
            if (!(d > -kBound && d < kBound)) return false;
        }
        out = static_cast<T>(d);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type v{};
        if (!Decode(j, v)) return false;
        out = std::move(v);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return false;
        T list;
        list.reserve(j.size());
        for (const auto& e : j) {
            // A bad element becomes a default one so indices stay aligned.
            typename T::value_type v{};
            (void)Decode(e, v);
            list.push_back(std::move(v));
        }
        out = std::move(list);
        return true;
    } else if constexpr (IsMap<T>::value) {
        if (!j.is_object()) return false;
        T map;
        for (const auto& [k, e] : j.items()) {
            typename T::mapped_type v{};
            (void)Decode(e, v);
            map[k] = std::move(v);
        }
        out = std::move(map);
        return true;
    } else if constexpr (Visitable<T>) {
        if (!j.is_object()) return false;
        Reader r{j};
        out.Visit(r);
        return true;
    } else {
        static_assert(sizeof(T) == 0, "type cannot be read from JSON");
    }
}

}  // namespace json_detail

template <class T>
concept JsonRecord = json_detail::Visitable<T>;

template <class T>
[[nodiscard]] Json ToJsonValue(const T& value) {
    return json_detail::Encode(value);
}

// Compact text with members in Visit order.
template <class T>
[[nodiscard]] std::string ToJson(const T& value, int indent = -1) {
    return DumpJson(ToJsonValue(value), indent);
}

// Lenient: a missing member keeps the value `out` had, an unknown one is
// ignored, one of the wrong type keeps its value too. False when `json` as a
// whole has the wrong type for T.
template <class T>
bool FromJsonValue(const Json& json, T& out) {
    return json_detail::Decode(json, out);
}

// One member of an object, for readers that check field by field: true when
// `object` is not an object or lacks the member (out unchanged) or when it was
// read; false, with `out` unchanged, when it has the wrong type or is out of
// range for T.
template <class T>
bool ReadMember(const Json& object, std::string_view name, T& out) {
    if (!object.is_object()) return true;
    const auto it = object.find(std::string(name));
    if (it == object.end()) return true;
    T v = out;
    if (!json_detail::Decode(*it, v)) return false;
    out = std::move(v);
    return true;
}

// Text that is not JSON, or not an object for a record, gives an error status
// and leaves `out` unchanged. Never throws.
template <class T>
[[nodiscard]] JsonStatus FromJson(std::string_view text, T& out) {
    std::string error;
    const auto json = ParseJson(text, &error);
    if (!json) return JsonStatus::Error(error);
    if constexpr (json_detail::Visitable<T>) {
        if (!json->is_object()) return JsonStatus::Error("expected a JSON object");
    }
    (void)json_detail::Decode(*json, out);
    return JsonStatus::Ok();
}

}  // namespace platform
