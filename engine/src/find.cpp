// Looking display objects up by name: for tests, the runner and debugging.
#include "engine/engine.h"

namespace engine {

Node Display::find(const std::string& name, Node from) {
    if (!from.valid()) from = stage();
    if (from.name() == name) return from;
    for (int i = 0; i < from.numChildren(); ++i)
        if (Node found = find(name, from.child(i)); found.valid()) return found;
    return {};
}

}  // namespace engine
