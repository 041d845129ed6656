// SPDX-License-Identifier: GPL-3.0-or-later
// The help system. Windows, dialogs and buttons ask for help by context number
// through PedirAyuda; the hook installed by the main window answers by showing
// the topic of that number from the program's help file in a help window.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

namespace platform {

class TVisorAyuda;
class TDLogFile;

// Help request commands.
enum ComandoAyuda : unsigned {
    kHelpContext = 1,      // show the topic of a context number
    kHelpContextPopup = 8, // show a context as a pop-up (shown as a topic here)
    kHelpSetPopupPos = 13, // remember where pop-ups go: x in the low 16 bits, y in the high 16
};

// Answers a help request; false leaves it unhandled.
using ManejadorAyuda = std::function<bool(unsigned comando, std::intptr_t valor)>;

// Sends a help request to the application's help handler; false when there is
// none or it does not handle the command.
bool PedirAyuda(unsigned comando, std::intptr_t valor);
inline bool AyudaContexto(int contexto) { return PedirAyuda(kHelpContext, contexto); }

// The packed value of kHelpSetPopupPos.
std::intptr_t EmpaquetarPosicion(QPoint p);

class THookHelpSystem {
public:
    // Becomes the application's help handler until destroyed. archivo: the
    // help file (a binary Qt resource); ventana: a window definition, which
    // only names the topic address in the trace.
    explicit THookHelpSystem(QString archivo, QString ventana = {});
    ~THookHelpSystem();
    THookHelpSystem(const THookHelpSystem&) = delete;
    THookHelpSystem& operator=(const THookHelpSystem&) = delete;

    bool Peticion(unsigned comando, std::intptr_t valor);
    bool Contexto(int numero) { return Peticion(kHelpContext, numero); }

    // Closes the help window, if open.
    void CerrarVentanas();

    QPoint PosicionPopup() const { return posicionPopup_; }
    // The help window, or null before the first topic was shown.
    TVisorAyuda* Visor() const { return visor_; }
    // Where the trace goes; the program's debug log by default.
    void FijarLog(TDLogFile* log) { log_ = log; }

    // A help file name as callers may give it: "%20" stands for a blank, and
    // blanks at either end are dropped.
    static QString NombreArchivo(QString nombre);

private:
    bool MostrarContexto(int numero);
    bool CargarArchivo(const QString& archivo);
    void Trazar(const QString& linea);

    QString archivo_;
    QString ventana_;
    ManejadorAyuda anterior_;
    QPoint posicionPopup_;
    QPointer<TVisorAyuda> visor_;
    QString registrado_; // the help file now registered as a resource
    TDLogFile* log_;
};

} // namespace platform
