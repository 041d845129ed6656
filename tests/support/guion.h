// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the modal windows a test opens, one step after another. Each step
// waits until a window of its kind is the active modal one, then acts on it
// with real key and mouse events. A step whose click opens another modal
// window returns only once that window closed, so the following steps run
// while it is open: a script reads in the order the player would act.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

class Guion {
public:
    Guion() {
        Programar();
        // A script that cannot go on must not hang the test: after a while
        // every modal window is closed and the script counts as failed.
        vigia_.setSingleShot(true);
        vigia_.setInterval(30000);
        QObject::connect(&vigia_, &QTimer::timeout, [this] { vencido_ = true; });
        vigia_.start();
    }

    // The next step acts on the modal window of type T.
    template <class T, class F>
    Guion& En(F accion) {
        pasos_.push_back({[](QWidget* w) { return qobject_cast<T*>(w) != nullptr; },
                          [accion](QWidget* w) { accion(*qobject_cast<T*>(w)); }});
        return *this;
    }

    // Every step ran, in time.
    bool Completo() const { return siguiente_ == pasos_.size() && !vencido_; }

private:
    struct Paso {
        std::function<bool(QWidget*)> espera;
        std::function<void(QWidget*)> accion;
    };

    // A fresh timer each time: Qt does not fire a timer again while its last
    // shot is still running, and a step runs until the windows it opened close.
    void Programar() { QTimer::singleShot(10, &contexto_, [this] { Avanzar(); }); }

    void Avanzar() {
        Programar();
        QWidget* modal = QApplication::activeModalWidget();
        if (vencido_) {
            if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
            return;
        }
        if (siguiente_ >= pasos_.size() || !modal || !modal->isVisible()) return;
        if (!pasos_[siguiente_].espera(modal)) return;
        // Counted before it runs: the step may open a window the next one handles.
        const Paso paso = pasos_[siguiente_++];
        paso.accion(modal);
    }

    std::vector<Paso> pasos_;
    std::size_t siguiente_ = 0;
    bool vencido_ = false;
    QObject contexto_; // pending shots die with the script
    QTimer vigia_;
};

// Types the text key by key; unlike QTest::keyClicks, letters beyond Latin-1
// (the euro sign) arrive as typed.
inline void Tipear(QWidget* widget, const QString& texto) {
    for (const QChar c : texto) {
        if (c.unicode() < 0x80) QTest::keyClick(widget, c.toLatin1());
        else QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Types the text into the window's line edit (a file dialog's name box) over
// what it held, then Return. A file dialog still reading its folder may clear
// the box or open a completion list that takes the Return: then again.
inline void Teclear(QWidget& ventana, const QString& texto) {
    auto* linea = ventana.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!linea) linea = ventana.findChild<QLineEdit*>();
    if (!linea) return;
    QPointer<QWidget> abierta(&ventana);
    for (int intento = 0; intento < 20 && abierta && abierta->isVisible(); ++intento) {
        if (intento > 0) QTest::qWait(50);
        linea->setFocus();
        QTest::keyClick(linea, Qt::Key_A, Qt::ControlModifier);
        Tipear(linea, texto);
        if (QWidget* lista = QApplication::activePopupWidget()) QTest::keyClick(lista, Qt::Key_Escape);
        QTest::keyClick(linea, Qt::Key_Return);
    }
}
