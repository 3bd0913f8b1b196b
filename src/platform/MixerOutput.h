#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"

struct Mix_Chunk;

namespace vantor {

/// The sound card, through SDL2_mixer. The loop is streamed from its file on the mixer's thread; one-shots are decoded
/// once and kept. Twenty-four one-shots sound at once, and beyond that a new one replaces the oldest. There is one at a
/// time.
class MixerOutput final : public IAudioOutput {
    struct Device;

public:
    /// Null, with a line in the log, when there is no sound card to open.
    static std::unique_ptr<MixerOutput> Open();

    /// For `Open`, which alone can make a device.
    explicit MixerOutput(std::unique_ptr<Device> device);
    ~MixerOutput() override;

    /// Lists the folder's clips for `DecodeNext`.
    void Preload(const std::filesystem::path& folder);

    /// Decodes one listed clip; false when none was left. Called once a frame, it has them all ready within the splash,
    /// so that neither the start nor the first use of a clip has to wait.
    bool DecodeNext();

    void PlayOneShot(const AudioClip& clip, float volume) override;
    void SetOneShotsPaused(bool paused) override;
    void CueLoop(const AudioClip& clip) override;
    void StopLoop() override;
    void SetLoopVolume(float volume) override;
    void SetLoopPaused(bool paused) override;

private:
    struct Loop;
    using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    /// Null for a file that cannot be decoded, which is reported once.
    Mix_Chunk* Decoded(const std::filesystem::path& file);

    std::unique_ptr<Device> _device;  // first, so that it is closed last
    std::map<std::filesystem::path, Chunk> _chunks;
    std::vector<std::filesystem::path> _undecoded;
    std::unique_ptr<Loop> _loop;
};

}  // namespace vantor
