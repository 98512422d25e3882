// The first screen of every launch: the progress entries are made ready, the
// title plays (studio logo, author credit, the curtain closing, the earphones
// card) and the main menu stands at 11 seconds.
#include "shell/menuprincipal.h"

namespace tambolo {

namespace {

constexpr float W = engine::kCanvasWidth;
constexpr float H = engine::kCanvasHeight;

class Ignite : public MenuPrincipal {
public:
    using MenuPrincipal::MenuPrincipal;

    void create(engine::Node view) override {
        view_ = view;
        j_.inicializarProgreso();
        Juego& j = j_;
        j.timerStash.clear();
        j.transitionStash.clear();
        es_ = j_.enEspanol();

        engine::Node wbg = e_.display().newRect(view, (W - 1360) / 2, (H - 780) / 2, 1360, 780);
        wbg.setName("wbg");
        wbg.setFillColor(engine::Color{1, 1, 1, 1});
        wbg_ = wbg;
        logo_ = imagenCentrada(j_, view, "logoquenvar", "logos_quenvar.png", W / 2, H / 2);
        logo_.setAlpha(0);
        engine::TextOptions o;
        o.text = "Pelmorth";
        o.font = "TheRifleman";
        o.fontSize = 50;
        o.hasColor = true;
        o.color = engine::Color{0, 0, 0, 1};
        autor_ = e_.display().newText(view, o);
        autor_.setName("logopelmorth");
        autor_.setPosition(W / 2, H / 2);
        autor_.setScale(0.75f, 0.75f);
        autor_.setAlpha(0);

        j.sfx_button = e_.audio().loadSound("sfx_button.mp3");
        j.music_main = e_.audio().loadSound("music_main04.mp3");
        j.music_intro = e_.audio().loadSound("music_intro03.mp3");

        temporizador(j_, "logoquenvarin", 0, [this] { logoquenvarin(); });
        temporizador(j_, "logopelmorthin", 3000, [this] { logopelmorthin(); });
        temporizador(j_, "ignite", 6000, [this] { ignite(); });
    }

private:
    void logoquenvarin() {
        e_.audio().play(j_.music_intro);
        fundido(j_, "logoquenvarin", logo_, 1, 500);
        fundido(j_, "logoquenvarout", logo_, 0, 500, 2000);
    }

    void logopelmorthin() {
        fundido(j_, "logorin", autor_, 1, 500);
        fundido(j_, "logorout", autor_, 0, 500, 2000);
    }

    // The menu builder: the main-menu layers come in over the title.
    void ignite() {
        engine::Node view = view_;
        construirCreditosYTelon(view);
        telon_.mostrarAbierto();
        telon_.izquierda.setAlpha(0);
        telon_.derecha.setAlpha(0);
        chica_ = imagenCentrada(j_, view, "chica", "chica_Auriculares.png", W / 2, H / 2);
        chica_.setAlpha(0);
        engine::TextOptions o;
        o.text = es_ ? "mucho mejor con auriculares!" : "much better with earphones!";
        o.font = "TheRifleman";
        o.fontSize = 50;
        auritexto_ = e_.display().newText(view, o);
        auritexto_.setName("auritexto");
        auritexto_.setPosition(W / 2, H * 3 / 4 + 80);
        auritexto_.setAlpha(0);
        construirFondosYHome(view, 0);
        construirBotones(view, 0);

        engine::PlayOptions musica;
        musica.loops = -1;
        e_.audio().play(j_.music_main, musica);

        fundido(j_, "telonizdain", telon_.izquierda, 1, 500);
        fundido(j_, "telondchain", telon_.derecha, 1, 500);
        telon_.cerrar();

        fundido(j_, "wbgout", wbg_, 0, 500, 2000);
        fundido(j_, "chicain", chica_, 1, 700, 1000);
        fundido(j_, "auritextoin", auritexto_, 1, 700, 1000);
        fundido(j_, "chicaout", chica_, 0, 500, 4000);
        fundido(j_, "auritextoout", auritexto_, 0, 500, 4000);
        mostrarFondosYBotones({"bg01in", "bg02in", "bg03in", "btnin", "btn2in", "btn3in"}, 700, 5000);
    }

    engine::Node view_, wbg_, logo_, autor_, chica_, auritexto_;
    bool es_ = false;
};

}  // namespace

std::unique_ptr<engine::Scene> crearIgnite(engine::Engine& e, Juego& j) { return std::make_unique<Ignite>(e, j); }

}  // namespace tambolo
