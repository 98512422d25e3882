// The stage curtain: both halves share one sheet of "telon.png". Every frame
// has the same 720 x 768 box; the picture hangs from the box's left edge and
// only its width changes, from closed (frame 1) to gathered (frame 9).
#include "shell/telon.h"

namespace tambolo {

namespace {

struct Recorte {
    int x, y, w, h;
};

// The atlas rectangles of the nine frames, in animation order.
constexpr Recorte kFrames[9] = {
    {2, 772, 682, 768},  {2, 2, 714, 768},    {686, 772, 624, 768},
    {718, 2, 498, 768},  {1218, 2, 384, 768}, {1604, 2, 290, 768},
    {1312, 772, 218, 768}, {1746, 772, 206, 768}, {1532, 772, 212, 768},
};

std::vector<engine::SequenceDef> secuencias() {
    engine::SequenceDef abrir;
    abrir.name = "abrir";
    abrir.start = 1;
    abrir.count = 9;
    abrir.timeMs = 1250;
    abrir.loopCount = 1;
    engine::SequenceDef cerrar;
    cerrar.name = "cerrar";
    cerrar.frames = {9, 8, 7, 6, 5, 4, 3, 2, 1};
    cerrar.count = 9;
    cerrar.timeMs = 1250;
    cerrar.loopCount = 1;
    return {abrir, cerrar};
}

template <typename F>
void cada(Telon& t, Telon::Mitad m, F f) {
    if (m != Telon::Mitad::Derecha) f(t.izquierda);
    if (m != Telon::Mitad::Izquierda) f(t.derecha);
}

}  // namespace

void Telon::construir(engine::Engine& engine, engine::Node grupo, Colocacion colocacion) {
    std::vector<engine::SheetFrame> frames;
    for (const Recorte& r : kFrames) {
        engine::SheetFrame f;
        f.sourceX = r.x;
        f.sourceY = r.y;
        f.sourceWidth = r.w;
        f.sourceHeight = r.h;
        f.offsetX = 0;
        f.offsetY = 0;
        f.boxWidth = 720;
        f.boxHeight = 768;
        frames.push_back(f);
    }
    sheet = engine.sprites().newSheet("telon.png", frames);
    const float y = colocacion == Colocacion::Shell ? engine::kCanvasHeight / 2.0f
                                                    : engine::kCanvasHeight / 2.0f - 80;
    const engine::FrameSet set{sheet, 1, 9};
    izquierda = engine.sprites().newSprite(grupo, set, secuencias());
    izquierda.setName("telonizquierdo");
    izquierda.setPosition(engine::kCanvasWidth / 2.0f - 320, y);
    derecha = engine.sprites().newSprite(grupo, set, secuencias());
    derecha.setName("telonderecho");
    derecha.setPosition(engine::kCanvasWidth / 2.0f + 320, y);
    derecha.setMirrored(true);
}

void Telon::mostrarCerrado(Mitad m) {
    cada(*this, m, [](engine::Sprite& s) { s.setSequence("abrir"); });
}

void Telon::mostrarAbierto(Mitad m) {
    cada(*this, m, [](engine::Sprite& s) { s.setSequence("cerrar"); });
}

void Telon::abrir(Mitad m) {
    cada(*this, m, [](engine::Sprite& s) {
        s.setSequence("abrir");
        s.play();
    });
}

void Telon::cerrar(Mitad m) {
    cada(*this, m, [](engine::Sprite& s) {
        s.setSequence("cerrar");
        s.play();
    });
}

}  // namespace tambolo
