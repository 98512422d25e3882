#include "media/physics_system.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace engine::media {

namespace {

b2Vec2 toWorld(float x, float y) { return b2Vec2(x / kPixelsPerMetre, y / kPixelsPerMetre); }
Vec2 toCanvas(const b2Vec2& v) { return Vec2{v.x * kPixelsPerMetre, v.y * kPixelsPerMetre}; }

Id bodyIdOf(b2Fixture* f) { return static_cast<Id>(f->GetBody()->GetUserData().pointer); }

std::pair<Id, Id> pairOf(Id a, Id b) { return a < b ? std::make_pair(a, b) : std::make_pair(b, a); }

}  // namespace

Vec2 canvasCentre(Engine& engine, Id node) { return engine.impl().worldXform(node).apply(0, 0); }

void placeCentreOnCanvas(Engine& engine, Node& node, Vec2 canvas) {
    Engine::Impl& impl = engine.impl();
    const NodeRec* rec = impl.node(node.id());
    if (!rec) return;
    Xform parent = rec->parent != kNoId ? impl.worldXform(rec->parent) : Xform{};
    if (parent.sx == 0 || parent.sy == 0) return;
    node.setPosition((canvas.x - parent.tx) / parent.sx, (canvas.y - parent.ty) / parent.sy);
}

PhysicsSystem& PhysicsSystem::of(Engine& engine) {
    return static_cast<PhysicsSystem&>(*engine.impl().physicsSys);
}
const PhysicsSystem& PhysicsSystem::of(const Engine& engine) {
    return static_cast<const PhysicsSystem&>(*engine.impl().physicsSys);
}

// Counts touching fixture pairs per body pair while the world steps (or
// destroys a body); a report is made when a pair starts or stops touching.
class PhysicsSystem::ContactCollector final : public b2ContactListener {
public:
    explicit ContactCollector(PhysicsSystem& sys) : sys_(sys) {}
    void BeginContact(b2Contact* c) override { change(c, +1); }
    void EndContact(b2Contact* c) override { change(c, -1); }

private:
    void change(b2Contact* c, int delta) {
        Id a = bodyIdOf(c->GetFixtureA()), b = bodyIdOf(c->GetFixtureB());
        if (a == b) return;
        auto key = pairOf(a, b);
        int& n = sys_.touching_[key];
        int before = n;
        n = std::max(0, n + delta);
        if (before == 0 && n > 0) sys_.reports_.push_back({true, key.first, key.second});
        if (before > 0 && n == 0) {
            sys_.reports_.push_back({false, key.first, key.second});
            sys_.touching_.erase(key);
        }
    }
    PhysicsSystem& sys_;
};

PhysicsSystem::PhysicsSystem(Engine& engine)
    : engine_(engine), world_(std::make_unique<b2World>(b2Vec2(0, 9.8f))),
      collector_(std::make_unique<ContactCollector>(*this)) {
    world_->SetContactListener(collector_.get());
}

PhysicsSystem::~PhysicsSystem() {
    // Destroying the world reports nothing to anyone.
    world_->SetContactListener(nullptr);
}

void PhysicsSystem::setGravity(float gx, float gy) {
    world_->SetGravity(b2Vec2(gx, gy));
    // Bodies resting asleep would not notice the change.
    for (auto& [id, b] : bodies_) b.body->SetAwake(true);
}

Vec2 PhysicsSystem::gravity() const {
    b2Vec2 g = world_->GetGravity();
    return Vec2{g.x, g.y};
}

PhysicsSystem::Body* PhysicsSystem::find(Id body) {
    auto it = bodies_.find(body);
    return it == bodies_.end() ? nullptr : &it->second;
}

const PhysicsSystem::Body* PhysicsSystem::find(Id body) const {
    auto it = bodies_.find(body);
    return it == bodies_.end() ? nullptr : &it->second;
}

Id PhysicsSystem::addSensorBody(Node node, const std::vector<Vec2>& outline) {
    if (!node.valid() || outline.size() < 3) {
        engine_.console("physics: a sensor body needs an object and at least 3 outline points");
        return kNoId;
    }
    const Id id = engine_.impl().newId();
    Vec2 c = canvasCentre(engine_, node.id());
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = toWorld(c.x, c.y);
    def.gravityScale = 0;
    def.allowSleep = false;
    def.fixedRotation = true;
    def.userData.pointer = id;
    b2Body* body = world_->CreateBody(&def);

    // Box2D polygons hold at most 8 points: a longer outline is cut into a fan
    // of pieces around its first point.
    std::vector<b2Vec2> pts;
    for (const Vec2& p : outline) pts.push_back(toWorld(p.x, p.y));
    auto addPiece = [&](const std::vector<b2Vec2>& piece) {
        // Box2D cannot take a piece with no area (it would assert).
        float area2 = 0;
        for (size_t i = 0; i < piece.size(); ++i) {
            const b2Vec2& p = piece[i];
            const b2Vec2& q = piece[(i + 1) % piece.size()];
            area2 += p.x * q.y - q.x * p.y;
        }
        if (std::fabs(area2) < 1e-4f) return;
        b2PolygonShape shape;
        shape.Set(piece.data(), static_cast<int32>(piece.size()));
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.isSensor = true;
        fd.density = 1;
        body->CreateFixture(&fd);
    };
    if (pts.size() <= static_cast<size_t>(b2_maxPolygonVertices)) {
        addPiece(pts);
    } else {
        for (size_t i = 1; i + 1 < pts.size(); i += b2_maxPolygonVertices - 2) {
            std::vector<b2Vec2> piece{pts[0]};
            for (size_t k = i; k < pts.size() && piece.size() < size_t(b2_maxPolygonVertices); ++k)
                piece.push_back(pts[k]);
            addPiece(piece);
        }
    }
    if (!body->GetFixtureList()) engine_.console("physics: a sensor outline with no area overlaps nothing");
    Body b;
    b.body = body;
    b.node = node;
    b.sensor = true;
    b.owner = engine_.impl().currentOwner;
    b.written = c;
    bodies_.emplace(id, std::move(b));
    return id;
}

Id PhysicsSystem::addDynamicBody(Node node, float density, float friction, float bounce) {
    if (!node.valid()) return kNoId;
    const Id id = engine_.impl().newId();
    Rect r = engine_.impl().canvasBounds(node.id());
    Vec2 c = canvasCentre(engine_, node.id());
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = toWorld(c.x, c.y);
    def.userData.pointer = id;
    b2Body* body = world_->CreateBody(&def);
    b2PolygonShape shape;
    // The picture's box; a picture of no size still gets a small body.
    float hw = std::max(r.width, 1.0f) / 2, hh = std::max(r.height, 1.0f) / 2;
    shape.SetAsBox(hw / kPixelsPerMetre, hh / kPixelsPerMetre);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.density = density;
    fd.friction = friction;
    fd.restitution = bounce;
    body->CreateFixture(&fd);
    Body b;
    b.body = body;
    b.node = node;
    b.owner = engine_.impl().currentOwner;
    b.written = c;
    bodies_.emplace(id, std::move(b));
    return id;
}

void PhysicsSystem::applyForce(Id body, float fx, float fy, float px, float py) {
    if (Body* b = find(body)) b->body->ApplyForce(b2Vec2(fx, fy), toWorld(px, py), true);
}

void PhysicsSystem::setLinearVelocity(Id body, float vx, float vy) {
    if (Body* b = find(body)) b->body->SetLinearVelocity(toWorld(vx, vy));
}

Vec2 PhysicsSystem::linearVelocity(Id body) const {
    const Body* b = find(body);
    return b ? toCanvas(b->body->GetLinearVelocity()) : Vec2{};
}

Vec2 PhysicsSystem::positionOf(Id body) const {
    const Body* b = find(body);
    return b ? toCanvas(b->body->GetPosition()) : Vec2{};
}

Id PhysicsSystem::addListener(Id body, std::function<void(const CollisionEvent&)> fn) {
    Body* b = find(body);
    if (!b || !fn) return kNoId;
    Id id = engine_.impl().newId();
    b->listeners.push_back({id, std::move(fn), engine_.impl().currentOwner});
    return id;
}

void PhysicsSystem::removeListener(Id body, Id listener) {
    if (Body* b = find(body))
        std::erase_if(b->listeners, [&](const Listener& l) { return l.id == listener; });
}

void PhysicsSystem::removeAllListeners(Id body) {
    if (Body* b = find(body)) b->listeners.clear();
}

void PhysicsSystem::removeBody(Id body) {
    auto it = bodies_.find(body);
    if (it == bodies_.end()) return;
    b2Body* b = it->second.body;
    bodies_.erase(it);
    // The world reports the end of this body's overlaps (to the other bodies,
    // after the next step).
    world_->DestroyBody(b);
}

Node PhysicsSystem::nodeOf(Id body) const {
    const Body* b = find(body);
    return b ? b->node : Node{};
}

void PhysicsSystem::step() {
    std::vector<Id> gone;
    for (auto& [id, b] : bodies_)
        if (!b.node.valid()) gone.push_back(id);
    for (Id id : gone) removeBody(id);

    for (auto& [id, b] : bodies_) {
        Vec2 c = canvasCentre(engine_, b.node.id());
        if (b.sensor) {
            b.body->SetTransform(toWorld(c.x, c.y), 0);
            b.body->SetLinearVelocity(b2Vec2(0, 0));
            b.written = c;
        } else if (std::fabs(c.x - b.written.x) > 0.01f || std::fabs(c.y - b.written.y) > 0.01f) {
            // The game moved the object: the body goes with it.
            b.body->SetTransform(toWorld(c.x, c.y), b.body->GetAngle());
            b.body->SetAwake(true);
        }
    }
    world_->Step(static_cast<float>(kFrameMs / 1000.0), 8, 3);
    for (auto& [id, b] : bodies_) {
        if (b.sensor) continue;
        Vec2 p = toCanvas(b.body->GetPosition());
        placeCentreOnCanvas(engine_, b.node, p);
        b.written = p;
    }
    std::vector<Report> due;
    due.swap(reports_);
    for (const Report& r : due) deliver(r);
}

void PhysicsSystem::deliver(const Report& r) {
    const Id ids[2] = {r.a, r.b};
    for (int side = 0; side < 2; ++side) {
        Id self = ids[side], other = ids[1 - side];
        Body* sb = find(self);
        if (!sb) continue;
        // Listeners added or removed while reporting take effect afterwards;
        // a body removed by an earlier listener gets nothing more.
        std::vector<Id> order;
        for (const Listener& l : sb->listeners) order.push_back(l.id);
        for (Id lid : order) {
            Body* now = find(self);
            if (!now) break;
            auto it = std::find_if(now->listeners.begin(), now->listeners.end(),
                                   [&](const Listener& l) { return l.id == lid; });
            if (it == now->listeners.end()) continue;
            CollisionEvent e;
            e.phase = r.began ? CollisionEvent::Phase::Began : CollisionEvent::Phase::Ended;
            e.self = self;
            e.other = other;
            e.selfNode = now->node;
            e.otherNode = nodeOf(other);
            const OwnerId owner = it->owner;
            auto fn = it->fn;  // the listener may remove itself
            engine_.impl().runAs(owner, [&] { fn(e); });
        }
    }
}

void PhysicsSystem::releaseOwner(OwnerId owner) {
    std::vector<Id> gone;
    for (auto& [id, b] : bodies_) {
        if (b.owner == owner) gone.push_back(id);
        else std::erase_if(b.listeners, [&](const Listener& l) { return l.owner == owner; });
    }
    for (Id id : gone) removeBody(id);
    // Nothing of a left scene is reported later.
    std::erase_if(reports_, [&](const Report& r) { return !isBody(r.a) && !isBody(r.b); });
}

void PhysicsSystem::nodeRemoved(Id node) {
    std::vector<Id> gone;
    for (auto& [id, b] : bodies_)
        if (b.node.id() == node) gone.push_back(id);
    for (Id id : gone) removeBody(id);
}

}  // namespace engine::media
