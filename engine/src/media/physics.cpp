// The physics service: the public Physics calls over the physics subsystem.
#include "internal.h"
#include "media/physics_system.h"

namespace engine {

using media::PhysicsSystem;

std::unique_ptr<Subsystem> makePhysicsSystem(Engine& engine) {
    return std::make_unique<PhysicsSystem>(engine);
}

void Physics::setGravity(float gx, float gy) { PhysicsSystem::of(engine_).setGravity(gx, gy); }
Vec2 Physics::gravity() const { return PhysicsSystem::of(engine_).gravity(); }
Id Physics::addSensorBody(Node node, std::vector<Vec2> outline) {
    return PhysicsSystem::of(engine_).addSensorBody(node, outline);
}
Id Physics::addDynamicBody(Node node, float density, float friction, float bounce) {
    return PhysicsSystem::of(engine_).addDynamicBody(node, density, friction, bounce);
}
void Physics::applyForce(Id body, float fx, float fy, float px, float py) {
    PhysicsSystem::of(engine_).applyForce(body, fx, fy, px, py);
}
void Physics::setLinearVelocity(Id body, float vx, float vy) {
    PhysicsSystem::of(engine_).setLinearVelocity(body, vx, vy);
}
Vec2 Physics::linearVelocity(Id body) const { return PhysicsSystem::of(engine_).linearVelocity(body); }
Id Physics::addCollisionListener(Id body, std::function<void(const CollisionEvent&)> fn) {
    return PhysicsSystem::of(engine_).addListener(body, std::move(fn));
}
void Physics::removeCollisionListener(Id body, Id listener) {
    PhysicsSystem::of(engine_).removeListener(body, listener);
}
void Physics::removeAllCollisionListeners(Id body) { PhysicsSystem::of(engine_).removeAllListeners(body); }
void Physics::removeBody(Id body) { PhysicsSystem::of(engine_).removeBody(body); }
Node Physics::nodeOf(Id body) const { return PhysicsSystem::of(engine_).nodeOf(body); }
bool Physics::isBody(Id body) const { return PhysicsSystem::of(engine_).isBody(body); }

}  // namespace engine
