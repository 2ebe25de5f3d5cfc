#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Template::Scriptable {
class GameDataObject;
}

// The game's log gate: every subsystem writes diagnostics through it, and a
// message reaches the engine log only when the root asset's log options
// enable logging and the message's kind. Without a gate nothing is written.
class Print : public platform::Component {
  public:
    // Creation runs before every other component's, so the gate is up before
    // anything else starts logging.
    static constexpr int kExecutionOrder = -10000;

    // Engine log kinds, in the order the log options number them.
    enum class LogKind : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

    static inline platform::Ref<Print> Instance;

    // Authored: the root asset whose log options decide what passes. Not owned.
    const Template::Scriptable::GameDataObject* gameDataObject = nullptr;

    void Awake() override;
    void OnDestroy() override;

    template <class T>
    static void Log(const T& message) {
        if (Instance) Write(LogKind::Log, ToText(message));
    }
    template <class T>
    static void LogWarning(const T& message) {
        if (Instance) Write(LogKind::Warning, ToText(message));
    }
    template <class T>
    static void LogError(const T& message) {
        if (Instance) Write(LogKind::Error, ToText(message));
    }

    // Whether a message of this kind would pass now.
    [[nodiscard]] static bool IsOpen(LogKind kind) noexcept;

    // Text form of a logged object.
    template <class T>
    [[nodiscard]] static std::string ToText(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<T>) {
            char buffer[64];
            const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
            return std::string(buffer, r.ptr);
        } else if constexpr (std::is_enum_v<T>) {
            return ToText(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (requires {
                                 value.has_value();
                                 *value;
                             }) {
            return value.has_value() ? ToText(*value) : std::string("Null");
        } else {
            return value.ToString();
        }
    }

  private:
    static void Write(LogKind kind, std::string_view message) noexcept;
};
