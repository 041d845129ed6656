// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's message boxes, and the presenter through which the rest
// of the program shows its messages and questions.
#include "app/principal.h"

#include "components/ansi.h"
#include "data/textos.h"

namespace app {

int TfmPrincipal::Modal(const std::function<int()>& dialogo) {
    // No frame, no animation and no timed transition runs while a dialog is
    // open.
    const bool activo = jgSopa && jgSopa->Activo();
    const bool estatica = PinturaEstatica;
    if (jgSopa) jgSopa->SetActivo(false);
    PinturaEstatica = true;
    if (jgSopa) AjustarAnimacion(jgSopa->Estado());
    update(); // the board gives way to the background while the dialog is up
    auto restaurar = [&] {
        PinturaEstatica = estatica;
        if (jgSopa && activo) jgSopa->SetActivo(true);
        if (jgSopa) AjustarAnimacion(jgSopa->Estado());
        update();
    };
    int resultado = 0;
    try {
        resultado = dialogo();
    } catch (...) {
        restaurar();
        throw;
    }
    restaurar();
    return resultado;
}

int TfmPrincipal::MostrarMensaje(components::TMsgBox& caja, const QString& texto) {
    return Modal([&] { return caja.ExecuteMsg(texto); });
}

void TfmPrincipal::InstalarPresentador() {
    data::FijarPresentadorMensajes([this](const std::string& texto, unsigned flags) {
        components::TMsgBox caja(this);
        switch (flags & 0x0F) {
        case data::kMensajeSiNo: caja.SetButtons({components::mbYes, components::mbNo}); break;
        case data::kMensajeSiNoCancelar:
            caja.SetButtons({components::mbYes, components::mbNo, components::mbCancel});
            break;
        case data::kMensajeOkCancelar: caja.SetButtons({components::mbOK, components::mbCancel}); break;
        default: caja.SetButtons({components::mbOK}); break;
        }
        switch (flags & 0xF0) {
        case data::kMensajeError: caja.SetDlgType(components::mtError); break;
        case data::kMensajePregunta: caja.SetDlgType(components::mtConfirmation); break;
        case data::kMensajeAviso: caja.SetDlgType(components::mtWarning); break;
        default: caja.SetDlgType(components::mtInformation); break;
        }
        return MostrarMensaje(caja, QString::fromUtf8(texto));
    });
}

} // namespace app
