/*
 * Implements the device interface on SDL and the engine's own log and toasts. The constructor
 * settles each setting once, taking what the caller gave and asking SDL for the rest. Unattended
 * mode is then honoured in two ways: browser and screen saver calls check it directly, while
 * haptics find no joystick subsystem started.
 */
#include "platform/DesktopDevice.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/ui/Toasts.h"

namespace vantor {
namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, void (*)(void*)>;

// Motor strengths run from 0 to 0xFFFF; the light preset leans on the high-frequency motor, the
// heavy one on the low-frequency motor.
struct Rumble {
    Uint16 lowMotor;
    Uint16 highMotor;
    Uint32 milliseconds;
};

Rumble RumbleFor(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::LightImpact: return {0x2000, 0x9000, 50};
        case HapticPreset::HeavyImpact: return {0xFFFF, 0xC000, 180};
        default: return {0x4000, 0, 90};
    }
}

std::string SystemLanguage() {
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    // Looks only at the first preferred locale. A language without a two-letter code, such as
    // "fil", gives "en", as does an empty or failed list. The result is copied into the string
    // before the list is freed.
    return locales && locales->language && SDL_strlen(locales->language) == 2 ? locales->language : "en";
}

bool OpenInBrowser(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace

DesktopDevice::DesktopDevice(const DeviceSettings& settings)
    : _memoryMegabytes(settings.memoryMegabytes.value_or(SDL_GetSystemRAM())),
      _language(settings.language.value_or(SystemLanguage())),
      _offline(settings.offline),
      _unattended(settings.unattended),
      _openUrl(settings.openUrl ? settings.openUrl : OpenInBrowser),
      _hasJoysticks(!_unattended && SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {}

DesktopDevice::~DesktopDevice() {
    // SDL counts the starts of a subsystem, so only a start that succeeded may be matched by a
    // quit.
    if (_hasJoysticks) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

std::filesystem::path DesktopDevice::UserDataFolder() {
    const SdlOwned<char> folder(SDL_GetPrefPath("", "vantor"), SDL_free);
    // When SDL can offer no folder, the data goes to one relative to the working directory.
    return folder ? folder.get() : "vantor-data";
}

void DesktopDevice::OpenUrl(const std::string& url) {
    Log::Info("[Device] Opening {}", url);
    // SDL's error text explains a failure of the default opener; one supplied in the settings need
    // not have set it.
    if (!_unattended && !_openUrl(url)) Log::Warning("[Device] No browser: {}", SDL_GetError());
}

void DesktopDevice::SetNeverSleep(bool neverSleep) {
    if (!_unattended) neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void DesktopDevice::PlayHaptic(HapticPreset preset) {
    if (!_hasJoysticks) return;
    const Rumble rumble = RumbleFor(preset);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        // Left open, as closing would cut the rumble short; the subsystem closes them all when it quits.
        SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
        // SDL counts each open of a joystick, so one that is already open is looked up and used
        // again.
        if (!joystick) joystick = SDL_JoystickOpen(i);
        if (joystick) SDL_JoystickRumble(joystick, rumble.lowMotor, rumble.highMotor, rumble.milliseconds);
    }
}

void DesktopDevice::WriteSystemLog(LogLevel level, std::string_view line) {
    Log::Write(level, line, LogChannel::Services);
}

void DesktopDevice::ShowToast(std::string_view message, ToastLength length) {
    Toasts::Current().Show(std::string(message), length == ToastLength::Long);
}

void DesktopDevice::OpenWifiPicker() {
    throw std::runtime_error("a desktop has no Wi-Fi picker");
}

}  // namespace vantor
