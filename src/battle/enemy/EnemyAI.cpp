/*
 * Each update decides by range, timers and chance whether to attack. An attack waits out the
 * reaction delay, picks a pattern, obtains its points, draws them as a line over several frames
 * and hands that line to the follower, which carries the enemy along it. `_isAttacking` spans all
 * of this, while `_preparation` covers only the part up to the launch. Hits, deaths and a revived
 * player break in through events and calls that stop the routines and discard the line. The
 * player's death also starts the victory routine.
 */
#include "battle/enemy/EnemyAI.h"

#include "battle/enemy/DifficultySettings.h"
#include "battle/enemy/EnemyRecordedLineSelector.h"
#include "battle/enemy/LineSampling.h"
#include "battle/fighter/CombatController.h"
#include "battle/fighter/EnemyFacer.h"
#include "battle/fighter/GravityFaller.h"
#include "battle/fighter/Health.h"
#include "battle/line/HumanoidAnchorProvider.h"
#include "battle/line/Line.h"
#include "battle/line/LineFollower.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graphics/LineRenderer.h"

namespace vantor {

namespace {

constexpr float VICTORY_BLEND_TIME = 0.15f;
constexpr float RESUME_BLEND_TIME = 0.2f;

}  // namespace

void EnemyAI::Describe(Fields& fields) {
    fields.Required("_lineFollower", _lineFollower)("_player", _player)("_playerHealth", _playerHealth);
    fields("_gravityFaller", _gravityFaller)("_health", _health)("_enemyFacer", _enemyFacer);
    fields("_anchorProvider", _anchorProvider)("_recordedSelector", _recordedSelector);
    fields("_lineSettings", _lineSettings)("_difficulty", _difficulty)("_aboveThreshold", _aboveThreshold);
    fields("_minAttackDistance", _minAttackDistance)("_maxAttackDistance", _maxAttackDistance);
    fields("_linePrefab", _linePrefab)("_lineDrawSpeed", _lineDrawSpeed);
    fields("_smoothSamplesPerUnit", _smoothSamplesPerUnit)("_showDrawnLine", _showDrawnLine);
    fields("_victoryStateName", _victoryStateName)("_idleStateName", _idleStateName)("_animator", _animator);
    fields.Check(_lineDrawSpeed > 0, "_lineDrawSpeed", "must be positive");
}

void EnemyAI::OnCreate() {
    if (!_anchorProvider) _anchorProvider = Sibling<HumanoidAnchorProvider>();
    if (!_gravityFaller) _gravityFaller = Sibling<GravityFaller>();
    if (!_health) _health = Sibling<Health>();
    if (!_animator) _animator = Object().GetInChildren<Animator>();
    if (_health) {
        _health->OnDamageTaken.Subscribe(this, &EnemyAI::OnHit);
        _health->OnDied.Subscribe(this, &EnemyAI::ForceStop);
    }
    // The usual end of an attack: the line goes and `_isAttacking` is cleared, which allows the
    // next decision.
    if (_lineFollower) _lineFollower->OnPathCompleted.Subscribe(this, &EnemyAI::CancelDrawing);
    WatchPlayerHealth();

    if (_difficulty) {
        // The selector is filled wherever `_difficulty` is set, so the null check of `_difficulty`
        // in `ShouldAttack` also covers the selector used later by `SelectAttack`.
        _patternSelector.emplace(*_difficulty);
    } else {
        Log::Error("[EnemyAI] No DifficultySettings assigned!");
        SetEnabled(false);
    }
}

void EnemyAI::SetDifficulty(const DifficultySettings& difficulty) {
    // Keeps the address and not a copy, so the settings have to outlive their use here.
    _difficulty = &difficulty;
    _patternSelector.emplace(difficulty);
    Log::Info("[EnemyAI] Difficulty → {}", NameOf(difficulty.Level));
}

void EnemyAI::SetPlayerReference(Handle<SceneObject> player) {
    _player = player;
    WatchPlayerHealth();
    Log::Info("[EnemyAI] Player reference set to '{}'.", player ? player->Name() : "");
}

void EnemyAI::OnPlayerRevived() {
    // Puts both timers far in the past, so neither cooldown nor stagger delays the first attack
    // after the revival.
    _lastAttackTime = _staggerEndTime = LONG_AGO;
    // Also ends a `Celebrate` that is still waiting, which would otherwise start the victory state
    // after the player is back.
    ForceStop();
    // The training room also calls this on an enemy that is itself just getting up.
    if (std::exchange(_playerDead, false) && _animator && !_idleStateName.empty()) {
        _animator->CrossFade(_idleStateName, RESUME_BLEND_TIME);
    }
    Log::Info("[EnemyAI] {} resumed after player revive.", Object().Name());
}

void EnemyAI::ForceStop() {
    // The routines stop first, so that none resumes to draw on a line that has just been
    // destroyed.
    StopAllRoutines();
    CancelDrawing();
}

void EnemyAI::OnUpdate() {
    // Deactivating the object or stopping the follower ends an attack without a word.
    if (_isAttacking && !_preparation && !IsTravelling()) CancelDrawing();
    if (ShouldAttack()) Restart(_preparation, Attack());
}

bool EnemyAI::ShouldAttack() const {
    // The check for a player has to come before the distance and the player's attack are asked
    // for, as both dereference `_player`.
    if (!_difficulty || IsDead() || _isAttacking || !_player || _playerDead) return false;
    if (Time::Now() < _staggerEndTime || Time::Now() - _lastAttackTime < _difficulty->AttackCooldown) return false;
    const float distance = DistanceToPlayer();
    if (distance < _minAttackDistance || distance > _maxAttackDistance) return false;
    // This is rolled anew every frame, so an aggression of 0.5 delays an attack by about one frame
    // on average.
    if (Random::Value() > _difficulty->Aggression) return false;
    // Both rolls must succeed while the player attacks: with the defaults the chance is 0.5 * 0.3
    // = 0.15 per frame.
    if (IsPlayerAttacking() && Random::Value() > _difficulty->PunishChance) return false;
    return !(_difficulty->GroundAttackOnly && IsFalling());
}

Routine EnemyAI::Attack() {
    _isAttacking = true;
    // The cooldown runs from the decision and not from the end of the attack. With a cooldown of
    // 2.5 s and a delay of 1.5 s, only 1 s of it is left when drawing begins. An attack that is
    // cancelled uses it up too.
    _lastAttackTime = Time::Now();
    co_await Seconds(_difficulty->ReactionDelay);

    // The world may have changed during the delay, and the selection below dereferences the
    // player.
    if (IsDead() || !_player) {
        _isAttacking = false;
        co_return;
    }
    if (Time::Now() < _staggerEndTime) {
        Log::Info("[EnemyAI] Hit during reaction delay — cancelling attack.");
        _isAttacking = false;
        co_return;
    }

    const auto selection = SelectAttack();
    std::vector<Vec3> points = ObtainLine(selection);
    if (points.size() < 2) {
        Log::Warning("[EnemyAI] No valid line for '{}' — skipping.", NameOf(selection.Pattern));
        _isAttacking = false;
    } else if (!_linePrefab) {
        Log::Error("[EnemyAI] Line prefab not assigned!");
        _isAttacking = false;
    } else {
        // Awaited within this routine, so `_preparation` stays set until the launch. Otherwise
        // `OnUpdate` would find an attack that is not travelling yet and cancel it.
        co_await DrawAndLaunch(std::move(points), selection.AnchorName);
    }
}

EnemyPatternSelector::SelectionResult EnemyAI::SelectAttack() const {
    const Vec3 toPlayer = _player->Position() - Object().Position();
    // Without a `Health` the enemy is judged to be at full strength.
    const float healthRatio = _health ? _health->CurrentHealth() / _health->MaxHealth() : 1;
    // Without a facer the side of the player decides, and a player exactly above or below counts
    // as left.
    const bool facingRight = _enemyFacer ? _enemyFacer->FacingRight() : toPlayer.x > 0;
    return _patternSelector->Select(DistanceToPlayer(), IsPlayerAttacking(), healthRatio, toPlayer.y > _aboveThreshold,
                                    facingRight);
}

std::vector<Vec3> EnemyAI::ObtainLine(const EnemyPatternSelector::SelectionResult& selection) const {
    const auto limb = _anchorProvider ? _anchorProvider->FindAnchor(selection.AnchorName) : std::nullopt;
    // A limb that cannot be found is replaced by the enemy's own position, so a line can still be
    // made.
    const Vec3 anchor = limb.value_or(Object().Position());
    if (_recordedSelector) {
        auto recorded = _recordedSelector->GetPoints(NameOf(selection.Pattern), anchor, _player->Position());
        // A recorded line wins over a generated one; an empty result falls through to the
        // generator.
        if (!recorded.empty()) return recorded;
    }
    // The selector's `Backward` means "to the left", but the generator's means "away from the player".
    const auto direction =
        selection.Direction == LineDirection::Backward ? LineDirection::Forward : selection.Direction;
    return _lineGenerator.Generate(selection.Pattern, direction, anchor, _player->Position());
}

Routine EnemyAI::DrawAndLaunch(std::vector<Vec3> points, std::string_view anchorName) {
    const std::vector<Vec3> samples = ResampleLine(points, _smoothSamplesPerUnit);
    if (_currentLineGO) _currentLineGO->Destroy();
    _currentLineGO = &_linePrefab->Instantiate(samples.front());
    // Disabling the renderer only hides the line. It is still drawn point by point, so the attack
    // takes equally long.
    if (auto* renderer = _currentLineGO->Get<LineRenderer>()) renderer->SetEnabled(_showDrawnLine);
    const Handle<Line> line = _currentLineGO->Get<Line>();
    if (line) line->SetPosition(samples.front());

    float covered = 0;
    for (std::size_t next = 1; line && next < samples.size();) {
        // Distance left over is carried into the next frame, which keeps the speed independent of
        // the frame rate. With points 0.2 apart and 0.5 covered, two points are added and 0.1
        // remains.
        covered += _lineDrawSpeed * Time::Delta();
        for (; next < samples.size() && covered >= glm::distance(samples[next - 1], samples[next]); ++next) {
            covered -= glm::distance(samples[next - 1], samples[next]);
            line->SetPosition(samples[next]);
        }
        co_await NextFrame();
        // The line may have been destroyed while the routine slept, and `Launch` dereferences it
        // without a check of its own.
        if (!_currentLineGO || IsDead()) {
            CancelDrawing();
            co_return;
        }
    }
    Launch(points, anchorName);
}

void EnemyAI::Launch(const std::vector<Vec3>& points, std::string_view anchorName) {
    const auto* line = _currentLineGO->Get<Line>();
    // A prefab without a `Line` skips the drawing loop and arrives here with a count of 0, so it
    // is dropped like a line that is too short.
    const int count = line ? line->PositionCount() : 0;
    if (count < 2) {
        Log::Warning("[EnemyAI] LineRenderer has only {} points — aborting.", count);
        CancelDrawing();
    } else if (_lineFollower) {
        // The path comes from the drawn line, while the points passed beside it are those from
        // before the resampling.
        _lineFollower->Begin(std::make_unique<LinePath>(*line->Renderer()), points, anchorName,
                             _lineFollower->Object().Position());
    }
}

void EnemyAI::CancelDrawing() {
    // The handle is emptied as the line is taken, so calling this again, or with no line, only
    // clears the flag.
    if (const auto line = std::exchange(_currentLineGO, nullptr)) line->Destroy();
    _isAttacking = false;
}

void EnemyAI::WatchPlayerHealth() {
    // Dropping the old subscription first prevents a second one when the same player is set again,
    // and stops a former player's death from being celebrated.
    if (_playerHealth) _playerHealth->OnDied.Unsubscribe(this);
    // With a player set, its own `Health` replaces an assigned one, even by null. Without a player
    // the assigned one stays in use.
    if (_player) _playerHealth = _player->Get<Health>();
    if (_playerHealth) _playerHealth->OnDied.Subscribe(this, &EnemyAI::OnPlayerDied);
    // The player may already be dead when set, in which case no event will follow to say so.
    _playerDead = _playerHealth && _playerHealth->IsDead();
}

void EnemyAI::OnHit() {
    // A waiting `Celebrate` survives a hit, because no attack is in progress while it runs.
    if (_isAttacking) ForceStop();
    if (!_difficulty || _difficulty->HitStaggerDuration <= 0) return;
    // A further hit restarts the pause and does not add to it: with 1.5 s, hits at 10 and 11 end
    // it at 12.5.
    _staggerEndTime = Time::Now() + _difficulty->HitStaggerDuration;
    Log::Info("[EnemyAI] Hit stagger — pausing attacks for {:.1f}s.", _difficulty->HitStaggerDuration);
}

void EnemyAI::OnPlayerDied() {
    _playerDead = true;
    // Must come before the start of `Celebrate`, since it stops every routine of this component.
    ForceStop();
    Start(Celebrate());
}

Routine EnemyAI::Celebrate() {
    // The winning blow is usually struck along a path, and the fall that follows would end the victory state.
    co_await Until([this] { return !IsTravelling(); });
    // The fall is checked only once the travel is over, as the enemy may be left in the air where
    // its path ends.
    if (IsFalling()) {
        Log::Info("[EnemyAI] Waiting for landing before victory animation.");
        co_await Until([this] { return !IsFalling(); });
    }
    if (_animator && !_victoryStateName.empty()) _animator->CrossFade(_victoryStateName, VICTORY_BLEND_TIME);
    Log::Info("[EnemyAI] Player defeated — playing victory state.");
}

bool EnemyAI::IsDead() const {
    return _health && _health->IsDead();
}

bool EnemyAI::IsTravelling() const {
    return _lineFollower && _lineFollower->IsAttacking();
}

bool EnemyAI::IsFalling() const {
    // Without a faller the enemy counts as grounded, so nothing waits for a landing.
    return _gravityFaller && !_gravityFaller->IsGrounded();
}

bool EnemyAI::IsPlayerAttacking() const {
    // Expects a player to be set; the callers check that first.
    const auto* combat = _player->Get<CombatController>();
    return combat && combat->AttackPriority() > 0;
}

float EnemyAI::DistanceToPlayer() const {
    return glm::distance(_player->Position(), Object().Position());
}

}  // namespace vantor
