// SPDX-License-Identifier: GPL-3.0-or-later
// The word-list panel: the text each entry shows, the full text of a hovered
// entry too long for its cell, the pointer over the list, the first-letter
// hint, the double click and the web look-up menu.
#include "app/ayudas_lista.h"
#include "app/busqueda_web.h"
#include "app/fuentes.h"
#include "app/principal.h"

#include "components/ansi.h"
#include "components/graficos.h"
#include "data/traduccion.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>

namespace app {

using components::DeAnsi;

const core::TEntrada* TfmPrincipal::EntradaLista(int i) const {
    const core::TSopa* sopa = ronda_.Sopa();
    if (!sopa || i < 0 || i >= sopa->Colocadas || i >= static_cast<int>(sopa->Palabras().size())) return nullptr;
    const core::TEntrada& entrada = sopa->Palabras()[static_cast<std::size_t>(i)];
    return entrada.Palab ? &entrada : nullptr;
}

QString TfmPrincipal::TextoLista(int i) const {
    return app::TextoLista(ronda_.Sopa()->Palabras()[static_cast<std::size_t>(i)], ronda_.ListaOculta());
}

QFont TfmPrincipal::FuenteLista() const {
    QFont f(DeAnsi(ronda_.Opciones().FontElem));
    f.setPixelSize(pixelesLista_);
    return f;
}

// The list's font fills its rows, but no more than lets the longest entry fit
// its column (the full text of a hovered entry is then never needed). It goes
// below the size where accents read with ease only when an entry would not
// fit there: a word cut at its column's edge reads as run into its neighbour.
void TfmPrincipal::AjustarFuenteLista() {
    const int maximo = std::max(1, AlturaLista() * 7 / 8);
    // The largest size that fits: one of kMinimoFuenteLista or more whenever
    // one does, smaller only when none does.
    const int minimo = std::min(maximo, kMinimoFuenteListaApretada);
    const int anchoUtil = pg2->CellBounds(0).width() - kHolguraCelda;
    QStringList textos;
    const core::TSopa* sopa = ronda_.Sopa();
    for (int i = 0; sopa && i < sopa->Colocadas && i < static_cast<int>(sopa->Palabras().size()); ++i) {
        textos << DeAnsi(sopa->Palabras()[static_cast<std::size_t>(i)].Texto) << TextoLista(i);
    }
    QFont f(DeAnsi(ronda_.Opciones().FontElem));
    const auto cabe = [&](int pixeles) {
        f.setPixelSize(pixeles);
        const QFontMetrics m(f);
        for (const QString& t : textos)
            if (m.horizontalAdvance(t) > anchoUtil) return false;
        return true;
    };
    pixelesLista_ = MayorTamanoQueCabe(maximo, minimo, cabe);
}

void TfmPrincipal::DibujarFilaEncima(QPainter& canvas) const {
    if (!EntradaLista(FilaEncima)) return;
    DibujarTextoCompleto(canvas, pg2->CellBounds(static_cast<std::uint16_t>(FilaEncima)), TextoLista(FilaEncima),
                         FuenteLista());
}

void TfmPrincipal::MovimientoLista(int i) {
    const auto& o = ronda_.Opciones();
    CeldaEncima = kSobreLista;
    const core::TEntrada* entrada = EntradaLista(i);
    if (jgSopa->Jugando() && !Animando()) {
        if (entrada) TemarioElegido = true;
        // Leaving a long entry for a short one or an empty cell drops its full text.
        const bool desborda =
            entrada && TextoDesborda(components::DeAnsi(entrada->Texto), FuenteLista(),
                                     pg2->CellBounds(static_cast<std::uint16_t>(i)).width());
        FilaEncima = desborda ? i : core::kNinguna;
    }
    const bool hallada = entrada && entrada->Palab->Encontrada;
    pg2->setCursor(CursorLista(o.Busquedas, entrada != nullptr, o.OcultarLetras, hallada));
}

void TfmPrincipal::PresionLista(int i, Qt::MouseButton boton, bool doble) {
    if (jgSopa->Estado() != components::tejJugar || !ronda_.Sopa() || Animando()) return;
    const auto& o = ronda_.Opciones();
    const core::TEntrada* entrada = EntradaLista(i);
    TEstadoLista estado;
    estado.UltimaFila = UltimaFila;
    estado.Doble = doble;
    estado.EsEntrada = entrada != nullptr;
    estado.Encontrada = entrada && entrada->Palab->Encontrada;
    estado.EncontrarDblClic = o.EncontrarDblClic;
    estado.Busquedas = o.Busquedas;
    estado.OcultarLetras = o.OcultarLetras;
    const TPresionLista r = DecidirPresion(i, boton, estado);
    if (r.Elegir) UltimaFila = FilaBusqueda = i;
    if (r.Pista) ronda_.Pista(LetraPista(entrada->Texto));
    menuDiferido_.stop(); // a second press takes the place of the menu
    if (r.Menu) {
        // Opened at once, the menu would catch the second press of a double click.
        posicionMenu_ = QCursor::pos();
        if (estado.EncontrarDblClic && !estado.Encontrada)
            menuDiferido_.start(QApplication::doubleClickInterval());
        else
            mnxBusqueda->popup(posicionMenu_);
    }
    if (r.Marcar) {
        ronda_.MarcarSinPremio(i);
        UltimaFila = i;
    }
}

void TfmPrincipal::CrearMenuLista() {
    TAccionesBusqueda acciones;
    acciones.Texto = [this] {
        const core::TEntrada* entrada = EntradaLista(FilaBusqueda);
        return entrada ? entrada->Texto : std::string();
    };
    acciones.Categoria = [this] { return ronda_.Categoria(); };
    // An English topic set is looked up in English, whatever the interface.
    acciones.Idioma = [this] { return IdiomaBusqueda(ronda_.Opciones().Idioma, data::IdiomaTextos()); };
    // Only a running round pauses: a round already over could not be resumed.
    acciones.PausaMotor = [this] {
        if (jgSopa->Jugando()) jgSopa->Pausa();
    };
    acciones.ComandoPausa = [this] {
        if (jgSopa->Estado() == components::tejJugar) ComandoPausa();
    };
    acciones.Abrir = [this](const QString& url) {
        url1.Url = url;
        url1.Execute();
    };
    acciones.Error = [this](const QString& mensaje) { MostrarMensaje(*MsgError, mensaje); };
    mnxBusqueda = CrearMenuBusqueda(this, std::move(acciones));
    menuDiferido_.setSingleShot(true);
    connect(&menuDiferido_, &QTimer::timeout, this, [this] {
        if (jgSopa->Estado() == components::tejJugar) mnxBusqueda->popup(posicionMenu_);
    });
}

} // namespace app
