// SPDX-License-Identifier: GPL-3.0-or-later
#include "generador.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "argumentos.h"
#include "core/sopa.h"
#include "data/acerca.h"
#include "data/azar.h"
#include "data/cifrado.h"
#include "data/cp1252.h"
#include "data/temario.h"
#include "data/textos.h"
#include "data/traduccion.h"
#include "linea.h"
#include "lista.h"
#include "salida.h"

namespace sopagen {
namespace {

// A plain word list file (see PartirLista); characters the game cannot use
// are reported behind the program's name.
bool LeerLista(const std::string& ruta, data::TLineas& palabras, std::ostream& err, const std::string& prefijo) {
    // Read in binary so the bytes reach PartirLista unchanged, whatever the file's encoding.
    std::ifstream in(ruta, std::ios::binary);
    if (!in) return false;
    std::ostringstream todo;
    todo << in.rdbuf();
    // An empty file still succeeds, yielding no words; only a stream error counts as unreadable.
    if (in.bad()) return false;
    std::vector<std::string> faltantes;
    palabras = PartirLista(todo.str(), &faltantes);
    // Unusable characters are only warned about; the read still returns true.
    if (!faltantes.empty()) {
        err << prefijo << "\"" << ruta << "\": " << _("caracteres que el juego no puede usar, leídos como \"?\":") << ' '
            << data::ResumirFaltantes(faltantes) << '\n';
    }
    return true;
}

core::TOpcionesSopa OpcionesSopa(const data::TOpciones& o, const TArgumentos& a) {
    core::TOpcionesSopa r;
    // --easy adds the 8 bit to the topic set's modes; the command line can add it but not remove
    // it.
    r.Modos = o.Modos | (a.Facil ? 8 : 0);
    // Spaces are kept if either the topic set or --spaces asks; neither can turn the other off.
    r.Espacios = o.Espacios || a.Espacios;
    // Command-line values win over the topic set's. Those values were bounds-checked at 0 to 255
    // or less, so narrowing to std::uint8_t keeps them.
    r.Convertir = static_cast<std::uint8_t>(a.Convertir.value_or(o.Convertir));
    r.OcultarPal = a.Oculta.value_or(o.OcultarPal);
    r.MinPal = static_cast<std::uint8_t>(a.MinPal.value_or(o.MinPal));
    r.MaxPal = static_cast<std::uint8_t>(a.MaxPal.value_or(o.MaxPal));
    return r;
}

} // namespace

int GenerarSopas(const TArgumentos& a, const std::string& programa, std::ostream& err,
                 data::TOpciones& opciones, const TCadaSopa& cada) {
    const std::string prefijo = programa + ": ";
    data::IniciarClavePrograma();
    // A fixed seed gives the same soups for the same arguments and files.
    if (a.Semilla) data::RandSeed(*a.Semilla);
    else data::Randomize();

    // The topic set gives the options, and the categories unless a word list is given.
    const std::string ruta =
        a.Temario ? *a.Temario : data::RutaTemario(data::NombreTemarioOriginal());
    // The topic set is read when named, when no word list is given, or when the default one
    // exists. With only a word list and no default file, opciones stays value-initialised and
    // supplies the size and options.
    const bool leerTemario = a.Temario || !a.Palabras || std::filesystem::exists(ruta);
    std::unique_ptr<data::TDalIniFile> ini;
    data::TLineas categorias;
    // Reset on every call, so the caller never sees options left over when no topic set is read.
    opciones = {};
    if (leerTemario) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(ruta, ec)) {
            err << prefijo << _("no se puede leer el temario") << " \"" << ruta << "\"\n";
            return kErrorArchivo;
        }
        try {
            ini = std::make_unique<data::TDalIniFile>(ruta);
        } catch (const std::exception& e) {
            err << prefijo << e.what() << "\n";
            return kErrorArchivo;
        }
        ini->Modified = false; // never write back what was only read
        categorias = data::Categorias(*ini);
        opciones = data::LeerOpciones(*ini);
    }

    data::TLineas lista;
    if (a.Palabras && !LeerLista(*a.Palabras, lista, err, prefijo)) {
        err << prefijo << _("no se puede leer la lista de palabras") << " \"" << *a.Palabras << "\"\n";
        return kErrorArchivo;
    }

    std::string categoria;
    if (a.Palabras) {
        // With a word list, the category is the file name without its extension ("animales.txt"
        // gives "animales"), converted to Windows-1252 like the topic set's names.
        categoria = data::Utf8ToCp1252(std::filesystem::path(*a.Palabras).stem().string());
    } else {
        if (categorias.empty()) {
            err << prefijo << _("el temario no tiene categorías") << " \"" << ruta << "\"\n";
            return kErrorArchivo;
        }
        if (a.Categoria) {
            const std::string buscada = data::Utf8ToCp1252(*a.Categoria);
            // The loop does not stop at a match, so if several names compare equal the last one
            // wins.
            for (const std::string& c : categorias)
                if (data::AnsiMismoTexto(c, buscada)) categoria = c;
            if (categoria.empty()) {
                err << prefijo << _("no existe la categoría") << " \"" << *a.Categoria << "\"\n";
                // An unknown category is an argument error (2), unlike the file errors (1).
                return kErrorArgumentos;
            }
        }
    }

    const int tamano = a.Tamano.value_or(opciones.TamanoSopa);
    // Built even when a word list or --category leaves it unused.
    const auto orden = data::OrdenCategorias(static_cast<int>(categorias.size()));
    std::size_t cursor = 0;
    for (int n = 0; n < a.Cantidad; ++n) {
        auto sopa = std::make_unique<core::TSopa>(static_cast<std::uint8_t>(tamano));
        sopa->Opciones = OpcionesSopa(opciones, a);
        std::string cat = categoria;
        if (a.Palabras) {
            for (const std::string& p : lista) sopa->Agregar(p);
        } else {
            if (cat.empty()) {
                // Like the game: the cursor moves before it is read.
                cursor = (cursor + 1) % orden.size();
                cat = categorias[orden[cursor]];
            }
            data::TLineas elementos;
            // Each line of the category's section, as ReadSectionValues returns it, is offered to
            // the soup as a word.
            ini->ReadSectionValues(cat, elementos);
            for (std::string& e : elementos) sopa->Agregar(std::move(e));
        }
        // --mode overrides the mode; otherwise each soup draws one from the modes its options
        // allow.
        sopa->Modo = static_cast<std::int8_t>(a.Modo ? *a.Modo : core::SortearModo(sopa->Opciones.Modos));
        sopa->Generar();
        // Ownership of each soup passes to the callback, together with the Windows-1252 category
        // name it was built from.
        cada(std::move(sopa), cat);
    }
    return 0;
}

int Ejecutar(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto a = LeerArgumentos("sopa-gen", args, error);
    if (!a) return linea::ErrorDeUso(err, "sopa-gen", error);
    if (a->Ayuda) {
        out << Uso();
        return 0;
    }
    if (a->Version) {
        out << data::TextoVersion("sopa-gen");
        return 0;
    }
    data::TOpciones opciones;
    int n = 0;
    // The options GenerarSopas fills are not used by sopa-gen itself.
    return GenerarSopas(*a, "sopa-gen", err, opciones, [&](std::unique_ptr<core::TSopa> sopa, const std::string&) {
        if (a->Json) {
            EscribirJson(out, *sopa);
        } else {
            // Text soups are separated by a blank line, with none before the first; JSON output
            // writes one object per line.
            if (n++ > 0) out << '\n';
            EscribirTexto(out, *sopa);
        }
    });
}

} // namespace sopagen
