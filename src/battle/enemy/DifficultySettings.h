#pragma once

#include "engine/assets/Asset.h"

namespace vantor {

enum class DifficultyLevel { Easy, Normal, Hard, Impossible };

/// How an enemy picks its pattern: by chance, by a lottery that suits the situation, mostly the best, or always.
enum class PatternQuality { Random, Weighted, Smart, Optimal };

/// How eagerly and how well an enemy fights. Times are in game seconds.
class DifficultySettings final : public Asset {
public:
    void Describe(Fields& fields) override;

    DifficultyLevel Level = DifficultyLevel::Normal;  // only a label
    float ReactionDelay = 1.5f;                       // from deciding to attack to drawing
    float AttackCooldown = 2.5f;                      // the least time between two decisions
    bool GroundAttackOnly = false;
    float HitStaggerDuration = 1.5f;  // no attack begins for this long after a hit
    float Aggression = 0.5f;          // the chance, each frame, to go on towards an attack
    float PunishChance = 0.3f;        // the further chance needed while the player's hit window is open
    PatternQuality Quality = PatternQuality::Weighted;

    // Factors of the lottery. Even 0 leaves a pattern a small chance.
    float HorizontalWeight = 1;
    float VerticalWeight = 1;
    float DiagonalWeight = 1;
    float UpperCutWeight = 1;
    float OvalWeight = 1;
    float SineWaveWeight = 1;
};

}  // namespace vantor
