#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <variant>

namespace platform {

// One named event parameter. The analytics services take text, 64-bit
// integers, doubles, single-precision floats (kept apart: some reports are
// read as one, some as the other) and booleans; smaller integers widen to
// int64.
struct AnalyticsParam {
    using Value = std::variant<std::string, std::int64_t, double, float, bool>;

    AnalyticsParam(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    AnalyticsParam(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    AnalyticsParam(std::string n, I v) : name(std::move(n)), value(static_cast<std::int64_t>(v)) {}
    // Only a real bool: a pointer or a number must not turn into one.
    template <std::same_as<bool> B>
    AnalyticsParam(std::string n, B v) : name(std::move(n)), value(v) {}
    AnalyticsParam(std::string n, float v) : name(std::move(n)), value(v) {}
    AnalyticsParam(std::string n, double v) : name(std::move(n)), value(v) {}

    friend bool operator==(const AnalyticsParam&, const AnalyticsParam&) = default;

    std::string name;
    Value value;
};

}  // namespace platform
