#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <variant>

namespace platform {

// One named event parameter. The analytics services take text, 64-bit
// integers, doubles and single-precision floats (kept apart: some reports
// are read as one, some as the other); bools and smaller integers widen to
// int64.
struct AnalyticsParam {
    using Value = std::variant<std::string, std::int64_t, double, float>;

    AnalyticsParam(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    AnalyticsParam(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
    template <std::integral I>
    AnalyticsParam(std::string n, I v) : name(std::move(n)), value(static_cast<std::int64_t>(v)) {}
    AnalyticsParam(std::string n, float v) : name(std::move(n)), value(v) {}
    AnalyticsParam(std::string n, double v) : name(std::move(n)), value(v) {}

    friend bool operator==(const AnalyticsParam&, const AnalyticsParam&) = default;

    std::string name;
    Value value;
};

}  // namespace platform
