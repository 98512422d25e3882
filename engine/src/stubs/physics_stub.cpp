// Stand-in for the physics subsystem while engine/src/media/physics.cpp is absent.
#include "internal.h"

namespace engine {

std::unique_ptr<Subsystem> makePhysicsSystem(Engine&) { return std::make_unique<Subsystem>(); }

void Physics::setGravity(float, float) {}
Vec2 Physics::gravity() const { return {0, 10}; }
Id Physics::addSensorBody(Node, std::vector<Vec2>) { return kNoId; }
Id Physics::addDynamicBody(Node, float, float, float) { return kNoId; }
void Physics::applyForce(Id, float, float, float, float) {}
void Physics::setLinearVelocity(Id, float, float) {}
Vec2 Physics::linearVelocity(Id) const { return {}; }
Id Physics::addCollisionListener(Id, std::function<void(const CollisionEvent&)>) { return kNoId; }
void Physics::removeCollisionListener(Id, Id) {}
void Physics::removeAllCollisionListeners(Id) {}
void Physics::removeBody(Id) {}
Node Physics::nodeOf(Id) const { return {}; }
bool Physics::isBody(Id) const { return false; }

}  // namespace engine
