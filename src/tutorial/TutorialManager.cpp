/*
 * Runs the lesson step by step, driven by the follower's OnPatternResolved event. ShowStep sets
 * the marks, the hint and the hand, and then raises _waitingForDraw. OnPatternResolved judges a
 * stroke and starts a routine in _stepRoutine, which leads to the next step or sets up the same
 * one again. That handle is restarted for each outcome, so a new one replaces the one pending.
 * Once the index passes the last step the lesson completes, and both completing and skipping undo
 * the setup through EndLesson.
 */
#include "tutorial/TutorialManager.h"

#include <algorithm>
#include <array>

#include "battle/camera/CameraTargetGroupController.h"
#include "battle/fighter/Health.h"
#include "battle/level/LevelManager.h"
#include "battle/line/DrawManager.h"
#include "battle/line/HumanoidAnchorProvider.h"
#include "battle/line/LineFollower.h"
#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sound/UISFXController.h"
#include "tutorial/TutorialHandPointer.h"
#include "tutorial/TutorialHintUI.h"

namespace vantor {
namespace {

std::string_view AnchorStrings(AnchorName anchor) {
    // The enumerator's value is the index, so the order must follow AnchorName. The empty first
    // entry makes the hand start at the player's root.
    constexpr std::array NAMES{std::string_view(), RIGHT_HAND, LEFT_HAND, RIGHT_FOOT, LEFT_FOOT};
    return NAMES[static_cast<std::size_t>(anchor)];
}

void PlaySound(void (UISFXController::*sound)() const) {
    if (const auto sounds = UISFXController::Instance()) (*sounds.*sound)();
}

void EnterPreviewMode() {
    if (const auto camera = CameraTargetGroupController::Instance()) camera->EnterPreviewMode();
}

}  // namespace

void TutorialManager::ResetTutorialFlag() {
    TutorialState::Reset();
    Log::Info("[TutorialManager] Tutorial flag reset.");
}

void TutorialManager::Describe(Fields& fields) {
    // An empty slot would read as the end of the lesson, because ShowStep completes it on a null
    // step.
    fields("_steps", _steps).Check(std::ranges::count(_steps, nullptr) == 0, "_steps", "must have no empty slot");
    fields("_playerSpawnPoint", _playerSpawnPoint)("_enemySpawnPoint", _enemySpawnPoint);
    fields("_enemySpawnOverrides", _enemySpawnOverrides)("_handPointer", _handPointer)("_hintUI", _hintUI);
    fields("_successDelay", _successDelay)("_completionObject", _completionObject);
    fields("_completionDelay", _completionDelay);
}

void TutorialManager::OnCreate() {
    if (BecomeInstance()) _dummy.OnPauseReached.Subscribe(this, &TutorialManager::PauseAnimationForTutorial);
}

const TutorialStepSO* TutorialManager::CurrentStep() const {
    // An index past the end gives null, which is how ShowStep learns that the steps have run out.
    return IsTutorialActive() && _currentStepIndex < _steps.size() ? _steps[_currentStepIndex] : nullptr;
}

void TutorialManager::BeginTutorial(Handle<LineFollower> playerFollower, Handle<Health> playerHealth,
                                    Handle<Health> enemyHealth, Handle<EnemyAI> enemyAI) {
    _playerFollower = playerFollower;
    _playerHealth = playerHealth;
    // This must come before ShowStep, since CurrentStep is null while the tutorial is inactive and
    // the lesson would complete at once.
    TutorialState::SetTutorialActive(true);
    if (_playerHealth) _playerHealth->GodMode = true;
    _dummy.Take(enemyHealth, enemyAI);
    if (_playerFollower) {
        if (_handPointer) _handPointer->SetAnchorProvider(_playerFollower->Sibling<HumanoidAnchorProvider>());
        _playerFollower->OnPatternResolved.Subscribe(this, &TutorialManager::OnPatternResolved);
    }
    Log::Info("[TutorialManager] Tutorial started.");
    ShowStep(0);
}

void TutorialManager::ShowStep(std::size_t index) {
    _currentStepIndex = index;
    const TutorialStepSO* step = CurrentStep();
    if (!step) return CompleteTutorial();

    SetUpPositions();
    if (_hintUI) _hintUI->Show(step->InstructionText);
    PlayHand();
    _waitingForDraw = true;
    Log::Info("[TutorialManager] Step {}/{}: Pattern={} Anchor={} Direction={}", index + 1, _steps.size(),
              step->PatternName, NameOf(step->RequiredAnchor), NameOf(step->RequiredDirection));
}

void TutorialManager::SetUpPositions() {
    if (_playerFollower) _playerFollower->StopImmediate();
    if (const auto drawing = DrawManager::Instance()) drawing->ClearAllLines();
    if (_playerFollower && _playerSpawnPoint) _playerFollower->Object().SetPosition(_playerSpawnPoint->Position());

    // The override list may be shorter than the steps: with two entries, the step at index 2 uses
    // the usual point.
    const bool overridden = _currentStepIndex < _enemySpawnOverrides.size() && _enemySpawnOverrides[_currentStepIndex];
    _dummy.Pose(*CurrentStep(), overridden ? _enemySpawnOverrides[_currentStepIndex] : _enemySpawnPoint);
    // A hold from the previous try may have left the animation at speed 0.
    ReleaseDummyPose();
}

void TutorialManager::PlayHand() const {
    const TutorialStepSO& step = *CurrentStep();
    // The step can show the stroke from another limb than the one it judges. Without such a choice
    // the required anchor is shown.
    const AnchorName anchor =
        step.VisualizationAnchor != AnchorName::None ? step.VisualizationAnchor : step.RequiredAnchor;
    if (_handPointer) _handPointer->Play(step.LineRecording, std::string(AnchorStrings(anchor)));
}

void TutorialManager::OnPatternResolved(const PatternRecognitionResult& result, LineDirection direction) {
    const TutorialStepSO* step = CurrentStep();
    // Once a stroke is accepted, later ones are ignored until a step is set up again. A rejected
    // stroke leaves the flag set, so the next is judged even during the delay.
    if (!step || !_waitingForDraw) return;

    const Verdict verdict{
        EqualsIgnoringCase(result.PatternName.value_or(""), step->PatternName),
        step->RequiredAnchor == AnchorName::None ||
            EqualsIgnoringCase(result.AnchorName, AnchorStrings(step->RequiredAnchor)),
        step->AnyDirection || direction == step->RequiredDirection,
    };
    if (!verdict.patternOk || !verdict.anchorOk || !verdict.directionOk) return Fail(verdict);
    // Clearing the flag also lets HoldDummyPose resume the animation, so that the enemy moves on
    // while the blow lands.
    _waitingForDraw = false;
    Restart(_stepRoutine, step->RequireHitToComplete ? AwaitHit() : Advance());
}

void TutorialManager::Praise() const {
    if (_hintUI) _hintUI->ShowSuccess();
    if (_handPointer) _handPointer->Hide();
}

Routine TutorialManager::Advance() {
    Praise();
    PlaySound(&UISFXController::PlayTutorialComplete);
    co_await Seconds(_successDelay);
    ShowStep(_currentStepIndex + 1);
}

Routine TutorialManager::AwaitHit() {
    // With the default delay of 1.2, a wait begun at time 10 gives up at 11.2.
    const float deadline = Time::Now() + _successDelay;
    co_await Until([this, deadline] { return _dummy.WasHit() || Time::Now() >= deadline; });
    // An empty verdict has all its checks true, which makes Fail ask for a hit.
    if (!_dummy.WasHit()) co_return Fail({});

    Praise();
    co_await Seconds(_successDelay / 2);
    PlaySound(&UISFXController::PlayTutorialComplete);
    // The two halves add up to the delay used by Advance, with the sound in the middle.
    co_await Seconds(_successDelay / 2);
    ShowStep(_currentStepIndex + 1);
}

void TutorialManager::Fail(Verdict verdict) {
    // Only the first failed check is reported: a stroke with both shape and direction wrong is
    // told about its shape.
    const char* reason = !verdict.patternOk     ? "Wrong shape — try again!"
                         : !verdict.anchorOk    ? "Wrong starting point — follow the arrow!"
                         : !verdict.directionOk ? "Wrong direction — follow the arrow!"
                                                : "Hit the enemy!";
    if (_hintUI) _hintUI->ShowFail(reason);
    PlaySound(&UISFXController::PlayNotEnoughCoins);
    Log::Info("[TutorialManager] Step failed — Pattern:{} Anchor:{} Direction:{}", Format::Bool(verdict.patternOk),
              Format::Bool(verdict.anchorOk), Format::Bool(verdict.directionOk));
    // A rejected stroke does not clear _waitingForDraw, so the hold would not end by itself.
    ReleaseDummyPose();
    Restart(_stepRoutine, ResetAfterFailure());
}

Routine TutorialManager::ResetAfterFailure() {
    co_await Seconds(_successDelay);
    SetUpPositions();
    PlayHand();
    // This is set last, after the fighters are back on their marks and the hand is playing.
    _waitingForDraw = true;
}

void TutorialManager::PauseAnimationForTutorial() {
    Restart(_animPauseRoutine, HoldDummyPose());
}

Routine TutorialManager::HoldDummyPose() {
    _dummy.SetAnimationSpeed(0);
    co_await Until([this] { return !_waitingForDraw; });
    _dummy.SetAnimationSpeed(1);
}

void TutorialManager::ReleaseDummyPose() {
    // Stopping the routine skips its last line, so the speed has to be restored here.
    _animPauseRoutine.Stop();
    _dummy.SetAnimationSpeed(1);
}

void TutorialManager::EndLesson() {
    TutorialState::SetTutorialActive(false);
    // A pending advance or reset must not set up another step after the lesson has ended.
    _stepRoutine.Stop();
    ReleaseDummyPose();
    _dummy.Release();
    if (_playerFollower) _playerFollower->OnPatternResolved.Unsubscribe(this);
    if (_playerHealth) _playerHealth->GodMode = false;
    if (_handPointer) _handPointer->Hide();
    if (_hintUI) _hintUI->Hide();
    TutorialState::MarkComplete();
}

void TutorialManager::SkipTutorial() {
    EndLesson();
    EnterPreviewMode();
    Log::Info("[TutorialManager] Tutorial skipped.");
}

void TutorialManager::CompleteTutorial() {
    EndLesson();
    Log::Info("[TutorialManager] Tutorial complete — advancing to first real level.");
    PlaySound(&UISFXController::PlayPurchase);
    // The congratulations run outside _stepRoutine, which EndLesson has just stopped.
    Start(Congratulate());
}

Routine TutorialManager::Congratulate() {
    if (_completionObject) _completionObject->SetActive(true);
    co_await Seconds(_completionDelay);
    if (_completionObject) _completionObject->SetActive(false);
    EnterPreviewMode();
    if (const auto levels = LevelManager::Instance()) levels->AdvanceTutorial();
    // Raised after the level request, so that listeners can count on it having been made.
    OnLessonEnded.Raise();
}

}  // namespace vantor
