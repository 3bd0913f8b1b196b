#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"
#include "progression/TutorialState.h"
#include "tutorial/TutorialDummy.h"
#include "tutorial/TutorialStepSO.h"

namespace vantor {

class LineFollower;
class TutorialHandPointer;
class TutorialHintUI;
struct PatternRecognitionResult;

/// The first run's lesson. For each step it sets the fighters on their marks, shows a stroke, judges the player's, and
/// answers with praise or with the reason for the failure. Its waits run on game time.
class TutorialManager final : public Component, public Singleton<TutorialManager> {
public:
    static bool ShouldShowTutorial() { return TutorialState::ShouldShowTutorial(); }
    static bool IsTutorialActive() { return TutorialState::IsTutorialActive(); }

    /// Has the lesson run again at the next start.
    static void ResetTutorialFlag();

    void Describe(Fields& fields) override;

    void BeginTutorial(Handle<LineFollower> playerFollower, Handle<Health> playerHealth, Handle<Health> enemyHealth,
                       Handle<EnemyAI> enemyAI);

    /// Ends the lesson without ceremony. The caller leaves the tutorial's level.
    void SkipTutorial();

    /// Ends the lesson with congratulations, and then moves on to the first real level.
    void CompleteTutorial();

    /// Holds the dummy's pose until the stroke has been judged.
    void PauseAnimationForTutorial();

    /// The step being taught; null outside the lesson.
    const TutorialStepSO* CurrentStep() const;

    /// The completed lesson has asked for the first real level, whose versus screen is now due.
    Event<> OnLessonEnded;

private:
    struct Verdict {
        bool patternOk = true;
        bool anchorOk = true;
        bool directionOk = true;
    };

    void OnCreate() override;

    void ShowStep(std::size_t index);
    void SetUpPositions();
    void PlayHand() const;
    void OnPatternResolved(const PatternRecognitionResult& result, LineDirection direction);
    void Praise() const;
    void Fail(Verdict verdict);
    void ReleaseDummyPose();
    void EndLesson();

    Routine Advance();
    Routine AwaitHit();
    Routine ResetAfterFailure();
    Routine HoldDummyPose();
    Routine Congratulate();

    std::vector<const TutorialStepSO*> _steps;
    Handle<SceneObject> _playerSpawnPoint;
    Handle<SceneObject> _enemySpawnPoint;
    std::vector<Handle<SceneObject>> _enemySpawnOverrides;  // by step; an empty slot means the usual point
    Handle<TutorialHandPointer> _handPointer;
    Handle<TutorialHintUI> _hintUI;
    float _successDelay = 1.2f;
    Handle<SceneObject> _completionObject;
    float _completionDelay = 2;

    std::size_t _currentStepIndex = 0;
    Handle<LineFollower> _playerFollower;
    Handle<Health> _playerHealth;
    TutorialDummy _dummy;
    bool _waitingForDraw = false;
    RoutineHandle _animPauseRoutine;
    RoutineHandle _stepRoutine;
};

}  // namespace vantor
