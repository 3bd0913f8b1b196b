/*
 * Answers the engine's questions about the device from plain fields that a test sets, and records
 * what the engine asks of it in others that the test reads afterwards. The lists of URLs, haptics
 * and toasts only grow here, so a test that wants just the new entries has to clear them itself.
 */
#pragma once

#include <atomic>
#include <stdexcept>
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
    std::string PackageIdentifier() const override { return "com.example.game"; }
    std::optional<std::string> AdvertisingId() const override { return "advertising-id"; }
    bool HasActivity() const override { return hasActivity; }

    // Goes on to the engine's own log, so a test looks for these lines there and not in a field
    // here.
    void WriteSystemLog(LogLevel level, std::string_view line) override {
        Log::Write(level, line, LogChannel::Services);
    }

    void ShowToast(std::string_view message, ToastLength length) override {
        toasts.emplace_back(message);
        lastToastLength = length;
    }

    // Throws before it counts, so `wifiPickersOpened` holds successful openings alone.
    void OpenWifiPicker() override {
        if (!hasWifiPicker) throw std::runtime_error("no Wi-Fi picker");
        ++wifiPickersOpened;
    }

    int memoryMegabytes = 3000;
    std::string language = "en";
    // Atomic, so that a test may flip it while another thread asks.
    std::atomic<bool> reachable = true;
    bool neverSleep = false;
    std::vector<std::string> openedUrls;
    std::vector<HapticPreset> haptics;
    bool hasActivity = true;
    std::vector<std::string> toasts;
    ToastLength lastToastLength = ToastLength::Short;
    bool hasWifiPicker = true;
    int wifiPickersOpened = 0;
};

}  // namespace vantor
