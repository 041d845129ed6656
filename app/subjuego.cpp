// SPDX-License-Identifier: GPL-3.0-or-later
// The bonus games on the main window's side: choosing one, running it with
// the tick stopped and only the background painted, and shattering its last
// picture away over the screen (a timed animation, see animacion.cpp).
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

void TfmPrincipal::LanzarSubjuego(bool apertura, std::function<void()> despues) {
    const int habilitados = ronda_.Opciones().Bonus & 0x1F;
    if (habilitados == 0) {
        if (despues) despues();
        return;
    }
    // The pieces are cut from a picture in logical pixels: the break-up lasts
    // a moment and need not be drawn at the screen's full density.
    QImage captura = BackBuffer.copy();
    if (captura.devicePixelRatio() != 1) {
        captura = captura.scaled(components::LogicalRect(BackBuffer).size(), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
        captura.setDevicePixelRatio(1);
    }
    // Modal stops the tick and paints only the background while the game is
    // open, also when it could not start.
    QRect zona;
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
            zona = QRect(mapFromGlobal(ventana->mapToGlobal(QPoint(0, 0))), ventana->size());
            QPainter p(&captura);
            p.drawImage(zona.topLeft(), ventana->Buffer());
        } catch (const std::exception& e) {
            MostrarMensaje(*MsgError, QString::fromUtf8(e.what()));
        }
        return 0;
    });
    // The picture shatters away, and then the round goes on where it was.
    RomperSubjuego(captura, zona.intersected(rect()), [this, despues = std::move(despues)] {
        Sonar(data::kSonidoClic);
        DibujarGauge(); // the score with the game's points
        raise();
        activateWindow();
        if (despues) despues();
    });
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

void TfmPrincipal::RomperSubjuego(const QImage& captura, const QRect& zona, std::function<void()> despues) {
    if (zona.isEmpty()) {
        despues();
        return;
    }
    auto piezas = std::make_shared<components::TBmpPoligonos>(captura, zona, kColumnasRotura, kFilasRotura);
    piezas->Shuffle();
    if (data::Random(2) == 0)
        piezas->Explode(kVelocidadExplosion, zona.left(), zona.top());
    else
        piezas->Scatter(kVelocidadDispersion);
    TAnimacion a;
    a.Periodo = kCuadroRotura;
    a.SinTablero = true;
    a.IrA = [this, piezas, hecho = std::make_shared<int>(0)](int cuadro) {
        for (; *hecho < cuadro; ++*hecho) {
            if (*hecho == 1) Sonar(data::kSonidoRotura);
            // Over at the first frame without a piece in sight.
            if (piezas->Step(QSize(BackBuffer.width(), BackBuffer.height()))) return false;
        }
        return true;
    };
    a.Dibujar = [this, piezas] {
        DibujarFondo(BackBuffer);
        QPainter p(&BackBuffer);
        piezas->Draw(p);
        return QRegion();
    };
    a.AlTerminar = [this, despues = std::move(despues)] {
        DibujarFondo(BackBuffer); // the last frame: every piece gone
        update();
        despues();
    };
    Animar(std::move(a));
}

} // namespace app
