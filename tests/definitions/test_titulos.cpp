// The titles of the 40 pieces in the level table: their form, their language
// pairing and their size.
#include <gtest/gtest.h>

#include <string>

#include "levels/definicion.h"

namespace {

// The row of level n; every level 1..40 has one.
const tambolo::DefinicionNivel& fila(int n) { return *tambolo::definicionnivel(n); }

struct Partes {
    std::string obra, compositor;
};

// "piece - composer", with the one leading blank of level 29 left out.
Partes parte(std::string texto) {
    if (!texto.empty() && texto[0] == ' ') texto.erase(0, 1);
    auto guion = texto.find(" - ");
    if (guion == std::string::npos) return {};
    return {texto.substr(0, guion), texto.substr(guion + 3)};
}

int veces(const std::string& s, const std::string& trozo) {
    int n = 0;
    for (auto at = s.find(trozo); at != std::string::npos; at = s.find(trozo, at + 1)) ++n;
    return n;
}

TEST(TitulosPiezas, EveryTitleIsPieceHyphenComposerInBothLanguages) {
    for (int n = 1; n <= 40; ++n) {
        const auto& t = fila(n).titulo;
        for (std::string texto : {t.es, t.en}) {
            SCOPED_TRACE("level " + std::to_string(n) + ": \"" + texto + "\"");
            EXPECT_EQ(veces(texto, " - "), 1);
            Partes p = parte(texto);
            EXPECT_FALSE(p.obra.empty());
            EXPECT_FALSE(p.compositor.empty());
            EXPECT_NE(p.obra.front(), ' ');
            EXPECT_NE(texto.back(), ' ');
            EXPECT_NE(p.compositor.back(), ' ');
        }
    }
}

TEST(TitulosPiezas, OnlyLevel29BeginsWithOneBlankInBothLanguages) {
    for (int n = 1; n <= 40; ++n) {
        const auto& t = fila(n).titulo;
        for (std::string texto : {t.es, t.en}) {
            SCOPED_TRACE("level " + std::to_string(n) + ": \"" + texto + "\"");
            if (n == 29) {
                ASSERT_GE(texto.size(), 2u);
                EXPECT_EQ(texto[0], ' ');
                EXPECT_NE(texto[1], ' ');
            } else {
                EXPECT_NE(texto.front(), ' ');
            }
        }
    }
}

TEST(TitulosPiezas, SameTextInBothLanguagesExactlyWhereTheLevelSaysSo) {
    for (int n = 1; n <= 40; ++n) {
        bool igual = n == 2 || n == 4 || n == 8 || n == 18 || n == 25;
        const auto& t = fila(n).titulo;
        EXPECT_EQ(std::string(t.es) == t.en, igual) << "level " << n << ": " << t.es << " / " << t.en;
    }
}

TEST(TitulosPiezas, TitleSizeIs44OnlyInLevels5And28) {
    for (int n = 1; n <= 40; ++n)
        EXPECT_EQ(fila(n).tamanotitulo, (n == 5 || n == 28) ? 44 : 48) << "level " << n;
}

TEST(TitulosPiezas, Levels14And16NameTheMovementInParenthesesAfterThePiece) {
    struct Caso {
        int nivel;
        bool parentesis;
    } casos[] = {{14, true}, {15, false}, {16, true}, {17, false}};
    for (auto c : casos) {
        const auto& t = fila(c.nivel).titulo;
        for (std::string texto : {t.es, t.en}) {
            SCOPED_TRACE("level " + std::to_string(c.nivel) + ": \"" + texto + "\"");
            Partes p = parte(texto);
            auto abre = p.obra.find(" (");
            bool tiene = abre != std::string::npos && abre > 0 && p.obra.back() == ')';
            EXPECT_EQ(tiene, c.parentesis);
            EXPECT_EQ(p.compositor.find('('), std::string::npos);
        }
    }
}

TEST(TitulosPiezas, PieceNameChangesWithTheLanguageAndTheComposerStays) {
    for (int n : {3, 22, 23, 24, 26, 27, 39, 40}) {
        const auto& t = fila(n).titulo;
        Partes es = parte(t.es), en = parte(t.en);
        EXPECT_NE(es.obra, en.obra) << "level " << n;
        EXPECT_EQ(es.compositor, en.compositor) << "level " << n;
    }
    // Level 25 shows one text; the composer is of course the same in both.
    EXPECT_EQ(parte(fila(25).titulo.es).compositor, parte(fila(25).titulo.en).compositor);
}

}  // namespace
