#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/core/AppState.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsProxy.h"

namespace vantor {

namespace {

constexpr float GRAVITY = 14;              // figures the size of toys look adrift at 9.81
constexpr float LONGEST_SUBSTEP = 0.011f;  // seconds; joints stretch visibly at twice this
constexpr int SOLVER_ITERATIONS = 16;

/// Keeps the bodies of one ragdoll, which overlap at every joint, from pushing each other apart.
class AssemblyFilter final : public btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        return (first->m_collisionFilterGroup & second->m_collisionFilterMask) != 0 &&
               AssemblyOf(*first) != AssemblyOf(*second);
    }

    static std::uint32_t AssemblyOf(const btBroadphaseProxy& entry) {
        const auto* body = static_cast<const btCollisionObject*>(entry.m_clientObject);
        return static_cast<const PhysicsProxy*>(body->getUserPointer())->Assembly();
    }
};

/// Moves the objects of simulated bodies every frame, since steps and frames do not keep the same beat.
class BodyInterpolation final : public System {
public:
    BodyInterpolation() : System(Phase::Animation) {}

    void Run() override {
        const float stepFraction = Time::StepFraction();
        for (const auto& proxy : PhysicsWorld::Current().Proxies()) proxy->MoveObject(stepFraction);
    }
};

// The default pools take 4 MB. Pairs beyond these come from the heap.
btDefaultCollisionConstructionInfo SmallPools() {
    constexpr int POOLED_PAIRS = 512;
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = POOLED_PAIRS;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = POOLED_PAIRS;
    return pools;
}

/// Bullet sizes a few of its solver's arrays to each step's bodies and contacts exactly, so that every new record, as
/// when a ragdoll first lands, would take them from the heap again in the middle of a fight. These hold a fight's.
class PresizedSolver final : public btSequentialImpulseConstraintSolver {
public:
    PresizedSolver() {
        constexpr int BODIES = 128;     // four ragdolls of 13 bones and the rest, with room
        constexpr int CONTACTS = 1024;  // points of contact in one island, each with its friction
        m_tmpSolverBodyPool.reserve(BODIES);
        m_orderNonContactConstraintPool.reserve(CONTACTS);
        m_orderTmpConstraintPool.reserve(2 * CONTACTS);
        m_orderFrictionConstraintPool.reserve(2 * CONTACTS);
    }
};

}  // namespace

struct PhysicsWorld::Simulation {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    AssemblyFilter filter;
    btDbvtBroadphase broadphase;
    PresizedSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld() : System(Phase::Physics), _simulation(std::make_unique<Simulation>()) {
    btDiscreteDynamicsWorld& world = _simulation->world;
    world.setGravity(ToBullet(-UP * GRAVITY));
    world.getSolverInfo().m_numIterations = SOLVER_ITERATIONS;
    world.getPairCache()->setOverlapFilterCallback(&_simulation->filter);
    AppState<BodyInterpolation>();
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() {
    return AppState<PhysicsWorld>();
}

PhysicsProxy& PhysicsWorld::Add(Collider& collider) {
    return *_proxies.emplace_back(std::make_unique<PhysicsProxy>(collider, _simulation->world, ++_lastSerial));
}

void PhysicsWorld::Remove(const PhysicsProxy& proxy) {
    std::erase_if(_proxies, [&](const auto& candidate) { return candidate.get() == &proxy; });
}

void PhysicsWorld::Run() {
    bool anyMoving = false;
    for (const auto& proxy : _proxies) {
        proxy->BeginStep();
        anyMoving = anyMoving || proxy->IsMoving();
    }
    if (anyMoving) {
        const float substeps = std::ceil(Time::FixedStep() / LONGEST_SUBSTEP);
        for (int i = 0; i < static_cast<int>(substeps); ++i) {
            _simulation->world.stepSimulation(Time::FixedStep() / substeps, 0);
        }
    }
    _contacts.Update(_proxies);
}

}  // namespace vantor
