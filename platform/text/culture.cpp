/*
 * Builds the locale tables once, on first use, and hands out references that stay valid for the
 * rest of the program. Each table starts from the member defaults, which are en-US, and replaces
 * only what differs.
 */
#include "platform/text/culture.h"

namespace platform {

const Culture& Culture::EnUS() {
    static const Culture culture;
    return culture;
}

const Culture& Culture::DeDE() {
    static const Culture culture = [] {
        Culture c;
        c.name = "de-DE";
        c.decimalSeparator = ",";
        c.groupSeparator = ".";
        c.dateSeparator = ".";
        c.shortDatePattern = "dd.MM.yyyy";
        c.longDatePattern = "dddd, d. MMMM yyyy";
        c.shortTimePattern = "HH:mm";
        c.longTimePattern = "HH:mm:ss";
        // Without designators a "t" field prints nothing and reads nothing.
        c.amDesignator = "";
        c.pmDesignator = "";
        c.monthNames = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                        "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
        c.abbreviatedMonthNames = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                   "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
        // Sunday comes first because the day of the week is used as the index.
        c.dayNames = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
        c.abbreviatedDayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
        return c;
    }();
    return culture;
}

const Culture& Culture::Invariant() {
    static const Culture culture = [] {
        Culture c;
        // Names, separators and AM/PM keep their defaults; only the patterns change.
        c.name = "";
        c.shortDatePattern = "MM/dd/yyyy";
        c.longDatePattern = "dddd, dd MMMM yyyy";
        c.shortTimePattern = "HH:mm";
        c.longTimePattern = "HH:mm:ss";
        return c;
    }();
    return culture;
}

// Matching is exact and case-sensitive, so "DE" gives en-US too.
const Culture& Culture::Get(const std::string& name) {
    if (name == "de-DE" || name == "de") return DeDE();
    if (name.empty()) return Invariant();
    return EnUS();
}

}  // namespace platform
