#pragma once

#include <cstdint>
#include <string>

// One key of the remote configuration with the type its value is read as.
class RemoteConfigParameter {
public:
    enum class ParamType : std::int32_t { String = 0, Long = 1, Double = 2, Bool = 3 };

    RemoteConfigParameter(std::string name, ParamType type) : _paramName(std::move(name)), _paramType(type) {}

    [[nodiscard]] const std::string& ParamName() const noexcept { return _paramName; }
    [[nodiscard]] ParamType Type() const noexcept { return _paramType; }

private:
    std::string _paramName;
    ParamType _paramType;
};
