#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/device/Device.h"

namespace vantor {

/// What a desktop is to pretend about itself.
struct DeviceSettings {
    std::optional<int> memoryMegabytes;
    std::optional<std::string> language;
    bool offline = false;
    bool unattended = false;  // nobody is watching: open no browser and shake no controller
    /// Shows a page in the system's browser, false when there is none; SDL's when empty.
    std::function<bool(const std::string& url)> openUrl;
};

/// A desktop computer in the place of a phone. A game controller's rumble stands in for its haptics.
class DesktopDevice final : public IDevice {
public:
    explicit DesktopDevice(const DeviceSettings& settings);
    ~DesktopDevice() override;

    /// The system's place for this user's data of this game.
    static std::filesystem::path UserDataFolder();

    /// The outside services are local ones, so the network is reachable unless told otherwise.
    void SetOffline(bool offline) { _offline = offline; }

    int MemoryMegabytes() const override { return _memoryMegabytes; }
    std::string Language() const override { return _language; }
    bool IsNetworkReachable() const override { return !_offline; }
    void OpenUrl(const std::string& url) override;
    void SetNeverSleep(bool neverSleep) override;
    void PlayHaptic(HapticPreset preset) override;
    std::string PackageIdentifier() const override { return "com.zelvoworks.vantor"; }

    /// The engine's log and toasts stand in for the system's. There is no advertising id and no Wi-Fi picker.
    void WriteSystemLog(LogLevel level, std::string_view line) override;
    std::optional<std::string> AdvertisingId() const override { return std::nullopt; }
    bool HasActivity() const override { return true; }
    void ShowToast(std::string_view message, ToastLength length) override;
    void OpenWifiPicker() override;

private:
    int _memoryMegabytes;
    std::string _language;
    std::atomic<bool> _offline;
    bool _unattended;
    std::function<bool(const std::string& url)> _openUrl;
    bool _hasJoysticks = false;
};

}  // namespace vantor
