#pragma once

#include "engine/assets/Asset.h"

namespace vantor {

/// An Ogg Vorbis file: "audio/sfx/hit_1.ogg". Only the output reads it.
class AudioClip final : public FileAsset {};

}  // namespace vantor
