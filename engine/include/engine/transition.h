// Tweened transitions of x, y, alpha and scale. Each property given in a
// TweenTarget goes from its value when the tween starts (after the delay) to the
// target, over timeMs. A tween belongs to the object it moves: removing the
// object cancels it.
#pragma once

#include <functional>
#include <optional>

#include "engine/display.h"

namespace engine {

enum class Easing { Linear, OutQuad };

struct TweenTarget {
    std::optional<float> x, y, alpha, xScale, yScale;
};

struct TweenOptions {
    double timeMs = 500;  // the default time
    double delayMs = 0;
    Easing easing = Easing::Linear;
    std::function<void(Node)> onComplete;  // after the end values are set
};

class Transitions {
public:
    explicit Transitions(Engine& engine) : engine_(engine) {}

    Id to(Node node, TweenTarget target, TweenOptions options = {});
    // Stops the tween where it stands (also during its delay); no completion call.
    // Unknown or finished ids are ignored. Asked by a scene's exit step for its
    // own tweens, it takes effect when the scene's view is gone (the end of
    // the cross-fade): the view fades out still moving.
    void cancel(Id tween);
    void cancelAllOf(Node node);
    bool isRunning(Id tween) const;

private:
    Engine& engine_;
};

}  // namespace engine
