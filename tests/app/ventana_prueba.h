// SPDX-License-Identifier: GPL-3.0-or-later
// A program folder for one test (a small topic set and the build's resource
// container), the main window opened on it with a clock the test moves by
// hand, and an answerer for the message boxes the window shows modally.
#pragma once

#include "app/principal.h"
#include "app/sonda.h"
#include "components/highscore.h"
#include "components/msgdlg_form.h"
#include "data/azar.h"
#include "data/cifrado.h"
#include "data/rutas.h"
#include "data/textos.h"
#include "support/carpeta_temporal.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <deque>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// Answers every message box that opens, in order, and keeps their texts.
class Contestador {
public:
    // alVer runs while each box is open, before it is answered: what happens
    // while the player reads.
    explicit Contestador(std::deque<int> respuestas = {}, std::function<void()> alVer = {})
        : respuestas_(std::move(respuestas)), alVer_(std::move(alVer)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Contestar(); });
        timer_.start();
    }
    const std::vector<QString>& Textos() const { return textos_; }
    const std::vector<QString>& Titulos() const { return titulos_; }

private:
    void Contestar() {
        auto* caja = qobject_cast<components::TMsgForm*>(QApplication::activeModalWidget());
        if (!caja) return;
        textos_.push_back(caja->Message ? caja->Message->text() : QString());
        titulos_.push_back(caja->windowTitle());
        if (alVer_) alVer_();
        int respuesta = components::trOk;
        if (!respuestas_.empty()) {
            respuesta = respuestas_.front();
            respuestas_.pop_front();
        }
        caja->Finish(respuesta);
    }

    std::deque<int> respuestas_;
    std::function<void()> alVer_;
    std::vector<QString> textos_;
    std::vector<QString> titulos_;
    QTimer timer_;
};

class VentanaPrueba : public ::testing::Test {
protected:
    // Two categories of short words on an 8 x 8 board, untimed unless said.
    // No bonus game opens unless the options given enable one: the first
    // "Bonus" key read is theirs.
    static std::string Temario(const std::string& opciones = "UsaTmp=0\r\nOcultarPal=0\r\n") {
        return "[_Opciones]\r\nTamanoSopa=8\r\nMaxPal=6\r\n" + opciones + "Bonus=0\r\n" +
               "[ANIMALES]\r\nGATO\r\nPERRO\r\nLORO\r\nPATO\r\nOSO\r\nVACA\r\n"
               "[COLORES]\r\nROJO\r\nAZUL\r\nVERDE\r\nGRIS\r\nROSA\r\nOCRE\r\n";
    }

    void SetUp() override {
        data::FijarCarpetaPrograma(carpeta.Carpeta());
        // The container and the default background picture the build made.
        for (const char* archivo : {"sopa.res", "fondo.jpg"})
            std::filesystem::copy_file(std::string(SOPA_CARPETA_BUILD) + archivo, carpeta.Ruta(archivo));
        carpeta.Escribir("Prueba.tsl", Temario());
        data::RandSeed(7);
        data::IniciarClavePrograma(); // the file names the tests write are held scrambled
    }

    // The window on the topic set, silent ("-s") unless the arguments say
    // otherwise, and without the opening animation, which only costs time
    // here (one test keeps it).
    std::unique_ptr<app::TfmPrincipal> Abrir(QStringList argumentos = {QStringLiteral("Prueba")}) {
        if (!argumentos.isEmpty() && !argumentos.contains(QStringLiteral("-s"))) argumentos << QStringLiteral("-s");
        auto w = std::make_unique<app::TfmPrincipal>(argumentos, [this] { return ahora; });
        app::TSonda(*w).AnimarEntradas(false);
        return w;
    }

    // The clock the window reads: it moves only when the test moves it.
    void Avanzar(std::uint32_t ms) { ahora += ms; }
    // The window's animations (a bonus game's picture shattering, letters
    // flying in) run to their end, the clock moved paso milliseconds before
    // each look at it. Returns the looks taken.
    int AnimarHastaElFin(app::TfmPrincipal& w, std::uint32_t paso = 1000) {
        app::TSonda s(w);
        int miradas = 0;
        for (; s.Animando() && miradas < 100000; ++miradas) {
            Avanzar(paso);
            s.PasoAnimacion();
        }
        EXPECT_FALSE(s.Animando());
        return miradas;
    }
    // One tick with the clock a second and a millisecond further: a second
    // of play, as the round counts them.
    void Segundo(app::TfmPrincipal& w) {
        Avanzar(1001);
        app::TSonda(w).Tick();
    }

    // A high-score table of 15 entries of the given score for the topic set,
    // written before the window reads it.
    void Records(std::int32_t puntos, const std::string& temario = "Prueba") {
        components::THighScore tabla(data::RutaRecords(temario), 15);
        for (int i = 0; i < 15; ++i) tabla.AddScore("X", puntos, 0);
    }

    CarpetaTemporal carpeta;
    std::uint32_t ahora = 0x7FFF0000u;
};
