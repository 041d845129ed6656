// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/anunciador.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QAccessibleWidget>

#include <mutex>

namespace components {

namespace {

// A notification whose name is the last text told: that is what a screen
// reader speaks when it shows.
class TAnunciadorAccesible : public QAccessibleWidget {
public:
    explicit TAnunciadorAccesible(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}

    // When something has been told, the name is the description that Anunciar set. Before that,
    // the base class answers with the accessible name given in the constructor. Other text kinds
    // always go to the base class.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && !widget()->accessibleDescription().isEmpty())
            return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }
};

// Qt asks each installed factory for an object's accessible interface. Returning nullptr for
// anything that is not a TAnunciador leaves those objects to other factories or Qt's defaults.
QAccessibleInterface* Fabrica(const QString&, QObject* objeto) {
    auto* anunciador = qobject_cast<TAnunciador*>(objeto);
    return anunciador ? new TAnunciadorAccesible(anunciador) : nullptr;
}

} // namespace

TAnunciador::TAnunciador(QWidget* padre, const QString& nombre) : QWidget(padre) {
    // The factory is installed once per process, however many announcers are built.
    static std::once_flag una;
    std::call_once(una, [] { QAccessible::installFactory(Fabrica); });
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(nombre);
}

void TAnunciador::Anunciar(const QString& texto) {
    // The description is set first, so the NameChanged and ObjectShow events that follow read the
    // new text through text().
    setAccessibleDescription(texto);
    QAccessibleEvent nombre(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nombre);
    QAccessibleEvent mostrada(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&mostrada);
}

} // namespace components
