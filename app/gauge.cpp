// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gauge.h"

#include "components/ansi.h"
#include "data/traduccion.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

#include <mutex>

namespace app {

using components::TextoQt;

namespace {

// Fetches the translated format, then puts n in place of each "%d": "Puntos: %d" with 40 becomes
// "Puntos: 40".
QString Numero(const char* formato, int n) {
    return TextoQt(formato).replace(QStringLiteral("%d"), QString::number(n));
}

// The gauge as assistive technology sees it: a bar whose value is the
// seconds left, read as the tooltip reads it.
class TGaugeAccesible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    // The ProgressBar role makes screen readers announce the gauge as a bar with a value.
    explicit TGaugeAccesible(TGauge* gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

    // Qt reaches currentValue, maximumValue and the rest only through this cast. Any other
    // interface kind gets the widget's default answer.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        // Says the same words as the tooltip. It is empty while the reader has no round to read.
        if (t == QAccessible::Value) {
            const std::optional<TLecturaGauge> lectura = Gauge()->Lectura();
            return lectura ? TextoGauge(*lectura) : QString();
        }
        return QAccessibleWidget::text(t);
    }

    // Only a timed round has a number. An untimed round, or no round, gives an invalid QVariant,
    // so no value is announced.
    QVariant currentValue() const override {
        const std::optional<TLecturaGauge> lectura = Gauge()->Lectura();
        return lectura && lectura->ConReloj ? QVariant(lectura->Segundos) : QVariant();
    }
    // The time is the round's to change, never the reader's.
    void setCurrentValue(const QVariant&) override {}
    // With the minimum at 0, the bar reads as Segundos out of Limite, for example 30 of 120.
    QVariant maximumValue() const override {
        const std::optional<TLecturaGauge> lectura = Gauge()->Lectura();
        return lectura && lectura->ConReloj ? QVariant(lectura->Limite) : QVariant();
    }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    TGauge* Gauge() const { return static_cast<TGauge*>(widget()); }
};

// Qt calls this for objects that need an accessible interface. A null return for anything but a
// TGauge lets Qt fall back to its usual interface.
QAccessibleInterface* Fabrica(const QString&, QObject* objeto) {
    if (auto* gauge = qobject_cast<TGauge*>(objeto)) return new TGaugeAccesible(gauge);
    return nullptr;
}

} // namespace

// One second has its own text for the singular. Otherwise 30 gives "quedan 30 segundos". The time
// line always comes first, with the points on the next line.
QString TextoGauge(const TLecturaGauge& lectura) {
    const QString puntos = Numero(_("Puntos: %d"), lectura.Puntos);
    if (!lectura.ConReloj) return puntos;
    const QString tiempo = lectura.Segundos == 1
                               ? TextoQt(_("Tiempo: queda 1 segundo (la parte roja de la barra)"))
                               : Numero(_("Tiempo: quedan %d segundos (la parte roja de la barra)"), lectura.Segundos);
    return tiempo + QLatin1Char('\n') + puntos;
}

TGauge::TGauge(QWidget* parent) : QWidget(parent) {
    // Installs the factory once per process, when the first gauge is made, however many gauges are
    // built after it.
    static std::once_flag una;
    std::call_once(una, [] { QAccessible::installFactory(Fabrica); });
}

} // namespace app
