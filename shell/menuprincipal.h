// The main menu as both `ignite` (after the title) and `menu` build it: the
// curtain, the three menu pictures, the push buttons Play, Select level and
// Credits, and the credits roll with its home button.
#pragma once

#include <array>
#include <memory>

#include "shell/escenas.h"
#include "shell/telon.h"
#include "shell/widget2.h"

namespace tambolo {

class MenuPrincipal : public engine::Scene {
public:
    MenuPrincipal(engine::Engine& e, Juego& j);
    void exit() override;
    void destroy() override;

protected:
    // Builds the credits image (transparent) and the curtain pair.
    void construirCreditosYTelon(engine::Node view);
    // Builds "bg01.png" .. "bg03.png" and the home button, with its feedback.
    void construirFondosYHome(engine::Node view, float alphaFondos);
    // The three push buttons with the labels of the language read now.
    void construirBotones(engine::Node view, float alpha);
    // Fades the three menu pictures and the three push buttons in, in that
    // order, each noted under its own name.
    void mostrarFondosYBotones(const std::array<const char*, 6>& notas, double ms, double retraso);

    void onPlayBtnRelease();
    void onPlayBtnRelease2();
    void onPlayBtnRelease3();
    void creditos();
    void abrirtelon();
    void iramenu();
    void resetearcredits();

    engine::Engine& e_;
    Juego& j_;
    Telon telon_;
    engine::Node credits_, bg01_, bg02_, bg03_, home_;
    std::shared_ptr<Widget2> playBtn_, playBtn2_, playBtn3_;
    engine::Id transcredits_ = engine::kNoId;
    engine::Id homeTap_ = engine::kNoId;
};

}  // namespace tambolo
