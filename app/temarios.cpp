// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the topic set to play: the options command, the topic-set manager
// and the loop that asks until the topic set to load has categories.
#include "app/principal.h"

#include "components/ansi.h"
#include "data/temario.h"
#include "data/traduccion.h"
#include "dialogs/palabras.h"
#include "dialogs/temarios.h"

namespace app {

using components::DeAnsi;

void TfmPrincipal::ComandoOpciones() {
    Sonar(data::kSonidoClic);
    const std::optional<std::string> elegido = ElegirTemario(TemarioActual);
    if (!elegido) return;
    // An empty topic set is filled or another one chosen; giving up keeps
    // the one being played, and its round if one is under way.
    std::string nombre = *elegido;
    if (!PedirTemarioValido(nombre)) return;
    const std::string anterior = TemarioActual;
    TemarioActual = nombre;
    try {
        CargarTemario();
    } catch (const std::exception& e) {
        TemarioActual = anterior;
        MostrarMensaje(*MsgError, QString::fromUtf8(e.what()));
        return;
    }
    TemarioElegido = true;
    // The manager asked before abandoning a round: no second question.
    jgSopa->SetEstado(components::tejOpciones);
    jgSopa->Jugar();
}

std::optional<std::string> TfmPrincipal::ElegirTemario(const std::string& actual) {
    dialogs::TAccionesTemario acciones;
    acciones.NuevoTemario = [this](const std::string& temario) { DialogoOpciones().NuevoTemario(temario); };
    acciones.Configurar = [this](const std::string& temario) {
        dialogs::TfmCfgSopa& opciones = DialogoOpciones();
        opciones.Configurar(temario);
        Modal([&] { return opciones.exec(); });
    };
    acciones.Elementos = [this](const std::string& temario) { EditarElementos(temario); };
    acciones.PartidaEnCurso = [this] { return RondaEnCurso(); };
    dialogs::TfTemario temarios(Sonido, Elegir, actual, std::move(acciones), this);
    if (Modal([&] { return temarios.exec(); }) != QDialog::Accepted) return std::nullopt;
    return temarios.Seleccionado();
}

bool TfmPrincipal::PedirTemarioValido(std::string& nombre) {
    components::TMsgBox caja(this);
    caja.SetDlgType(components::mtWarning);
    caja.SetButtons({components::mbYes, components::mbNo});
    caja.SetCustomCaption(components::TextoQt(_("Temario vacío")));
    for (;;) {
        {
            data::TDalIniFile ini(data::RutaTemario(nombre));
            if (!data::TemarioVacio(ini)) return true;
        }
        const QString texto =
            components::TextoQt(_("El temario \"%s\" parece estar vacío.")).replace(QStringLiteral("%s"), DeAnsi(nombre)) +
            QStringLiteral("\r\n") +
            components::TextoQt(_("Para que un temario sea válido debe contener\r\nal menos una categoría con varias palabras.")) +
            QStringLiteral("\r\n\r\n") +
            components::TextoQt(_("Sin embargo, cuanto más categorías y palabras\r\nagregue al temario obtendrá un mejor resultado.")) +
            QStringLiteral("\r\n\r\n") + components::TextoQt(_("¿Desea cargar categorías y palabras ahora?")) +
            QStringLiteral("\r\n\r\n") + components::TextoQt(_("Si elige \"No\" deberá escoger otro temario."));
        const int respuesta = MostrarMensaje(caja, texto);
        if (respuesta == components::trYes) {
            if (!fmPalabras_) fmPalabras_ = std::make_unique<dialogs::TfmPalabras>(this);
            Modal([&] { return fmPalabras_->Editar(nombre) ? 1 : 0; });
            continue;
        }
        // Only the manager runs here, and only its choice is taken: the
        // caller loads it once it is no longer empty.
        if (respuesta != components::trNo) return false;
        const std::optional<std::string> elegido = ElegirTemario(nombre);
        if (!elegido) return false;
        nombre = *elegido;
    }
}

} // namespace app
