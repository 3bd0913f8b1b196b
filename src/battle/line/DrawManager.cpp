/*
 * Turns a press, a drag and a release into a path for the fighter. `OnPress` fixes the drawing
 * plane and spawns a line at the nearest limb, `OnUpdate` extends it, and `OnRelease` hands it to
 * the follower, whose completion event destroys it. `_currentLine` is set only while a stroke is
 * being drawn, whereas `_spawnedLines` also holds the one being followed. A cancelled stroke never
 * reaches the follower.
 */
#include "battle/line/DrawManager.h"

#include "battle/fighter/Health.h"
#include "battle/line/GroundClamp.h"
#include "battle/line/HumanoidAnchorProvider.h"
#include "battle/line/Line.h"
#include "battle/line/LineFollower.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/LineRenderer.h"

namespace vantor {

namespace {

// Room reserved in advance, not a limit: a longer stroke makes the vector grow.
constexpr std::size_t EXPECTED_RAW_POINTS = 1024;

}  // namespace

void DrawManager::Describe(Fields& fields) {
    fields.Required("_linePrefab", _linePrefab)("_cam", _cam);
    fields("_follower", _follower)("_anchorProvider", _anchorProvider)("_playerHealth", _playerHealth);
    fields("_drawDepth", _drawDepth)("_groundLayer", _groundLayer)("_groundClearance", _groundClearance);
    fields("_enableDrawCooldown", _enableDrawCooldown)("_drawCooldown", _drawCooldown);
    fields("_blockDrawWhileMoving", _blockDrawWhileMoving);
}

void DrawManager::OnCreate() {
    // A duplicate leaves before it subscribes, so one press cannot start two strokes.
    if (!BecomeInstance(Duplicate::DestroyComponent)) return;
    _anchorSelector = AnchorSelector(_anchorProvider);
    if (!_playerHealth && _follower) _playerHealth = _follower->Sibling<Health>();
    _rawPoints.reserve(EXPECTED_RAW_POINTS);
    drawInput.Started.Subscribe(this, &DrawManager::OnPress);
    drawInput.Cancelled.Subscribe(this, &DrawManager::OnRelease);
}

void DrawManager::OnEnable() {
    drawInput.Enable();
    _positionAction.Enable();
}

void DrawManager::OnDisable() {
    drawInput.Disable();
    _positionAction.Disable();
    if (_currentLine) CancelStroke();
}

void DrawManager::SetPlayerReferences(Handle<LineFollower> follower, Handle<HumanoidAnchorProvider> anchorProvider,
                                      Handle<Health> health) {
    // Must come before `_follower` changes, since the subscription belongs to the old follower and
    // is removed through that handle.
    StopAwaitingCompletion();
    _follower = follower;
    _anchorProvider = anchorProvider;
    _playerHealth = health;
    _anchorSelector = AnchorSelector(anchorProvider);
    Log::Info("[DrawManager] Player references rewired.");
}

void DrawManager::ClearAllLines() {
    DestroySpawnedLines();
    Log::Info("[DrawManager] All lines cleared.");
}

bool DrawManager::CanDraw() const {
    if (!IsActiveAndEnabled() || !_follower || !_anchorSelector.HasProvider() || IsPlayerDead()) return false;
    if (_blockDrawWhileMoving && _follower->IsAttacking()) return false;
    return !_enableDrawCooldown || Time::Now() >= _cooldownEndTime;
}

void DrawManager::OnPress() {
    if (!_cam) _cam = Camera::Main();
    // Tested before anything is destroyed, so a refused press leaves the line that the fighter is
    // following.
    if (!_cam || !CanDraw()) return;
    DestroySpawnedLines();

    // The plane passes through the fighter and faces the camera. It has to be set before
    // `GetWorldPosition` and `ProjectOntoPlane`, which both intersect it, and it stays fixed for
    // the whole stroke.
    _drawPlane = Plane::Through(_follower->Object().Position(), Normalized(-_cam->Object().Forward()));
    const Vec3 touch = GetWorldPosition();
    const AnchorPoint anchor = _anchorSelector.FindClosest(touch);
    const Vec3 start = ProjectOntoPlane(anchor.WorldPosition);
    _currentAnchorName = anchor.Name;
    // Added to each later pointer position, so the line starts at the limb and does not jump to
    // the finger. With the start at x = 1 and the touch at 1.5 the offset is -0.5, and a pointer
    // at 3 draws at 2.5.
    _anchorOffset = start - touch;

    SceneObject& line = _linePrefab->Instantiate(ClampToGround(start, _groundLayer, _groundClearance));
    _spawnedLines.emplace_back(&line);
    _currentLine = line.Get<Line>();
    // A template without a `Line` starts no stroke; its object stays listed until the lines are
    // next cleared.
    if (_currentLine) AddPoint(start);
}

void DrawManager::OnUpdate() {
    if (!_currentLine) return;
    if (IsPlayerDead() || !_cam) {
        CancelStroke();
    } else if (drawInput.IsPressed()) {
        AddPoint(GetWorldPosition() + _anchorOffset);
    }
}

void DrawManager::OnRelease() {
    if (!_currentLine) return;
    if (IsPlayerDead() || !_follower) {
        CancelStroke();
        return;
    }
    // `_currentLine` is emptied first, so the stroke is over for `OnUpdate` and `OnDisable` before
    // the attack begins.
    Launch(*std::exchange(_currentLine, nullptr));
    // The cooldown counts from the release, also after a stroke too short to launch.
    if (_enableDrawCooldown) _cooldownEndTime = Time::Now() + _drawCooldown;
}

void DrawManager::Launch(Line& line) {
    const Handle<SceneObject> object = &line.Object();
    // A tap leaves fewer than two points, which make no path.
    if (line.PositionCount() < 2) {
        DestroyLine(object);
        return;
    }
    StopAwaitingCompletion();
    // Subscribed before `Begin`, so a completion during that call is heard too. The handle is
    // captured, not the reference, because the line may be gone by then.
    _onCompleted = _follower->OnPathCompleted.Subscribe(this, [this, object] { DestroyLine(object); });
    const std::vector<Vec3> rawPoints = _rawPoints;  // a listener may clear the lines while the attack begins
    _follower->Begin(std::make_unique<LinePath>(*line.Renderer()), rawPoints, _currentAnchorName,
                     _follower->Object().Position());
}

// Needs a current line, which its callers check for.
void DrawManager::CancelStroke() {
    DestroyLine(&std::exchange(_currentLine, nullptr)->Object());
    _rawPoints.clear();
}

// Taken by value: a reference to an element of `_spawnedLines` would not survive the erasing.
void DrawManager::DestroyLine(Handle<SceneObject> line) {
    if (line) line->Destroy();
    std::erase(_spawnedLines, line);
}

void DrawManager::DestroySpawnedLines() {
    while (!_spawnedLines.empty()) DestroyLine(_spawnedLines.back());
    _currentLine = nullptr;
    _rawPoints.clear();
    StopAwaitingCompletion();
}

void DrawManager::StopAwaitingCompletion() {
    if (_follower) _follower->OnPathCompleted.Unsubscribe(_onCompleted);
    _onCompleted = Subscription::None;
}

bool DrawManager::IsPlayerDead() const {
    return _playerHealth && _playerHealth->IsDead();
}

Vec3 DrawManager::GetWorldPosition() const {
    const Ray ray = _cam->ScreenPointToRay(_positionAction.ReadValue());
    // A ray that misses the plane gives the point `_drawDepth` along it instead.
    return _drawPlane.Intersect(ray).value_or(ray.At(_drawDepth));
}

// Moves the point along the camera's line of sight, so on the screen it stays where it was. If
// that line misses the plane, the fighter's position serves.
Vec3 DrawManager::ProjectOntoPlane(Vec3 point) const {
    const Vec3 eye = _cam->Object().Position();
    return _drawPlane.Intersect({eye, Normalized(point - eye)}).value_or(_follower->Object().Position());
}

void DrawManager::AddPoint(Vec3 point) {
    // Clamped once for both uses, so the drawn line and the raw points are given the same
    // position.
    point = ClampToGround(point, _groundLayer, _groundClearance);
    _currentLine->SetPosition(point);
    _rawPoints.push_back(point);
}

}  // namespace vantor
