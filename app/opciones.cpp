// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog's hold on the main window: the options of the topic set
// being played made live, its categories and high scores read anew after the
// dialogs changed them.
#include "app/principal.h"

#include "data/rutas.h"
#include "data/temario.h"
#include "dialogs/palabras.h"

namespace app {

dialogs::TEnlaceOpciones TfmPrincipal::EnlaceOpciones() {
    dialogs::TEnlaceOpciones enlace;
    enlace.TemarioEnJuego = [this] { return TemarioActual; };
    enlace.Aplicar = [this](const data::TOpciones& o) { AplicarOpciones(o); };
    enlace.EditarElementos = [this](std::string_view temario) { return EditarElementos(temario); };
    enlace.RecordsVaciados = [this](std::string_view temario) {
        if (temario != TemarioActual) return;
        try {
            HighScore = std::make_unique<components::THighScore>(data::RutaRecords(TemarioActual), 15);
        } catch (const std::exception& e) {
            MostrarMensaje(*MsgError, QString::fromUtf8(e.what()));
        }
        update();
    };
    enlace.Preguntar = [this](const QString& texto) { return MostrarMensaje(*MsgSiNo, texto) == components::trYes; };
    return enlace;
}

dialogs::TfmCfgSopa& TfmPrincipal::DialogoOpciones() {
    if (!fmCfgSopa_) fmCfgSopa_ = std::make_unique<dialogs::TfmCfgSopa>(EnlaceOpciones(), this);
    return *fmCfgSopa_;
}

void TfmPrincipal::AplicarOpciones(const data::TOpciones& opciones) {
    ronda_.FijarOpciones(opciones);
    // The round goes on with its puzzle; its letters, list and background
    // follow the new options.
    const components::TEstadoJuego estado = jgSopa->Estado();
    if ((ronda_.Sopa() || arrancando_) && (estado == components::tejJugar || estado == components::tejPausa))
        DibujarRonda();
    CargarFondo();
}

bool TfmPrincipal::EditarElementos(std::string_view temario) {
    if (!fmPalabras_) fmPalabras_ = std::make_unique<dialogs::TfmPalabras>(this);
    const bool guardado = Modal([&] { return fmPalabras_->Editar(temario) ? 1 : 0; }) != 0;
    if (guardado && temario == TemarioActual) RecargarCategorias();
    return guardado;
}

void TfmPrincipal::RecargarCategorias() {
    try {
        data::TTemarioAbierto temario = data::AbrirTemario(TemarioActual);
        Categorias = std::move(temario.Categorias);
        NumCategorias = static_cast<int>(Categorias.size());
        NumElementos = data::ContarElementos(*temario.Ini, Categorias);
        OrdenCategorias = data::OrdenCategorias(NumCategorias);
        CursorCategoria = 0;
    } catch (const std::exception& e) {
        MostrarMensaje(*MsgError, QString::fromUtf8(e.what()));
    }
}

} // namespace app
