#pragma once

#include <atomic>
#include <vector>

#include "engine/device/Device.h"

namespace vantor {

/// A device that a test sets up and questions.
struct FakeDevice final : IDevice {
    int MemoryMegabytes() const override { return memoryMegabytes; }
    std::string Language() const override { return language; }
    bool IsNetworkReachable() const override { return reachable; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void SetNeverSleep(bool value) override { neverSleep = value; }
    void PlayHaptic(HapticPreset preset) override { haptics.push_back(preset); }

    int memoryMegabytes = 3000;
    std::string language = "en";
    std::atomic<bool> reachable = true;
    bool neverSleep = false;
    std::vector<std::string> openedUrls;
    std::vector<HapticPreset> haptics;
};

}  // namespace vantor
