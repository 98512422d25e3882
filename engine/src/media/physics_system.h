// The one physics world (Box2D), in canvas units outside and metres inside.
// Overlaps are collected while the world steps and reported after the step,
// so no game code ever runs inside Box2D.
#pragma once

#include <box2d/box2d.h>

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics.h"
#include "internal.h"

namespace engine::media {

// Canvas units per metre of the world.
inline constexpr float kPixelsPerMetre = 30.0f;

class PhysicsSystem final : public Subsystem {
public:
    explicit PhysicsSystem(Engine& engine);
    ~PhysicsSystem() override;

    static PhysicsSystem& of(Engine& engine);
    static const PhysicsSystem& of(const Engine& engine);

    void setGravity(float gx, float gy);
    Vec2 gravity() const;

    Id addSensorBody(Node node, const std::vector<Vec2>& outline);
    Id addDynamicBody(Node node, float density, float friction, float bounce);
    void applyForce(Id body, float fx, float fy, float px, float py);
    void setLinearVelocity(Id body, float vx, float vy);
    Vec2 linearVelocity(Id body) const;

    Id addListener(Id body, std::function<void(const CollisionEvent&)> fn);
    void removeListener(Id body, Id listener);
    void removeAllListeners(Id body);
    void removeBody(Id body);
    Node nodeOf(Id body) const;
    bool isBody(Id body) const { return bodies_.count(body) != 0; }
    // Canvas position of a body's centre (for tests and the dump).
    Vec2 positionOf(Id body) const;

    // The frame's physics phase: sensors take their objects' positions, the
    // world steps one frame, plain bodies move their objects, then overlap
    // begin/end reports go to the listeners of both bodies.
    void step();
    void frame(double) override { step(); }

    // A scene was left: its bodies and listeners go.
    void releaseOwner(OwnerId owner) override;
    // An object was removed from the display: its bodies go.
    void nodeRemoved(Id node) override;

private:
    struct Listener {
        Id id = kNoId;
        std::function<void(const CollisionEvent&)> fn;
        OwnerId owner = kAppOwner;
    };
    struct Body {
        b2Body* body = nullptr;
        Node node;
        bool sensor = false;
        OwnerId owner = kAppOwner;
        Vec2 written;  // canvas centre last given to the object by the world
        std::vector<Listener> listeners;
    };
    struct Report {
        bool began = true;
        Id a = kNoId, b = kNoId;
    };
    class ContactCollector;

    Body* find(Id body);
    const Body* find(Id body) const;
    void deliver(const Report& r);

    Engine& engine_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactCollector> collector_;
    std::unordered_map<Id, Body> bodies_;
    std::map<std::pair<Id, Id>, int> touching_;  // fixture contacts per body pair
    std::vector<Report> reports_;
};

// The canvas position of an object's centre, and placing an object so that
// its centre lands on a canvas point (through its parents' transforms).
Vec2 canvasCentre(Engine& engine, Id node);
void placeCentreOnCanvas(Engine& engine, Node& node, Vec2 canvas);

}  // namespace engine::media
