#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace vantor {

enum class HapticPreset { LightImpact, HeavyImpact, SoftImpact };
enum class ToastLength { Short, Long };

/// The machine that the game runs on; reached through `Service<IDevice>()`. The questions are safe on any thread.
class IDevice {
public:
    virtual ~IDevice() = default;

    virtual int MemoryMegabytes() const = 0;

    /// The system language as a two-letter code: "en".
    virtual std::string Language() const = 0;

    virtual bool IsNetworkReachable() const = 0;

    virtual void OpenUrl(const std::string& url) = 0;
    virtual void SetNeverSleep(bool neverSleep) = 0;

    /// Does nothing on a device that cannot vibrate.
    virtual void PlayHaptic(HapticPreset preset) = 0;

    /// The name by which the store knows the app.
    virtual std::string PackageIdentifier() const = 0;

    // A phone port makes the calls below through its bridge to the Android classes that each names. They may throw.

    /// "logMessage", "logWarning" or "logError" of `com.zelvoworks.utils.Logger`. Safe on any thread.
    virtual void WriteSystemLog(LogLevel level, std::string_view line) = 0;

    /// "getAdvertisingId" of `com.zelvoworks.utils.DeviceInfo`.
    virtual std::optional<std::string> AdvertisingId() const = 0;

    /// Whether the app has a current activity, which a toast needs.
    virtual bool HasActivity() const = 0;

    /// "makeText" of "android.widget.Toast", with "LENGTH_SHORT" or "LENGTH_LONG", and then "show".
    virtual void ShowToast(std::string_view message, ToastLength length) = 0;

    /// Starts an activity for the Wi-Fi manager's `ACTION_PICK_WIFI_NETWORK`. Throws when there is none.
    virtual void OpenWifiPicker() = 0;
};

}  // namespace vantor
