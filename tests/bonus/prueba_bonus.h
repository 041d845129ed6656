// SPDX-License-Identifier: GPL-3.0-or-later
// What the bonus-game tests share: a program folder holding one topic set,
// a game context whose sounds, points and questions the test can see, and
// the mouse on a window's input areas.
#pragma once

#include "bonus/marco/contexto.h"
#include "bonus/marco/fuente_palabras.h"
#include "components/paintgrid.h"
#include "data/azar.h"
#include "data/cifrado.h"
#include "data/textos.h"
#include "support/carpeta_temporal.h"

#include <QString>
#include <QTest>

#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// An input area of a game window, by name.
inline components::TPaintGrid* Area(QWidget& ventana, const char* nombre) {
    return ventana.findChild<components::TPaintGrid*>(QString::fromLatin1(nombre));
}

inline QPoint CentroCelda(components::TPaintGrid& grid, int celda) {
    return grid.IndexRect(static_cast<std::uint16_t>(celda)).center();
}

inline void Clic(QWidget& ventana, const char* area, Qt::MouseButton boton = Qt::LeftButton) {
    components::TPaintGrid* a = Area(ventana, area);
    ASSERT_TRUE(a) << area;
    QTest::mouseClick(a, boton, {}, a->rect().center());
}

// Pixels of exactly this colour inside rect of the window's picture.
inline int Pixeles(const QImage& imagen, const QRect& rect, QColor color) {
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (imagen.pixelColor(x, y) == color) ++n;
    return n;
}

class PruebaBonus : public ::testing::Test {
protected:
    void SetUp() override {
        data::FijarCarpetaPrograma(carpeta.Carpeta());
        data::RandSeed(7);
        data::IniciarClavePrograma(); // the keyboard's letters are held scrambled
        for (auto& tile : {&tecla, &teclaX}) {
            *tile = std::make_unique<components::TMultiBitmap>(25, 25);
            (*tile)->Image().fill(Qt::white);
            (*tile)->Mask().fill(Qt::black);
        }
        contexto.Tecla = tecla.get();
        contexto.TeclaX = teclaX.get();
        contexto.Temario = "Prueba";
        // The games' clocks run on the test's clock too.
        contexto.Reloj = [this] { return ahora; };
        contexto.Avisos.Sonar = [this](int sonido, bool) { sonidos.push_back(sonido); };
        contexto.Avisos.SumarPuntos = [this](std::int32_t p) { puntos += p; };
        contexto.Confirmar = [this](const QString& pregunta) {
            preguntas.push_back(pregunta);
            const bool si = !respuestas.empty() && respuestas.front();
            if (!respuestas.empty()) respuestas.pop_front();
            return si;
        };
    }

    // A topic set: its options section, then the given categories.
    void Temario(const std::string& categorias) {
        carpeta.Escribir("Prueba.tsl", "[_Opciones]\r\nTamanoSopa=8\r\n" + categorias);
    }
    // The words of that topic set, drawn on the test's clock: however slow the
    // machine, the time for drawing runs out only when the test moves it on.
    using TLectura = bonus::TFuentePalabras::TLectura;
    bonus::TFuentePalabras Fuente(std::uint8_t convertir, TLectura lectura = TLectura::TrasIgual) const {
        return bonus::TFuentePalabras("Prueba", convertir, lectura, [this] { return ahora; });
    }

    CarpetaTemporal carpeta;
    std::uint32_t ahora = 0; // the clock of Fuente and of the games' clocks
    std::unique_ptr<components::TMultiBitmap> tecla, teclaX;
    bonus::TContextoSubjuego contexto;
    std::vector<int> sonidos;
    std::int64_t puntos = 0;
    std::vector<QString> preguntas;
    std::deque<bool> respuestas; // to the leave question; No when none is left

    // Leaving before the end: Esc answered No keeps the window, "Volver a la
    // Sopa" answered Yes closes it.
    void SalirDudando(QWidget& ventana) {
        respuestas = {false, true};
        QTest::keyClick(&ventana, Qt::Key_Escape);
        EXPECT_TRUE(ventana.isVisible());
        Clic(ventana, "pgVolver");
        EXPECT_FALSE(ventana.isVisible());
        EXPECT_EQ(preguntas.size(), 2u);
    }
};
