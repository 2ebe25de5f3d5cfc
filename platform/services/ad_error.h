/*
 * Pairs an ad failure's numeric code with a message and names the known codes; a
 * default-constructed error counts as unspecified.
 */
#pragma once

#include <string>

namespace platform {

struct AdError {
    static constexpr int kUnspecified = -1;
    static constexpr int kNoFill = 204;
    static constexpr int kNoNetwork = -1009;
    static constexpr int kAlreadyShowing = -23;
    static constexpr int kNotReady = -24;
    static constexpr int kNotInitialized = -5000;
    static constexpr int kDisplayFailed = -5001;

    int code = kUnspecified;
    std::string message;
};

}  // namespace platform
