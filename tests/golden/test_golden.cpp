// Plays each script of scripts/ through the headless runner and compares
// everything it prints (event lines, dumps, errors, exit status) with the log
// recorded in expected/. A script's `# datos: name=value ...` lines fill the
// save folder before the game starts.
//
// After a change that is meant to alter a log, record it again with
//   TAMBOLO_GOLDEN_UPDATE=1 ctest -R Golden
// and commit the new logs on their own, saying why they changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "../support/proceso.h"

namespace {

namespace fs = std::filesystem;

const fs::path kCarpeta = TAMBOLO_GOLDEN_DIR;

std::vector<std::string> guiones() {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(kCarpeta / "scripts"))
        if (e.path().extension() == ".txt") r.push_back(e.path().stem().string());
    std::sort(r.begin(), r.end());
    return r;
}

std::string leer(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The save entries a script asks for, from its "# datos:" lines.
void prepararDatos(const fs::path& guion, const fs::path& datos) {
    std::ifstream in(guion);
    for (std::string l; std::getline(in, l);) {
        const std::string marca = "# datos:";
        if (l.rfind(marca, 0) != 0) continue;
        std::istringstream campos(l.substr(marca.size()));
        for (std::string par; campos >> par;) {
            const auto igual = par.find('=');
            ASSERT_NE(igual, std::string::npos) << guion << ": " << par;
            std::ofstream(datos / par.substr(0, igual)) << par.substr(igual + 1);
        }
    }
}

// Everything the runner printed for one script: standard output, then
// standard error and the exit status.
std::string jugar(const std::string& nombre) {
    const fs::path guion = kCarpeta / "scripts" / (nombre + ".txt");
    const fs::path tmp = fs::temp_directory_path() / ("tambolo_golden_" + nombre + "_" + std::to_string(::getpid()));
    fs::remove_all(tmp);
    fs::create_directories(tmp / "datos");
    prepararDatos(guion, tmp / "datos");
    const std::string orden = "cd " + tmp.string() + " && " + TAMBOLO_EXE + " --headless --lang en --assets " +
                              TAMBOLO_TEST_ASSETS + " --data-dir " + (tmp / "datos").string() + " --script " +
                              guion.string() + " 2>" + (tmp / "err.txt").string() + "; echo \"exit $?\"";
    std::string salida = tambolo::pruebas::ejecutar(orden);
    const std::string errores = leer(tmp / "err.txt");
    fs::remove_all(tmp);
    // The exit line comes last, after standard error.
    const auto fin = salida.rfind("exit ");
    return salida.substr(0, fin) + "--- stderr\n" + errores + "--- " + salida.substr(fin);
}

class Golden : public ::testing::TestWithParam<std::string> {};

TEST_P(Golden, LogStaysAsRecorded) {
    const std::string nombre = GetParam();
    const fs::path esperado = kCarpeta / "expected" / (nombre + ".log");
    const std::string log = jugar(nombre);
    if (const char* u = std::getenv("TAMBOLO_GOLDEN_UPDATE"); u && std::string(u) == "1") {
        std::ofstream(esperado, std::ios::binary) << log;
        GTEST_SKIP() << "recorded " << esperado;
    }
    ASSERT_TRUE(fs::exists(esperado)) << "no recorded log " << esperado << " (record it with TAMBOLO_GOLDEN_UPDATE=1)";
    const std::string antes = leer(esperado);
    if (log == antes) return;
    // Name the first line that differs: a whole dump is one long line.
    std::istringstream a(antes), b(log);
    std::string la, lb;
    int n = 1;
    while (true) {
        const bool ha = static_cast<bool>(std::getline(a, la)), hb = static_cast<bool>(std::getline(b, lb));
        if (!ha && !hb) break;
        if (!ha || !hb || la != lb) {
            FAIL() << nombre << ": line " << n << " differs\n  recorded: " << (ha ? la.substr(0, 400) : "<end>")
                   << "\n  now:      " << (hb ? lb.substr(0, 400) : "<end>");
        }
        ++n;
    }
}

INSTANTIATE_TEST_SUITE_P(Guiones, Golden, ::testing::ValuesIn(guiones()),
                         [](const auto& info) { return info.param; });

}  // namespace
