#pragma once

#include <string>
#include <vector>

namespace platform {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

// What the game may ask about the device it runs on; every field is settable so
// tests can stage another platform, locale or a lost network.
class Device {
public:
    std::string platform = "Android";
    std::string locale = "en-US";
    std::string regionCode = "US";
    std::string appVersion = "1.0.0";
    std::string deviceModel = "Headless";
    std::string deviceId = "00000000-0000-0000-0000-000000000000";
    bool isDebugBuild = false;
    bool isMobile = true;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;

    [[nodiscard]] bool IsAndroid() const { return platform == "Android"; }
    [[nodiscard]] bool IsIOS() const { return platform == "IPhonePlayer" || platform == "iOS"; }
    [[nodiscard]] bool IsOnline() const noexcept { return reachability != NetworkReachability::NotReachable; }

    // Nothing leaves the process: links are recorded, vibrations counted.
    void OpenURL(const std::string& url) { openedUrls_.push_back(url); }
    void Vibrate() noexcept { ++vibrations_; }
    [[nodiscard]] const std::vector<std::string>& openedUrls() const noexcept { return openedUrls_; }
    [[nodiscard]] int vibrationCount() const noexcept { return vibrations_; }
    void ClearRecords() { openedUrls_.clear(); vibrations_ = 0; }

private:
    std::vector<std::string> openedUrls_;
    int vibrations_ = 0;
};

}  // namespace platform
