// What assistive technology reads of the main window: the board as a table of
// letters, the word list as a list whose found words are checked, the gauge's
// time and points, the buttons by their hints, and an announcement for every
// word found.
#include "app/principal.h"

#include "components/ansi.h"
#include "data/traduccion.h"

#include <QAccessible>
#include <QAccessibleEvent>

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
    for (QWidget* w : {gauge, mensa}) w->setAttribute(Qt::WA_TransparentForMouseEvents);
    gauge->setAccessibleName(TextoQt(_("Tiempo y puntos")));
    mensa->setAccessibleName(TextoQt(_("Avisos")));
    mensa->setVisible(true);
}

void TfmPrincipal::DescribirGauge() {
    const QString puntos = TextoQt(_("%d puntos")).replace(QStringLiteral("%d"), QString::number(ronda_.Puntos()));
    gauge->setAccessibleDescription(
        ronda_.Opciones().UsaTmp
            ? TextoQt(_("Quedan %d segundos"))
                      .replace(QStringLiteral("%d"), QString::number(std::max(0, ronda_.Tiempo()))) +
                  QStringLiteral(", ") + puntos
            : puntos);
}

void TfmPrincipal::Anunciar(const QString& texto) {
    mensa->setAccessibleDescription(texto);
    QAccessibleEvent evento(mensa, QAccessible::Alert);
    QAccessible::updateAccessibility(&evento);
}

} // namespace app
