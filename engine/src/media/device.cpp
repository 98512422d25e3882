// Device information: the interface language from a locale name.
#include <cctype>
#include <string>

#include "engine/services.h"

namespace engine {

std::string languageFromLocale(const std::string& locale) {
    // "es_ES.UTF-8", "es-MX", "en_US@euro": the code is what comes before the
    // first territory, encoding or modifier mark.
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    bool letters = !code.empty();
    for (char c : code)
        if (c < 'a' || c > 'z') letters = false;
    // "C", "POSIX", "" and anything that is not a language code: English.
    if (!letters || code == "c" || code == "posix") return "en";
    return code;
}

}  // namespace engine
