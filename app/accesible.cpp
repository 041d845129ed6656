// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads of the main window: the board as a table of
// letters, the word list as a list whose found words are checked, the gauge's
// time and points, the buttons by their hints, and an announcement for every
// word found. The gauge's tooltip says what its value says.
#include "app/principal.h"

#include "components/ansi.h"
#include "data/traduccion.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QHelpEvent>
#include <QToolTip>

namespace app {

using components::DeAnsi;
using components::TextoQt;

void TfmPrincipal::PrepararAccesibilidad() {
    pg->setAccessibleName(TextoQt(_("Tablero")));
    pg->Accesibilidad.Rol = QAccessible::Table;
    pg->Accesibilidad.Texto = [this](std::uint16_t celda) {
        return ronda_.Sopa() && jgSopa->Estado() == components::tejJugar
                   ? DeAnsi(std::string(1, ronda_.Sopa()->Letra(celda)))
                   : QString();
    };
    pg2->setAccessibleName(TextoQt(_("Palabras a encontrar")));
    pg2->Accesibilidad.Rol = QAccessible::List;
    pg2->Accesibilidad.Texto = [this](std::uint16_t i) { return EntradaLista(i) ? TextoLista(i) : QString(); };
    pg2->Accesibilidad.Marcada = [this](std::uint16_t i) {
        const core::TEntrada* entrada = EntradaLista(i);
        return entrada && entrada->Palab->Encontrada;
    };
    for (components::TPaintGrid* boton : {pgCmd1, pgCmd2, pgCmd3, pgCmd4, pgcmd5}) {
        boton->setAccessibleName(boton->toolTip());
        boton->Accesibilidad.Rol = QAccessible::Button;
    }
    // The gauge and the status line are drawn by the window; as widgets they
    // only carry their texts, and let every click through.
    for (QWidget* w : {static_cast<QWidget*>(gauge), mensa}) w->setAttribute(Qt::WA_TransparentForMouseEvents);
    gauge->setAccessibleName(TextoQt(_("Tiempo y puntos")));
    gauge->FijarLector([this] { return LecturaGauge(); });
    mensa->setAccessibleName(TextoQt(_("Avisos")));
    mensa->setVisible(true);
}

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

void TfmPrincipal::Anunciar(const QString& texto) {
    mensa->setAccessibleDescription(texto);
    QAccessibleEvent evento(mensa, QAccessible::Alert);
    QAccessible::updateAccessibility(&evento);
}

} // namespace app
