#pragma once

namespace vantor {

class ILinePath;

/// Advances a distance along a path, frame by frame.
class ILineTraverser {
public:
    virtual ~ILineTraverser() = default;

    virtual bool IsFinished() const = 0;
    virtual float CurrentDistance() const = 0;

    /// Starts a run over the whole path, which must outlive the run.
    virtual void Initialize(const ILinePath& path) = 0;

    /// Returns the new distance, which stays put once the run is finished.
    virtual float Step(float deltaTime) = 0;

    virtual void Reset() = 0;
};

class ConstantSpeedTraverser final : public ILineTraverser {
public:
    /// In world units per second.
    explicit ConstantSpeedTraverser(float speed) : _speed(speed) {}

    float Speed() const { return _speed; }
    bool IsFinished() const override { return _isFinished; }
    float CurrentDistance() const override { return _currentDistance; }

    void Initialize(const ILinePath& path) override;
    float Step(float deltaTime) override;
    void Reset() override;

    /// After `Initialize`: ends the run at that length, or at the path's end if that comes first.
    void SetEffectiveLength(float length);

private:
    float _speed;
    const ILinePath* _path = nullptr;
    float _effectiveLength = 0;
    float _currentDistance = 0;
    bool _isFinished = false;
};

}  // namespace vantor
