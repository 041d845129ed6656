// SPDX-License-Identifier: GPL-3.0-or-later
// The bonus games on the main window's side: choosing one, running it with
// the tick stopped and only the background painted, and shattering its last
// picture away over the screen.
#include "app/principal.h"

#include "bonus/catalogo.h"
#include "bonus/marco/fuente_palabras.h"
#include "bonus/recordar/fmrecordar.h"
#include "components/ansi.h"
#include "components/poligonos.h"
#include "data/azar.h"
#include "data/temas_ayuda.h"
#include "data/textos.h"
#include "platform/ayuda.h"
#include "platform/visorayuda.h"

#include <QPainter>

#include <memory>
#include <string>

namespace app {

namespace {

// The break-up: 7 x 6 pieces, one frame every 30 ms.
constexpr int kColumnasRotura = 7;
constexpr int kFilasRotura = 6;
constexpr int kCuadroRotura = 30;
constexpr int kVelocidadExplosion = 11;
constexpr int kVelocidadDispersion = 15;

} // namespace

bonus::TContextoSubjuego TfmPrincipal::ContextoSubjuego() {
    bonus::TContextoSubjuego c;
    c.Ventana = this;
    c.Fondos = FondosModo;
    c.Tecla = Iconos[kIconoTecla].get();
    c.TeclaX = Iconos[kIconoTeclaX].get();
    c.Avisos.Sonar = [this](int sonido, bool enBucle) {
        Sonar(sonido, enBucle ? platform::kSndAsync | platform::kSndLoop : platform::kSndAsync);
    };
    c.Avisos.SumarPuntos = [this](std::int32_t puntos) { ronda_.SumarPuntos(puntos); };
    c.Confirmar = [this](const QString& pregunta) {
        return MostrarMensaje(*MsgSiNo, pregunta) == components::trYes;
    };
    c.Ayuda = [](data::TTemaAyuda tema) { platform::AyudaContexto(tema); };
    c.Temario = TemarioActual;
    c.Opciones = ronda_.Opciones();
    c.ModoDesarrollo = ModoDesarrollo;
    c.Reloj = reloj_;
    return c;
}

void TfmPrincipal::LanzarSubjuego(bool apertura) {
    const int habilitados = ronda_.Opciones().Bonus & 0x1F;
    if (habilitados == 0) return;
    // The pieces are cut from a picture in logical pixels: the break-up lasts
    // a moment and need not be drawn at the screen's full density.
    QImage captura = BackBuffer.copy();
    if (captura.devicePixelRatio() != 1) {
        captura = captura.scaled(components::LogicalRect(BackBuffer).size(), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
        captura.setDevicePixelRatio(1);
    }
    // Modal stops the tick and paints only the background until the picture
    // has gone, also when the game could not start.
    Modal([&] {
        Sonar(data::kSonidoAcierto);
        try {
            // A game opens only with its words drawn: one the topic set cannot
            // feed gives way to another, and its message shows only when no
            // enabled game can open.
            const bonus::TContextoSubjuego contexto = ContextoSubjuego();
            std::unique_ptr<bonus::TfmSubjuego> ventana;
            std::string sinPalabras;
            bonus::ElegirSubjuego(habilitados, UltimoSubjuego, [&](int juego) {
                try {
                    ventana = bonus::CrearSubjuego(juego, contexto, apertura);
                    return true;
                } catch (const bonus::ESinPalabras& e) {
                    if (sinPalabras.empty()) sinPalabras = e.what();
                    return false;
                }
            });
            if (!ventana) throw bonus::ESinPalabras(sinPalabras);
            ventana->exec();
            // The game's last picture, where it was on the screen.
            const QRect zona(mapFromGlobal(ventana->mapToGlobal(QPoint(0, 0))), ventana->size());
            {
                QPainter p(&captura);
                p.drawImage(zona.topLeft(), ventana->Buffer());
            }
            ventana.reset();
            RomperSubjuego(captura, zona.intersected(rect()));
        } catch (const std::exception& e) {
            MostrarMensaje(*MsgError, QString::fromUtf8(e.what()));
        }
        Sonar(data::kSonidoClic);
        return 0;
    });
    DibujarGauge(); // the score with the game's points
    raise();
    activateWindow();
}

void TfmPrincipal::AbrirRecordar() {
    Modal([&] {
        try {
            bonus::TfmMem::Crear(ContextoSubjuego())->exec();
        } catch (const std::exception& e) {
            MostrarMensaje(*MsgError, QString::fromUtf8(e.what()));
        }
        return 0;
    });
    DibujarGauge();
}

void TfmPrincipal::RomperSubjuego(const QImage& captura, const QRect& zona) {
    if (zona.isEmpty()) return;
    components::TBmpPoligonos piezas(captura, zona, kColumnasRotura, kFilasRotura);
    piezas.Shuffle();
    if (data::Random(2) == 0)
        piezas.Explode(kVelocidadExplosion, zona.left(), zona.top());
    else
        piezas.Scatter(kVelocidadDispersion);
    rompiendo_ = true;
    for (int cuadro = 0;; ++cuadro) {
        DibujarFondo(BackBuffer);
        {
            QPainter p(&BackBuffer);
            piezas.Draw(p);
        }
        repaint();
        if (cuadro == 1) Sonar(data::kSonidoRotura);
        if (piezas.Done) break;
        piezas.Step(QSize(BackBuffer.width(), BackBuffer.height()));
        marcapasos_.Esperar(kCuadroRotura);
    }
    rompiendo_ = false;
}

} // namespace app
