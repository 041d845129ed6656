// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads of the main window: a frame named by its
// title, the board as a table of letters whose cursor cell has the focus, the
// word list as a list whose found words are checked, the gauge's time and
// points, the buttons by their hints, and an announcement for every word
// found. The gauge's tooltip says what its value says.
#include "app/principal.h"

#include "components/ansi.h"
#include "components/paintgrid_accesible.h"
#include "data/traduccion.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QToolTip>

#include <mutex>

namespace app {

using components::DeAnsi;
using components::TextoQt;

namespace {

// The window is the application's frame, as the desktop's own are.
QAccessibleInterface* FabricaVentana(const QString&, QObject* objeto) {
    auto* ventana = qobject_cast<TfmPrincipal*>(objeto);
    return ventana ? new QAccessibleWidget(ventana, QAccessible::Window) : nullptr;
}

} // namespace

void TfmPrincipal::PrepararAccesibilidad() {
    static std::once_flag una;
    std::call_once(una, [] { QAccessible::installFactory(FabricaVentana); });
    pg->setAccessibleName(TextoQt(_("Tablero")));
    pg->Accesibilidad.Rol = QAccessible::Table;
    // The letters are there only while the round can be played: before, they
    // are hidden, or still flying in.
    pg->Accesibilidad.ConCeldas = [this] { return RondaJugable(); };
    pg->Accesibilidad.Texto = [this](std::uint16_t celda) {
        return pg->Accesibilidad.ConCeldas() ? DeAnsi(std::string(1, ronda_.Sopa()->Letra(celda))) : QString();
    };
    pg->Accesibilidad.Cursor = [this] {
        return TecladoVisible && !ListaConFoco && CursorTablero < core::kLimiteCelda ? CursorTablero : -1;
    };
    pg2->setAccessibleName(TextoQt(_("Palabras a encontrar")));
    pg2->Accesibilidad.Rol = QAccessible::List;
    pg2->Accesibilidad.Texto = [this](std::uint16_t i) { return EntradaLista(i) ? TextoLista(i) : QString(); };
    pg2->Accesibilidad.Marcada = [this](std::uint16_t i) {
        const core::TEntrada* entrada = EntradaLista(i);
        return entrada && entrada->Palab->Encontrada;
    };
    pg2->Accesibilidad.Cursor = [this] { return ListaConFoco && EntradaLista(FilaTeclado) ? FilaTeclado : -1; };
    const std::pair<components::TPaintGrid*, void (TfmPrincipal::*)()> botones[] = {
        {pgCmd1, &TfmPrincipal::ComandoNueva}, {pgCmd2, &TfmPrincipal::ComandoOpciones},
        {pgCmd3, &TfmPrincipal::ComandoPausa}, {pgCmd4, &TfmPrincipal::ComandoAyuda},
        {pgcmd5, &TfmPrincipal::ComandoImprimir}};
    for (const auto& [boton, comando] : botones) {
        boton->setAccessibleName(boton->toolTip());
        boton->Accesibilidad.Rol = QAccessible::Button;
        // As a click does: only a button the window shows.
        boton->Accesibilidad.Pulsar = [this, boton = boton, comando = comando] {
            if (boton->isVisible()) (this->*comando)();
        };
    }
    // The gauge and the status line are drawn by the window; as widgets they
    // only carry their texts, and let every click through.
    gauge->setAttribute(Qt::WA_TransparentForMouseEvents);
    gauge->setAccessibleName(TextoQt(_("Tiempo y puntos")));
    gauge->FijarLector([this] { return LecturaGauge(); });
    mensa->setVisible(true);
}

void TfmPrincipal::AvisarFocoTeclado() { components::AvisarCursor(ListaConFoco ? pg2 : pg); }

std::optional<TLecturaGauge> TfmPrincipal::LecturaGauge() const {
    if (!ronda_.Sopa()) return std::nullopt;
    const auto& o = ronda_.Opciones();
    return TLecturaGauge{o.UsaTmp, std::max(0, ronda_.Tiempo()), o.TiempoLimite, ronda_.Puntos()};
}

// Runs on every change of the time or the score: what was told goes with it.
void TfmPrincipal::DescribirGauge() {
    const std::optional<TLecturaGauge> lectura = LecturaGauge();
    if (!lectura) return;
    gauge->setAccessibleDescription(TextoGauge(*lectura));
    if (lectura->ConReloj) {
        QAccessibleValueChangeEvent cambio(gauge, lectura->Segundos);
        QAccessible::updateAccessibility(&cambio);
    }
    // A tooltip still showing the last reading shows this one.
    if (!tipGauge_.isEmpty() && QToolTip::isVisible() && QToolTip::text() == tipGauge_)
        MostrarTipGauge(posicionTipGauge_);
}

bool TfmPrincipal::MostrarTipGauge(const QPoint& global) {
    const std::optional<TLecturaGauge> lectura = LecturaGauge();
    // Only over the bar as it is drawn: during play, in a timed round.
    if (!lectura || !lectura->ConReloj || !gauge->isVisibleTo(this) ||
        !gauge->geometry().contains(mapFromGlobal(global))) {
        tipGauge_.clear();
        return false;
    }
    tipGauge_ = TextoGauge(*lectura);
    posicionTipGauge_ = global;
    // Shown for the gauge's rectangle: leaving it puts the tip away.
    QToolTip::showText(global, tipGauge_, this, gauge->geometry());
    return true;
}

bool TfmPrincipal::event(QEvent* evento) {
    if (evento->type() == QEvent::ToolTip && MostrarTipGauge(static_cast<QHelpEvent*>(evento)->globalPos())) {
        evento->accept();
        return true;
    }
    return QWidget::event(evento);
}

void TfmPrincipal::Anunciar(const QString& texto) { mensa->Anunciar(texto); }

} // namespace app
