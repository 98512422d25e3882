// Runs a shell command and hands back what it printed: the runner tests use
// it to play a script through the built `tambolo`.
#pragma once

#include <array>
#include <cstdio>
#include <string>

namespace tambolo::pruebas {

inline std::string ejecutar(const std::string& orden) {
    std::string salida;
    FILE* f = popen(orden.c_str(), "r");
    if (!f) return salida;
    std::array<char, 4096> b;
    while (fgets(b.data(), b.size(), f)) salida += b.data();
    pclose(f);
    return salida;
}

}  // namespace tambolo::pruebas
