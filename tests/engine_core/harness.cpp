#include "harness.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

namespace enginetest {

std::string scratchDir(const std::string& name) {
    auto p = std::filesystem::temp_directory_path() / ("tambolo_engine_core_" + std::to_string(getpid())) / name;
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p.string();
}

void writePng(const std::string& path, int w, int h, unsigned rgb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, (rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255, 255));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

void EngineTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
        if (c == '/') c = '_';
    dir = scratchDir(name + "_assets");
    dataDir = scratchDir(name + "_data");
    writePng(dir + "/red.png", 40, 20, 0xff0000);
    writePng(dir + "/blue.png", 10, 10, 0x0000ff);
    engine::EngineConfig c;
    c.headless = true;
    c.assetDir = dir;
    c.dataDir = dataDir;
    engine = std::make_unique<engine::Engine>(c);
    engine->setEventSink([this](double ms, const std::string& l) { lines.push_back(std::to_string(long(ms + 0.5)) + " " + l); });
}

bool EngineTest::printed(const std::string& text) const {
    for (auto& l : lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace enginetest
