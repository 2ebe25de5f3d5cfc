#pragma once

#include <array>
#include <string>

namespace platform {

// The formatting conventions of one locale, enough for numbers and dates.
class Culture {
public:
    std::string name = "en-US";
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string negativeSign = "-";
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    std::string shortDatePattern = "M/d/yyyy";
    std::string longDatePattern = "dddd, MMMM d, yyyy";
    std::string shortTimePattern = "h:mm tt";
    std::string longTimePattern = "h:mm:ss tt";
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";
    std::array<std::string, 12> monthNames{"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
    std::array<std::string, 12> abbreviatedMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 7> dayNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    std::array<std::string, 7> abbreviatedDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

    [[nodiscard]] static const Culture& EnUS();
    // Comma decimals, dot groups, 24-hour day-first dates.
    [[nodiscard]] static const Culture& DeDE();
    [[nodiscard]] static const Culture& Invariant();
    // By name ("en-US", "de-DE", "" for invariant); unknown names give en-US.
    [[nodiscard]] static const Culture& Get(const std::string& name);
};

}  // namespace platform
