// SPDX-License-Identifier: GPL-3.0-or-later
// sopa-res: lists, extracts and packs the entries of a resource container, so
// that players can swap the game's pictures and sounds.
//   sopa-res list FILE
//   sopa-res extract FILE KEY OUT
//   sopa-res pack OUT KEY=FILE...

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/archivo.h"
#include "data/cp1252.h"
#include "data/dalini.h"
#include "data/streams.h"
#include "data/textos.h"
#include "data/traduccion.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A user error: the message is shown as it is.
struct Fallo : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Formato(const char* formato, const std::string& a) {
    char buf[2048];
    std::snprintf(buf, sizeof buf, formato, a.c_str());
    return buf;
}

std::string ConErrno(const std::string& mensaje, int err) { return mensaje + " (" + std::strerror(err) + ")"; }

Bytes LeerArchivo(const std::string& ruta) {
    std::ifstream in(ruta, std::ios::binary);
    if (!in) throw Fallo(ConErrno(Formato(_("No se puede leer \"%s\""), ruta), errno));
    Bytes datos{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw Fallo(ConErrno(Formato(_("No se puede leer \"%s\""), ruta), errno));
    return datos;
}

// Written beside the target and renamed over it, so a failure never leaves a
// half-written file behind.
void EscribirArchivo(const std::string& ruta, const Bytes& datos) {
    data::EscribirArchivo(ruta, std::string_view(reinterpret_cast<const char*>(datos.data()), datos.size()));
}

data::TStreams Abrir(const std::string& ruta) {
    data::TStreams streams;
    streams.LoadFromFile(ruta);
    return streams;
}

int Listar(const std::string& ruta) {
    const data::TStreams streams = Abrir(ruta);
    for (int i = 0; i < streams.Count(); ++i)
        std::cout << data::Cp1252ToUtf8(streams.Key(i)) << '\t' << streams.Data(i).size() << '\n';
    return 0;
}

int Extraer(const std::string& ruta, const std::string& claveUtf8, const std::string& salida) {
    const data::TStreams streams = Abrir(ruta);
    const std::string clave = data::Utf8ToCp1252(claveUtf8);
    bool esta = false;
    for (int i = 0; i < streams.Count() && !esta; ++i) esta = data::AnsiMismoTexto(streams.Key(i), clave);
    if (clave.empty() || !esta) throw Fallo(Formato(_("No hay ninguna entrada \"%s\""), claveUtf8));
    data::TMemoryStream destino;
    streams.GetStream(clave, destino);
    EscribirArchivo(salida, destino.Datos);
    return 0;
}

int Empaquetar(const std::string& salida, const std::vector<std::string>& pares) {
    std::vector<data::TEntrada> entradas;
    for (const std::string& par : pares) {
        const std::size_t igual = par.find('=');
        if (igual == std::string::npos || igual == 0 || igual + 1 == par.size())
            throw Fallo(Formato(_("Se esperaba CLAVE=ARCHIVO en lugar de \"%s\""), par));
        entradas.push_back({data::Utf8ToCp1252(par.substr(0, igual)), LeerArchivo(par.substr(igual + 1))});
    }
    try {
        EscribirArchivo(salida, data::ImagenContenedor(entradas));
    } catch (const std::invalid_argument& e) {
        throw Fallo(e.what());
    }
    return 0;
}

int Uso() {
    std::cerr << _("Uso:") << "\n"
              << "  sopa-res list ARCHIVO\n"
              << "  sopa-res extract ARCHIVO CLAVE SALIDA\n"
              << "  sopa-res pack SALIDA CLAVE=ARCHIVO...\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 2 && args[0] == "list") return Listar(args[1]);
        if (args.size() == 4 && args[0] == "extract") return Extraer(args[1], args[2], args[3]);
        if (args.size() >= 2 && args[0] == "pack") return Empaquetar(args[1], {args.begin() + 2, args.end()});
        return Uso();
    } catch (const data::EArchivoIncorrecto& e) {
        std::cerr << e.what() << '\n';
    } catch (const data::EInOutError& e) {
        std::cerr << e.what() << '\n';
    } catch (const Fallo& e) {
        std::cerr << e.what() << '\n';
    } catch (const std::bad_alloc&) {
        std::cerr << _("Memoria insuficiente") << '\n';
    }
    return 1;
}
