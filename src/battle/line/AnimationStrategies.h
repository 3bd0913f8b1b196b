#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vantor {

class Animator;

/// A way of starting an attack's animation. Without an animator, each does nothing.
class IAnimationStrategy {
public:
    virtual ~IAnimationStrategy() = default;

    virtual void Play(Animator* animator) const = 0;
};

/// Cross-fades to one state.
class PatternAnimationStrategy final : public IAnimationStrategy {
public:
    explicit PatternAnimationStrategy(std::string stateName) : _stateName(std::move(stateName)) {}

    void Play(Animator* animator) const override;

private:
    std::string _stateName;
};

/// Cross-fades to the state of the limb that the stroke started from.
class AnchorAnimationStrategy final : public IAnimationStrategy {
public:
    using StateMap = std::map<std::string, std::string, std::less<>>;

    explicit AnchorAnimationStrategy(StateMap anchorToState = {}) : _anchorToState(std::move(anchorToState)) {}

    /// With no limb named there is nothing to play.
    void Play(Animator*) const override {}

    /// Does nothing for a limb that has no state.
    void Play(Animator* animator, std::string_view anchorName) const;

private:
    StateMap _anchorToState;
};

}  // namespace vantor
