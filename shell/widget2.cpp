#include "shell/widget2.h"

namespace tambolo {

std::shared_ptr<Widget2> Widget2::nuevo(engine::Engine& engine, engine::Node parent,
                                        const std::string& nombre, float x, float y,
                                        const std::string& imageFile, const std::string& label,
                                        const std::string& fontName, int fontSize,
                                        std::function<void()> onRelease, float imageScale) {
    auto b = std::make_shared<Widget2>();
    b->release = std::move(onRelease);
    b->grupo = engine.display().newGroup(parent);
    b->grupo.setName(nombre);
    b->img = engine.display().newImage(b->grupo, imageFile);
    b->img.setName(nombre + ".img");
    b->img.setPosition(0, 0);
    b->img.setScale(imageScale, imageScale);
    engine::TextOptions o;
    o.text = label;
    o.font = fontName;
    o.fontSize = fontSize;
    b->txt = engine.display().newText(b->grupo, o);
    b->txt.setName(nombre + ".txt");
    b->txt.setPosition(0, 0);
    b->grupo.setPosition(x, y);
    b->activa();
    return b;
}

void Widget2::activa() {
    img.setFillColor(engine::Color{1, 1, 1, 1});
    if (listener_ != engine::kNoId) return;
    // The listener holds the button weakly: the scene owns it, the view only shows it.
    std::weak_ptr<Widget2> yo = weak_from_this();
    listener_ = grupo.addTouchListener([yo](const engine::TouchEvent& e) {
        if (e.phase != engine::TouchPhase::Ended) return false;
        auto b = yo.lock();
        if (!b || !b->activo()) return false;
        // The callback runs first (it may start a scene change); the button
        // then shows grey through the cross-fade.
        if (b->release) b->release();
        b->desactiva();
        return true;
    });
}

void Widget2::desactiva() {
    if (listener_ != engine::kNoId) {
        grupo.removeListener(listener_);
        listener_ = engine::kNoId;
    }
    img.setFillColor(engine::Color{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1});
}

}  // namespace tambolo
