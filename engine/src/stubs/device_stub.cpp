// Stand-in for the locale reading while engine/src/media/device.cpp is absent.
#include "engine/services.h"

namespace engine {

std::string languageFromLocale(const std::string& locale) {
    if (locale.size() >= 2 && locale != "C" && locale.rfind("POSIX", 0) != 0) return locale.substr(0, 2);
    return "en";
}

}  // namespace engine
