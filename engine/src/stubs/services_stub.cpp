// Stand-in for storage and analytics while engine/src/media/services.cpp is
// absent: values live in memory only.
#include <map>

#include "internal.h"

namespace engine {

namespace {
std::map<std::string, std::string>& memory() {
    static std::map<std::string, std::string> m;
    return m;
}
}  // namespace

std::unique_ptr<Subsystem> makeServicesSystem(Engine&) { return std::make_unique<Subsystem>(); }

bool Storage::save(const std::string& name, const std::string& value) {
    memory()[name] = value;
    engine_.emitEvent("store " + name + " = " + value);
    return true;
}
std::string Storage::load(const std::string& name) const {
    auto it = memory().find(name);
    return it == memory().end() ? "empty" : it->second;
}
const std::string& Storage::folder() const { return engine_.config().dataDir; }

void Analytics::init(const std::string&) {}
void Analytics::logEvent(const std::string& text) { engine_.emitEvent("analytics " + text); }
bool Analytics::started() const { return false; }

}  // namespace engine
