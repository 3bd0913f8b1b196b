/*
 * Plays sound through SDL2_mixer along two separate paths: decoded one-shots on mixer channels,
 * and a single streamed loop as the mixer's music. `Open` gets the device before any output
 * exists, so the other methods can count on an open mixer. One-shots find their samples in a cache
 * that `DecodeNext` fills ahead of time. A loop is first cued, and starts only at the first
 * `SetLoopPaused(false)`.
 */
#include "platform/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace vantor {
namespace {

constexpr int SAMPLE_RATE = 44100;  // that of the clips, which then need no resampling
constexpr int SPEAKERS = 2;
constexpr int BUFFER_FRAMES = 512;  // 12 ms: a hit is heard within a frame of being seen
constexpr int ONE_SHOT_CHANNELS = 24;
constexpr int ALL_CHANNELS = -1;
constexpr int FOREVER = -1;

int ToMixerVolume(float volume) {
    // Scales 0 to 1 onto the mixer's range, whose top is 128: 0.5 gives 64.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void ReportUnplayable(const std::filesystem::path& file) {
    Log::Error("[MixerOutput] Cannot play {}: {}", file.string(), Mix_GetError());
}

}  // namespace

// The members are initialized in order, each step needing the one before, and the destructor
// undoes only those that succeeded.
struct MixerOutput::Device {
    ~Device() {
        if (isOpen) Mix_CloseAudio();
        Mix_Quit();
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    bool isOpen = hasDriver && Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, SPEAKERS, BUFFER_FRAMES, nullptr, 0) == 0;
};

struct MixerOutput::Loop {
    explicit Loop(const std::filesystem::path& file) : music(Mix_LoadMUS(file.c_str()), Mix_FreeMusic) {}

    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music;
    bool hasStarted = false;
};

std::unique_ptr<MixerOutput> MixerOutput::Open() {
    auto device = std::make_unique<Device>();
    if (!device->isOpen) {
        Log::Info("[MixerOutput] Playing without sound: {}", SDL_GetError());
        return nullptr;
    }
    return std::make_unique<MixerOutput>(std::move(device));
}

MixerOutput::MixerOutput(std::unique_ptr<Device> device) : _device(std::move(device)) {
    Mix_AllocateChannels(ONE_SHOT_CHANNELS);
}

// Defaulted here, where `Device` and `Loop` are complete types. The loop and the chunks are freed
// before the device closes.
MixerOutput::~MixerOutput() = default;

void MixerOutput::Preload(const std::filesystem::path& folder) {
    std::error_code missing;
    // With the error code, a folder that cannot be opened lists nothing instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        if (entry.path().extension() == ".ogg") _undecoded.push_back(entry.path());
    }
}

bool MixerOutput::DecodeNext() {
    if (_undecoded.empty()) return false;
    // The result is not needed here: the cache keeps it, and a clip that was already played costs
    // only a lookup.
    Decoded(_undecoded.back());
    _undecoded.pop_back();
    return true;
}

void MixerOutput::PlayOneShot(const AudioClip& clip, float volume) {
    Mix_Chunk* chunk = Decoded(clip.File());
    if (!chunk) return;
    int channel = Mix_GroupAvailable(ALL_CHANNELS);
    if (channel < 0) channel = Mix_GroupOldest(ALL_CHANNELS);
    // Both searches fail when the last busy channels fall silent between them; the first is then free.
    if (channel < 0) channel = 0;
    // A channel keeps the volume of its last sound, so it is set anew for each one.
    Mix_Volume(channel, ToMixerVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
}

void MixerOutput::SetOneShotsPaused(bool paused) {
    if (paused) {
        Mix_Pause(ALL_CHANNELS);
    } else {
        Mix_Resume(ALL_CHANNELS);
    }
}

void MixerOutput::CueLoop(const AudioClip& clip) {
    // The new file is loaded before the old loop is freed; freeing it also stops it if it is
    // playing.
    _loop = std::make_unique<Loop>(clip.File());
    if (_loop->music) return;
    ReportUnplayable(clip.File());
    _loop.reset();
}

void MixerOutput::StopLoop() {
    _loop.reset();
}

void MixerOutput::SetLoopVolume(float volume) {
    Mix_VolumeMusic(ToMixerVolume(volume));
}

void MixerOutput::SetLoopPaused(bool paused) {
    if (!_loop) return;
    if (paused) {
        Mix_PauseMusic();
    } else if (_loop->hasStarted) {
        Mix_ResumeMusic();
    } else {
        // When the start fails the flag stays false, so the next unpausing tries to play again
        // rather than to resume.
        _loop->hasStarted = Mix_PlayMusic(_loop->music.get(), FOREVER) == 0;
    }
}

Mix_Chunk* MixerOutput::Decoded(const std::filesystem::path& file) {
    auto found = _chunks.find(file);
    if (found == _chunks.end()) {
        // A failed load is stored as null too, so the file is neither read nor reported again.
        found = _chunks.emplace(file, Chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk)).first;
        if (!found->second) ReportUnplayable(file);
    }
    return found->second.get();
}

}  // namespace vantor
