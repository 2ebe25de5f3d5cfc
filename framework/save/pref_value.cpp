/*
 * Reads a PrefValue back as one type or as text. The typed reads never convert: an integer 5 read
 * with AsFloat gives 0, while ToText gives "5".
 */
#include "framework/save/pref_value.h"

#include <charconv>
#include <cmath>

std::string PrefValue::AsString() const {
    const auto* s = std::get_if<std::string>(&value_);
    return s ? *s : std::string();
}

std::int32_t PrefValue::AsInt() const noexcept {
    const auto* v = std::get_if<std::int32_t>(&value_);
    return v ? *v : 0;
}

float PrefValue::AsFloat() const noexcept {
    const auto* v = std::get_if<float>(&value_);
    return v ? *v : 0.0f;
}

bool PrefValue::AsBool() const noexcept {
    const auto* v = std::get_if<bool>(&value_);
    return v ? *v : false;
}

std::string PrefValue::ToText() const {
    // One overload per alternative of Storage, so a new alternative does not compile until it has
    // a text form here.
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(std::int32_t v) const { return std::to_string(v); }
        std::string operator()(float v) const { return FloatToText(v); }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
    };
    return std::visit(Visitor{}, value_);
}

std::string FloatToText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The shortest form of a float, such as "-1.1754944e-38", fits well within 32 characters.
    // to_chars writes no terminator, so the end comes from res.ptr.
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}
