// The game's push button: a picture with a centred label that fires once when
// a touch ends on it, then greys itself and stops listening until activa().
// No focus is taken, so the button under the finger when it lifts is the one
// that fires.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/engine.h"

namespace tambolo {

class Widget2 : public std::enable_shared_from_this<Widget2> {
public:
    // Builds the group at (x, y) inside `parent`, named `nombre`; its picture
    // is `<nombre>.img`, its label `<nombre>.txt`. imageScale scales the
    // picture only.
    static std::shared_ptr<Widget2> nuevo(engine::Engine& engine, engine::Node parent,
                                          const std::string& nombre, float x, float y,
                                          const std::string& imageFile, const std::string& label,
                                          const std::string& fontName, int fontSize,
                                          std::function<void()> onRelease, float imageScale);

    void activa();     // listens again, picture in its own colours
    void desactiva();  // deaf, picture tinted grey (128, 128, 128)
    bool activo() const { return listener_ != engine::kNoId; }

    engine::Node grupo, img, txt;
    std::function<void()> release;

private:
    engine::Id listener_ = engine::kNoId;
};

}  // namespace tambolo
