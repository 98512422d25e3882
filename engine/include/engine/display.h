// The display layer: a tree of named display objects reached through handles.
//
// A Node is a checked handle (engine + id), never a pointer: every call on a
// handle whose object is gone is a harmless no-op (getters return zeros/"").
//
// Placement rules:
//  - an object made with a position has its top-left corner there;
//  - an object made with no position has its top-left corner at the canvas origin;
//  - setting x/y later places the object's centre there (x()/y() read the centre);
//  - a text keeps its centre when its text changes.
// Drawing order inside a group is insertion order; inserting an object again
// into its own group brings it to the top.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/types.h"

namespace engine {

enum class NodeKind { Group, Image, Rectangle, Text, Sprite };

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    float x = 0, y = 0;            // canvas units, now
    float xStart = 0, yStart = 0;  // where the touch began
    Id target = kNoId;             // the object the event is delivered to
};

struct TapEvent {
    float x = 0, y = 0;
    int numTaps = 1;
    Id target = kNoId;
};

// Return true to report the event handled: it then goes no further down.
using TouchHandler = std::function<bool(const TouchEvent&)>;
using TapHandler = std::function<bool(const TapEvent&)>;

class Node {
public:
    Node() = default;
    Node(Engine* engine, Id id) : engine_(engine), id_(id) {}

    Id id() const { return id_; }
    Engine* engine() const { return engine_; }
    bool valid() const;  // the object still exists
    explicit operator bool() const { return valid(); }
    bool operator==(const Node& o) const { return id_ == o.id_ && engine_ == o.engine_; }

    NodeKind kind() const;
    const std::string& name() const;  // "" when stale
    void setName(const std::string& name);

    // Centre position (the sprite's frame-box centre; a group's origin).
    float x() const;
    float y() const;
    void setX(float x);
    void setY(float y);
    void setPosition(float x, float y);

    // Unscaled content size (image natural or given size, text box, group bounds).
    float width() const;
    float height() const;
    // Bounds on the canvas after scale and parents' transforms.
    Rect contentBounds() const;

    float xScale() const;
    float yScale() const;
    void setScale(float sx, float sy);  // absolute; a negative x scale mirrors
    void scaleBy(float fx, float fy);   // relative to the current scale
    void setMirrored(bool mirrored);    // x scale sign

    float alpha() const;
    void setAlpha(float alpha);  // clamped to 0..1
    bool isVisible() const;
    void setVisible(bool visible);

    // Images and sprites: multiply tint; rectangles: fill colour; texts: text colour.
    void setFillColor(Color c);
    // Rectangles: outline.
    void setStroke(Color c, float width);

    // Texts.
    const std::string& text() const;
    void setText(const std::string& text);

    // The file an image or sprite sheet was loaded from ("" otherwise).
    const std::string& file() const;

    // Groups.
    void insert(Node child);  // also moves it from another group; to the top
    int numChildren() const;
    Node child(int index) const;  // 0-based, bottom first
    Node parent() const;

    // Removes the object (and its children) from the display; listeners go too.
    void removeSelf();

    // Input. A transparent (alpha 0) or hidden object receives no new touch or
    // tap; the object holding a touch's focus receives its later phases anyway.
    Id addTouchListener(TouchHandler handler);
    Id addTapListener(TapHandler handler);
    void removeListener(Id listener);  // stale ids are ignored
    void removeAllListeners();
    // Focus: every later phase of the current touch goes to this object.
    void setFocus();
    static void clearFocus(Engine& engine);

protected:
    Engine* engine_ = nullptr;
    Id id_ = kNoId;
};

struct TextOptions {
    std::string text;
    std::string font = "TheRifleman";  // the asset pack's <font>.ttf
    int fontSize = 24;
    bool hasColor = false;  // false: the display layer's default colour (white)
    Color color;
    // Position given: top-left corner there. Box given (width > 0): wraps inside it.
    bool hasPosition = false;
    float left = 0, top = 0;
    float width = 0, height = 0;
    enum class Align { Left, Center, Right } align = Align::Center;
};

// Factories; parent must be a group (else the object goes to the stage root).
// A missing image file is reported on the console naming the file, and gives an
// empty image of size 0 (or the given size) so the game goes on.
class Display {
public:
    explicit Display(Engine& engine) : engine_(engine) {}

    Node newGroup(Node parent);
    // Natural size, top-left at the canvas origin.
    Node newImage(Node parent, const std::string& file);
    // Natural size, top-left corner at (left, top).
    Node newImage(Node parent, const std::string& file, float left, float top);
    // Sized to width x height, top-left at the canvas origin.
    Node newImageRect(Node parent, const std::string& file, float width, float height);
    // Rectangle with its top-left corner at (left, top); default fill white.
    Node newRect(Node parent, float left, float top, float width, float height);
    Node newText(Node parent, const TextOptions& options);

    Node stage();  // root of everything shown
    // The first object named `name` under `from` (the stage when not given),
    // depth first in drawing order; an invalid handle when there is none.
    Node find(const std::string& name, Node from = {});
    static Color defaultTextColor() { return Color{1, 1, 1, 1}; }

    // Per-frame listeners, called once per frame with the frame's virtual time.
    Id addEnterFrameListener(std::function<void(double nowMs)> fn);
    void removeEnterFrameListener(Id id);

private:
    Engine& engine_;
};

}  // namespace engine
