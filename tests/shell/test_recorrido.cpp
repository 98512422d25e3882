// The same road through the shell, played by the real executable's headless
// runner: the scene changes and analytics events it prints, in order.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(Recorrido, ElEjecutableRecorreElShell) {
    char plantilla[] = "/tmp/tambolo_recorrido_XXXXXX";
    const std::string datos = mkdtemp(plantilla);
    const std::string orden = std::string(TAMBOLO_EXE) + " --headless --script " + TAMBOLO_RECORRIDO +
                              " --assets " + TAMBOLO_TEST_ASSETS + " --data-dir " + datos + " --lang en";
    FILE* f = popen(orden.c_str(), "r");
    ASSERT_NE(f, nullptr);
    std::vector<std::string> vistas;
    char linea[4096];
    while (fgets(linea, sizeof linea, f)) {
        std::string l = linea;
        for (const char* clave : {" scene ", " analytics "})
            if (auto i = l.find(clave); i != std::string::npos) vistas.push_back(l.substr(i + 1, l.size() - i - 2));
    }
    EXPECT_EQ(pclose(f), 0);
    std::filesystem::remove_all(datos);
    EXPECT_EQ(vistas, (std::vector<std::string>{"scene ignite", "scene seleccionnivel", "scene saliramenu",
                                                "scene menu", "scene cargandoniveljugar",
                                                "analytics Ir a nivel 1", "scene nivel01"}));
}

}  // namespace
