// One 2D physics world (Box2D underneath). Canvas units; y grows downwards;
// gravity in canvas-world terms, m/s^2 with y down (0, 10) = falling.
//
// Sensor bodies follow their display object (moved by code or by a transition)
// and report overlap begin/end after the step, to every collision listener of
// both bodies, never inside a call of game code. Plain dynamic bodies fall under
// gravity and take forces; their display object follows them.
#pragma once

#include <functional>
#include <vector>

#include "engine/display.h"

namespace engine {

struct CollisionEvent {
    enum class Phase { Began, Ended } phase = Phase::Began;
    Id self = kNoId;   // the body whose listener is called
    Id other = kNoId;  // the other body
    Node selfNode, otherNode;
};

class Physics {
public:
    explicit Physics(Engine& engine) : engine_(engine) {}

    void setGravity(float gx, float gy);
    Vec2 gravity() const;

    // A dynamic sensor body with a polygon outline, in canvas units relative to the
    // object's centre; sleeping disabled.
    Id addSensorBody(Node node, std::vector<Vec2> outline);
    // A plain dynamic body with the object's box as shape.
    Id addDynamicBody(Node node, float density = 1, float friction = 0.3f, float bounce = 0.2f);
    // Applies a force (Box2D newtons: 30 canvas units per metre) at a canvas point.
    void applyForce(Id body, float fx, float fy, float px, float py);
    void setLinearVelocity(Id body, float vx, float vy);
    Vec2 linearVelocity(Id body) const;

    Id addCollisionListener(Id body, std::function<void(const CollisionEvent&)> fn);
    void removeCollisionListener(Id body, Id listener);
    void removeAllCollisionListeners(Id body);
    void removeBody(Id body);  // also when its object is removed
    Node nodeOf(Id body) const;
    bool isBody(Id body) const;

private:
    Engine& engine_;
};

}  // namespace engine
