// SPDX-License-Identifier: GPL-3.0-or-later
// sopa-res: lists, extracts and packs the entries of a resource container, so
// that players can swap the game's pictures and sounds.
//   sopa-res list FILE
//   sopa-res extract FILE KEY OUT
//   sopa-res pack OUT KEY=FILE...
//   sopa-res --help | --version

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/acerca.h"
#include "data/archivo.h"
#include "data/cp1252.h"
#include "data/dalini.h"
#include "data/streams.h"
#include "data/textos.h"
#include "data/traduccion.h"
#include "linea.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A user error: the message is shown as it is.
struct Fallo : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Appends the system's text for err in brackets; callers pass errno straight after the failing
// stream operation.
std::string ConErrno(const std::string& mensaje, int err) { return mensaje + " (" + std::strerror(err) + ")"; }

Bytes LeerArchivo(const std::string& ruta) {
    std::ifstream in(ruta, std::ios::binary);
    if (!in) throw Fallo(ConErrno(data::Formato(_("No se puede leer \"%s\""), ruta), errno));
    // The whole file is read as raw bytes; reaching its end sets only failbit and eofbit, so only
    // bad() marks a read error.
    Bytes datos{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw Fallo(ConErrno(data::Formato(_("No se puede leer \"%s\""), ruta), errno));
    return datos;
}

// Written beside the target and renamed over it, so a failure never leaves a
// half-written file behind.
void EscribirArchivo(const std::string& ruta, const Bytes& datos) {
    // The bytes are viewed as chars without copying.
    data::EscribirArchivo(ruta, std::string_view(reinterpret_cast<const char*>(datos.data()), datos.size()));
}

data::TStreams Abrir(const std::string& ruta) {
    data::TStreams streams;
    streams.LoadFromFile(ruta);
    return streams;
}

int Listar(const std::string& ruta) {
    const data::TStreams streams = Abrir(ruta);
    // One line per entry: its key converted to UTF-8, a tab, and its size in bytes.
    for (int i = 0; i < streams.Count(); ++i)
        std::cout << data::Cp1252ToUtf8(streams.Key(i)) << '\t' << streams.Data(i).size() << '\n';
    return 0;
}

int Extraer(const std::string& ruta, const std::string& claveUtf8, const std::string& salida) {
    const data::TStreams streams = Abrir(ruta);
    // The key given in UTF-8 is turned into Windows-1252, the form in which the stored keys are
    // compared.
    const std::string clave = data::Utf8ToCp1252(claveUtf8);
    bool esta = false;
    // The loop stops at the first key that AnsiMismoTexto matches.
    for (int i = 0; i < streams.Count() && !esta; ++i) esta = data::AnsiMismoTexto(streams.Key(i), clave);
    // An empty key is refused even if it matched; the message repeats the key as it was typed in
    // UTF-8.
    if (clave.empty() || !esta)
        throw Fallo(data::Formato(_("No hay ninguna entrada \"%s\""), claveUtf8));
    data::TMemoryStream destino;
    // The data is fetched by the converted key, then written through the rename-over path above.
    streams.GetStream(clave, destino);
    EscribirArchivo(salida, destino.Datos);
    return 0;
}

int Empaquetar(const std::string& salida, const std::vector<std::string>& pares) {
    std::vector<data::TEntrada> entradas;
    for (const std::string& par : pares) {
        // Each pair splits at its first '=': "a=b=c" gives key "a" and file "b=c", while "x", "=x"
        // and "x=" are refused.
        const std::size_t igual = par.find('=');
        if (igual == std::string::npos || igual == 0 || igual + 1 == par.size())
            throw Fallo(data::Formato(_("Se esperaba CLAVE=ARCHIVO en lugar de \"%s\""), par));
        // Every file is read before the container is built, so one unreadable file stops the
        // command before SALIDA is touched.
        entradas.push_back({data::Utf8ToCp1252(par.substr(0, igual)), LeerArchivo(par.substr(igual + 1))});
    }
    try {
        // An invalid_argument from building the container becomes a Fallo, so main shows its
        // message as it is.
        EscribirArchivo(salida, data::ImagenContenedor(entradas));
    } catch (const std::invalid_argument& e) {
        throw Fallo(e.what());
    }
    return 0;
}

constexpr const char* kPrograma = "sopa-res";

// How each command is written, for --help and for a command given the wrong
// number of arguments.
constexpr const char* kUsoList = N_("sopa-res list ARCHIVO");
// N_ only marks these strings for the catalog; _ translates them where they are shown, in Ayuda
// and UsoEquivocado.
constexpr const char* kUsoExtract = N_("sopa-res extract ARCHIVO CLAVE SALIDA");
constexpr const char* kUsoPack = N_("sopa-res pack SALIDA CLAVE=ARCHIVO...");

std::string Ayuda() {
    return std::string(_("Uso:")) + "\n  " + _(kUsoList) + "\n  " + _(kUsoExtract) + "\n  " +
           _(kUsoPack) + "\n\n" +
           _("Lista, extrae y empaqueta las entradas del contenedor de recursos del juego "
             "(sopa.res):\n"
             "sus imágenes y sonidos, para cambiarlos por otros.\n"
             "\n"
             "  list           muestra la clave y el tamaño de cada entrada\n"
             "  extract        escribe la entrada CLAVE en el archivo SALIDA\n"
             "  pack           arma el contenedor SALIDA con los archivos dados, cada uno bajo su "
             "clave\n"
             "\n") +
           _("  -h, --help     muestra esta ayuda y termina") + "\n" +
           _("  -V, --version  muestra la versión y termina") + "\n" + data::FinDeAyuda();
}

// Reports the command's own usage line, translated, through the common usage error.
int UsoEquivocado(const char* uso) {
    return linea::ErrorDeUso(
        std::cerr, kPrograma,
        data::Formato(_("número de argumentos equivocado; se espera «%s»"), _(uso)));
}

// The command and its arguments, options already read.
int Ordenar(const std::vector<std::string>& args) {
    // Options are already taken out, so args[0] is the command.
    if (args.empty())
        return linea::ErrorDeUso(std::cerr, kPrograma, _("falta la orden: list, extract o pack"));
    const std::string& orden = args[0];
    // list and extract need exact counts, and args holds the command itself, so "list FILE" is
    // two.
    if (orden == "list") return args.size() == 2 ? Listar(args[1]) : UsoEquivocado(kUsoList);
    if (orden == "extract")
        return args.size() == 4 ? Extraer(args[1], args[2], args[3]) : UsoEquivocado(kUsoExtract);
    // pack with SALIDA alone passes an empty pair list on.
    if (orden == "pack")
        return args.size() >= 2 ? Empaquetar(args[1], {args.begin() + 2, args.end()})
                                : UsoEquivocado(kUsoPack);
    return linea::ErrorDeUso(std::cerr, kPrograma,
                             data::Formato(_("orden desconocida: %s"), orden));
}

} // namespace

int main(int argc, char** argv) {
    data::IniciarCatalogo();
    bool ayuda = false, version = false;
    // The callback's index follows this order: 0 is --help and 1 is --version.
    const std::vector<linea::TOpcion> opciones = {{"help", false, 'h'}, {"version", false, 'V'}};
    const auto args =
        linea::LeerOpciones(kPrograma, std::vector<std::string>(argv + 1, argv + argc), opciones,
                            [&](std::size_t i, const std::string&) {
                                (i == 0 ? ayuda : version) = true;
                                return true;
                            });
    if (!args) return linea::ErrorDeUso(std::cerr, kPrograma, "");
    // --help is answered before --version when both are given.
    if (ayuda) {
        std::cout << Ayuda();
        return 0;
    }
    if (version) {
        std::cout << data::TextoVersion(kPrograma);
        return 0;
    }
    std::string error;
    // Errors thrown by the commands end up here and exit with 1, while usage errors return
    // ErrorDeUso's status.
    try {
        return Ordenar(*args);
    } catch (const data::EArchivoIncorrecto& e) {
        error = e.what();
    } catch (const data::EInOutError& e) {
        error = e.what();
    } catch (const Fallo& e) {
        error = e.what();
    } catch (const std::bad_alloc&) {
        // Running out of memory gets a translated fixed message rather than bad_alloc's own text.
        error = _("Memoria insuficiente");
    }
    std::cerr << kPrograma << ": " << error << '\n';
    return 1;
}
