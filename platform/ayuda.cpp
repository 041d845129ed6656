// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ayuda.h"

#include <QFile>
#include <QResource>
#include <utility>

#include "data/textos.h"
#include "data/traduccion.h"
#include "platform/dlogfile.h"
#include "platform/temasayuda.h"
#include "platform/visorayuda.h"

namespace platform {

namespace {

ManejadorAyuda& ManejadorAplicacion() {
    static ManejadorAyuda manejador;
    return manejador;
}

} // namespace

bool PedirAyuda(unsigned comando, std::intptr_t valor) {
    const ManejadorAyuda& manejador = ManejadorAplicacion();
    return manejador && manejador(comando, valor);
}

std::intptr_t EmpaquetarPosicion(QPoint p) {
    return static_cast<std::intptr_t>(static_cast<std::uint16_t>(p.x())) |
           static_cast<std::intptr_t>(static_cast<std::uint16_t>(p.y())) << 16;
}

THookHelpSystem::THookHelpSystem(QString archivo, QString ventana)
    : archivo_(std::move(archivo)), ventana_(std::move(ventana)), log_(&TDLogFile::Programa()) {
    anterior_ = std::exchange(ManejadorAplicacion(),
                              [this](unsigned comando, std::intptr_t valor) { return Peticion(comando, valor); });
}

THookHelpSystem::~THookHelpSystem() {
    CerrarVentanas();
    ManejadorAplicacion() = std::move(anterior_);
    if (!registrado_.isEmpty()) QResource::unregisterResource(registrado_);
}

QString THookHelpSystem::NombreArchivo(QString nombre) {
    return nombre.replace(QStringLiteral("%20"), QStringLiteral(" ")).trimmed();
}

bool THookHelpSystem::Peticion(unsigned comando, std::intptr_t valor) {
    switch (comando) {
    case kHelpContext:
    case kHelpContextPopup:
        // There are no pop-up windows: a pop-up context opens as a topic.
        return MostrarContexto(static_cast<int>(valor));
    case kHelpSetPopupPos:
        posicionPopup_ = QPoint(static_cast<std::int16_t>(valor & 0xFFFF), static_cast<std::int16_t>((valor >> 16) & 0xFFFF));
        return true;
    default:
        return false;
    }
}

void THookHelpSystem::CerrarVentanas() { delete visor_; }

void THookHelpSystem::Trazar(const QString& linea) {
    if (log_) log_->Escribir(linea);
}

bool THookHelpSystem::CargarArchivo(const QString& archivo) {
    if (archivo == registrado_) return true;
    if (!registrado_.isEmpty()) {
        CerrarVentanas();
        QResource::unregisterResource(registrado_);
        registrado_.clear();
    }
    // A missing file is tried again at the next request: it may have been
    // installed meanwhile.
    if (!QResource::registerResource(archivo)) return false;
    registrado_ = archivo;
    return true;
}

bool THookHelpSystem::MostrarContexto(int numero) {
    const QString archivo = NombreArchivo(archivo_);
    QString direccion = archivo;
    if (!ventana_.isEmpty()) direccion += QLatin1Char('>') + ventana_;
    Trazar(QStringLiteral("-"));
    // The last figure is the host type: 0, the help file's own viewer.
    Trazar(QString::asprintf("HHHelpContext(\"%s\", %d, \"%s\", %d)", qUtf8Printable(archivo), numero,
                             qUtf8Printable(ventana_), 0));
    Trazar(QString::asprintf("ShowContext(\"%s\", %d)", qUtf8Printable(direccion), numero));

    bool mostrado = false;
    if (CargarArchivo(archivo)) {
        // A number without a topic of its own gets the contents page.
        QUrl pagina = PaginaDeContexto(numero);
        if (pagina.isEmpty() || !QFile::exists(RutaRecurso(pagina))) pagina = PaginaContenido();
        if (QFile::exists(RutaRecurso(pagina))) {
            if (!visor_) visor_ = new TVisorAyuda;
            visor_->Mostrar(pagina);
            mostrado = true;
        }
    }
    Trazar(QString::asprintf("  returned - %d", mostrado ? 1 : 0));
    if (!mostrado)
        data::Mensaje(_("MS Html Help is not installed on this PC."), data::kMensajeAviso);
    // The warning answers the request as well: nothing else would show help.
    return true;
}

} // namespace platform
