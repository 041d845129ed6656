// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard play in the main window: the board's cursor cell and the list's
// cursor row, moved by keys; Enter or Space on a word's first and last letter
// select it exactly as a press and a release do.
#include "app/ayudas_lista.h"
#include "app/principal.h"
#include "app/teclado.h"


#include <QPainter>
#include <QPen>

namespace app {

using namespace components;

bool TfmPrincipal::TeclaDeRonda(TCodigoTecla tecla) {
    if (!RondaJugable() || jgSopa->Estado() != tejJugar) return false;
    if (ListaConFoco) return TeclaDeLista(tecla);
    const int ancho = pg->ColCount(), alto = pg->RowCount();
    if (EsTeclaDeMovimiento(tecla)) {
        const int desde = CursorTablero < core::kLimiteCelda ? CursorTablero : 0;
        CursorTablero = TecladoVisible ? MoverCursorTablero(desde, tecla, ancho, alto) : desde;
        TecladoVisible = true;
        MovimientoCelda(static_cast<std::uint16_t>(CursorTablero));
        return true;
    }
    switch (tecla) {
    case VK_RETURN:
    case VK_SPACE:
        if (!TecladoVisible || CursorTablero >= core::kLimiteCelda) {
            // The first key shows the cursor where it is.
            if (CursorTablero >= core::kLimiteCelda) CursorTablero = 0;
            TecladoVisible = true;
            MovimientoCelda(static_cast<std::uint16_t>(CursorTablero));
        } else if (!ronda_.Seleccionando()) {
            CeldaEncima = CursorTablero;
            PresionCelda(static_cast<std::uint16_t>(CursorTablero));
        } else {
            LiberacionCelda(static_cast<std::uint16_t>(CursorTablero));
        }
        return true;
    case VK_ESCAPE:
        if (!ronda_.Seleccionando()) return false;
        // A started selection is dropped, as a release off the board does.
        ronda_.CancelarSeleccion();
        return true;
    case VK_TAB:
        if (ronda_.Sopa()->Colocadas <= 0) return false;
        ListaConFoco = true;
        TecladoVisible = true;
        FilaTeclado = std::clamp(FilaTeclado, 0, ronda_.Sopa()->Colocadas - 1);
        MovimientoLista(FilaTeclado);
        return true;
    default: return false;
    }
}

bool TfmPrincipal::TeclaDeLista(TCodigoTecla tecla) {
    if (EsTeclaDeMovimiento(tecla) && tecla != VK_LEFT && tecla != VK_RIGHT) {
        FilaTeclado = MoverCursorLista(FilaTeclado, tecla, ronda_.Sopa()->Colocadas);
        MovimientoLista(FilaTeclado);
        return true;
    }
    switch (tecla) {
    case VK_SPACE:
        // Held down, like the right button: the entry's first letter lights up.
        PresionLista(FilaTeclado, Qt::RightButton, false);
        return true;
    case VK_RETURN:
    case VK_APPS: {
        // The look-up menu, where a click would open it; its items are
        // chosen with the arrows and Enter.
        const core::TEntrada* entrada = EntradaLista(FilaTeclado);
        const auto& o = ronda_.Opciones();
        if (!entrada || !BusquedaPermitida(o.Busquedas, true, o.OcultarLetras, entrada->Palab->Encontrada))
            return true;
        UltimaFila = FilaBusqueda = FilaTeclado;
        mnxBusqueda->popup(mapToGlobal(pg2->CellBounds(static_cast<std::uint16_t>(FilaTeclado)).bottomLeft()));
        return true;
    }
    case VK_TAB:
    case VK_ESCAPE:
        ListaConFoco = false;
        FilaEncima = core::kNinguna;
        ronda_.Pista(0);
        return true;
    default: return false;
    }
}

void TfmPrincipal::TeclaArribaDeRonda(TCodigoTecla tecla) {
    if (ListaConFoco && tecla == VK_SPACE) ronda_.Pista(0);
}

void TfmPrincipal::DibujarCursores(QPainter& canvas) const {
    if (!TecladoVisible || !ronda_.Sopa()) return;
    // The selection under way, from its first letter to the cursor.
    if (ronda_.Seleccionando() && CursorTablero < core::kLimiteCelda) {
        QColor trazo(0, 90, 200, 110);
        canvas.setPen(QPen(trazo, std::max(3, AlturaTablero() / 3), Qt::SolidLine, Qt::RoundCap));
        canvas.drawLine(pg->CellBounds(static_cast<std::uint16_t>(ronda_.InicioSeleccion())).center(),
                        pg->CellBounds(static_cast<std::uint16_t>(CursorTablero)).center());
    }
    // A dark frame with a light edge reads over any background picture.
    const auto marco = [&](QRect r) {
        canvas.setBrush(Qt::NoBrush);
        canvas.setPen(QPen(QColor(0, 60, 160), 3));
        canvas.drawRect(r.adjusted(1, 1, -2, -2));
        canvas.setPen(QPen(Qt::white, 1));
        canvas.drawRect(r.adjusted(3, 3, -4, -4));
    };
    if (ListaConFoco) {
        if (EntradaLista(FilaTeclado)) marco(pg2->CellBounds(static_cast<std::uint16_t>(FilaTeclado)));
    } else if (CursorTablero < core::kLimiteCelda) {
        marco(pg->CellBounds(static_cast<std::uint16_t>(CursorTablero)));
    }
}

} // namespace app
