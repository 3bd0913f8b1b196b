/*
 * Answers a recognised stroke with an animator state, and tells how long that state's clip lasts.
 * `Choose` tries the pattern rows through `FindMapping`, from specific to general, then the limb
 * defaults, and picks one of the chosen row's states at random. Loading fills the lists and then
 * runs `Check` over every state name in them, so that a bad row is reported at load and not in a
 * fight.
 */
#include "battle/line/AttackTable.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/fighter/AnimationEventReceiver.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorStates.h"
#include "engine/assets/Fields.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace vantor {

namespace {

constexpr float DEFAULT_CLIP_DURATION = 1;

// Draws evenly from the main state and the extras, and relies on the upper bound being excluded:
// with two extras the choice is 0, 1 or 2, where 0 is the main state and 2 is `extras[1]`. The
// view points into the mapping and lasts no longer than its strings do.
std::string_view PickAnimationState(const AnchorAnimationMapping& mapping) {
    const auto& extras = mapping.ExtraAnimationStateNames;
    const int choice = extras.empty() ? 0 : Random::Range(0, 1 + static_cast<int>(extras.size()));
    return choice == 0 ? mapping.AnimationStateName : extras[choice - 1];
}

}  // namespace

void AnchorAnimationMapping::Describe(Fields& fields) {
    fields("AnchorName", AnchorName)("AnimationStateName", AnimationStateName);
    fields("ExtraAnimationStateNames", ExtraAnimationStateNames)("FollowPath", FollowPath);
}

void PatternAnchorAnimationMapping::Describe(Fields& fields) {
    fields("PatternName", PatternName)("Direction", Direction);
    // Called by name because this `Describe` hides the base's, which is not virtual; without it
    // the anchor and the states would not be read.
    AnchorAnimationMapping::Describe(fields);
}

void AnimationClipDurationMapping::Describe(Fields& fields) {
    fields("AnimationStateName", AnimationStateName)("DurationSeconds", DurationSeconds);
}

void AttackTable::Describe(Fields& fields) {
    // Required because `CheckState` looks each name up in it.
    fields.Required("_states", _states);
    fields("_clipDurations", _clipDurations)("_patternMappings", _patternMappings)("_anchorMappings", _anchorMappings);
    // Has to come last, when all three lists have been read.
    if (fields.IsLoading()) Check(fields);
}

AttackTable::Attack AttackTable::Choose(const PatternRecognitionResult& result, LineDirection direction) const {
    const AnchorAnimationMapping* mapping = FindMapping(result, direction);
    if (!mapping) {
        const auto fallback =
            std::ranges::find(_anchorMappings, result.AnchorName, &AnchorAnimationMapping::AnchorName);
        // No row at all: the state is empty and `followPath` is true, the opposite of what a
        // mapping has by default.
        if (fallback == _anchorMappings.end()) return {};
        mapping = &*fallback;
    }
    // A pattern row that was found is final, even if its state name is empty; the limb defaults
    // above are not searched for it.
    return {PickAnimationState(*mapping), mapping->FollowPath};
}

float AttackTable::GetClipDuration(std::string_view state) const {
    if (state.empty()) return DEFAULT_CLIP_DURATION;
    const auto entry = std::ranges::find(_clipDurations, state, &AnimationClipDurationMapping::AnimationStateName);
    // The duration is returned as listed, 0 included.
    if (entry != _clipDurations.end()) return entry->DurationSeconds;
    Log::Warning("[LineFollower] No clip duration for '{}' — defaulting to 1s.", state);
    return DEFAULT_CLIP_DURATION;
}

AnchorAnimationStrategy::StateMap AttackTable::AnchorStates() const {
    AnchorAnimationStrategy::StateMap states;
    // Extra states are left out, so a lookup in this map involves no chance, unlike `Choose`.
    for (const auto& mapping : _anchorMappings) states[mapping.AnchorName] = mapping.AnimationStateName;
    return states;
}

const AnchorAnimationMapping* AttackTable::FindMapping(const PatternRecognitionResult& result,
                                                       LineDirection direction) const {
    const auto find = [&](std::string_view anchor, LineDirection wanted) -> const AnchorAnimationMapping* {
        const auto row = std::ranges::find_if(_patternMappings, [&](const auto& mapping) {
            return mapping.PatternName == result.PatternName && mapping.AnchorName == anchor &&
                   mapping.Direction == wanted;
        });
        return row == _patternMappings.end() ? nullptr : &*row;
    };
    // Three passes over the rows, so a specific row beats a general one wherever it stands in the
    // list; order counts only within a pass. A stroke without a direction makes the first two
    // passes the same. The last one needs rows with an empty anchor and `None`.
    if (const auto* exact = find(result.AnchorName, direction)) return exact;
    if (const auto* anyDirection = find(result.AnchorName, LineDirection::None)) return anyDirection;
    return find({}, LineDirection::None);
}

void AttackTable::Check(Fields& fields) const {
    // Serves both kinds of row through their common base. `field` carries the index, so a message
    // can point at `_patternMappings[2].ExtraAnimationStateNames[0]`.
    const auto checkRow = [&](const AnchorAnimationMapping& row, const std::string& field) {
        CheckState(fields, row.AnimationStateName, field + ".AnimationStateName");
        for (std::size_t i = 0; i < row.ExtraAnimationStateNames.size(); ++i) {
            CheckState(fields, row.ExtraAnimationStateNames[i],
                       fmt::format("{}.ExtraAnimationStateNames[{}]", field, i));
        }
    };
    for (std::size_t i = 0; i < _patternMappings.size(); ++i) {
        checkRow(_patternMappings[i], fmt::format("_patternMappings[{}]", i));
    }
    for (std::size_t i = 0; i < _anchorMappings.size(); ++i) {
        checkRow(_anchorMappings[i], fmt::format("_anchorMappings[{}]", i));
    }
    // A state listed only for its duration is held to the same rules as one that a row plays.
    for (std::size_t i = 0; i < _clipDurations.size(); ++i) {
        CheckState(fields, _clipDurations[i].AnimationStateName,
                   fmt::format("_clipDurations[{}].AnimationStateName", i));
    }
}

// An empty name is no fault: it leaves the move to the limb's default.
void AttackTable::CheckState(Fields& fields, std::string_view state, const std::string& field) const {
    if (state.empty()) return;
    const AnimatorState* found = _states->Find(state);
    fields.Check(found != nullptr, field, fmt::format("{}.json has no state '{}'", _states->Path(), state));

    // The fault is the clip's, which is where it has to be mended.
    const std::string fault = AnimationEventReceiver::FaultOfAttack(found->clip->Events());
    if (!fault.empty()) {
        throw AssetError(fmt::format("{}.json: events: {}, as '{}' of {}.json is an attack", found->clip->Path(), fault,
                                     state, Path()));
    }
}

}  // namespace vantor
