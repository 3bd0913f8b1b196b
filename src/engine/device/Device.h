#pragma once

#include <string>

namespace vantor {

enum class HapticPreset { LightImpact, HeavyImpact, SoftImpact };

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
};

}  // namespace vantor
