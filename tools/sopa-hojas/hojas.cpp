// SPDX-License-Identifier: GPL-3.0-or-later
#include "hojas.h"

#include <memory>
#include <optional>

#include "argumentos.h"
#include "components/ansi.h"
#include "core/sopa.h"
#include "data/acerca.h"
#include "data/textos.h"
#include "data/traduccion.h"
#include "generador.h"
#include "impresion/documento.h"
#include "impresion/hoja.h"
#include "linea.h"
#include "salida.h"

namespace sopahojas {

// The tool's own options come first, then the generator's options and the common end of the help
// text, all passed through the current catalog.
std::string Uso() {
    return std::string(_("uso: sopa-hojas --out ARCHIVO.pdf [--paper a4|letter] [--no-key] [opciones de sopa-gen]\n"
                         "\n"
                         "Escribe un PDF de hojas de trabajo: una página por sopa, como la imprime el juego,\n"
                         "y después una página de solución por sopa, con el recorrido de cada palabra.\n"
                         "\n"
                         "  --out ARCHIVO.pdf    el PDF que se escribe\n"
                         "  --paper P            a4 (por omisión) o letter\n"
                         "  --no-key             sin páginas de solución\n")) +
           sopagen::OpcionesGenerador() + data::FinDeAyuda();
}

namespace {

constexpr const char* kPrograma = "sopa-hojas";

// Salida stays empty until --out is read; Papel and Clave keep A4 and answer pages unless --paper
// or --no-key change them.
struct TOpcionesHojas {
    std::optional<std::string> Salida;
    impresion::TPapel Papel = impresion::TPapel::kA4;
    bool Clave = true;
};

// --out, --paper and --no-key, beside the generator's options.
std::vector<sopagen::TOpcionPropia> OpcionesPropias(TOpcionesHojas& o) {
    // The handlers hold o by reference, so they must run while o lives; each returns false with a
    // message in error to reject its value, as --paper does for anything but a4 or letter.
    return {
        {{"out", true},
         [&o](const std::string& v, std::string&) {
             o.Salida = v;
             return true;
         }},
        {{"paper", true},
         [&o](const std::string& v, std::string& error) {
             if (v == "a4") {
                 o.Papel = impresion::TPapel::kA4;
             } else if (v == "letter") {
                 o.Papel = impresion::TPapel::kCarta;
             } else {
                 error = data::Formato(
                     _("valor no válido para --paper: \"%s\" (se espera a4 o letter)"), v);
                 return false;
             }
             return true;
         }},
        {{"no-key"},
         [&o](const std::string&, std::string&) {
             o.Clave = false;
             return true;
         }},
    };
}

} // namespace

int Ejecutar(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             const std::function<void()>& alDibujar) {
    TOpcionesHojas propias;
    std::string error;
    const auto a = sopagen::LeerArgumentos(kPrograma, args, error, OpcionesPropias(propias));
    if (!a) return linea::ErrorDeUso(err, kPrograma, error);
    if (a->Ayuda) {
        out << Uso();
        return 0;
    }
    if (a->Version) {
        out << data::TextoVersion(kPrograma);
        return 0;
    }
    // This is checked after --help and --version, which need no output file; an --out with an
    // empty value is refused as if it were missing.
    if (!propias.Salida || propias.Salida->empty())
        return linea::ErrorDeUso(err, kPrograma, _("falta --out ARCHIVO.pdf"));

    // Every puzzle is built before any page is drawn: the random angles of a
    // board with turned letters would otherwise change the puzzles that follow,
    // and the same seed would not give the same puzzles as sopa-gen.
    std::vector<std::unique_ptr<core::TSopa>> sopas;
    std::vector<std::string> categorias;
    data::TOpciones opciones;
    const int estado =
        sopagen::GenerarSopas(*a, kPrograma, err, opciones,
                              [&](std::unique_ptr<core::TSopa> sopa, const std::string& categoria) {
                                  // When JSON is asked for, each puzzle's line is written as soon
                                  // as it is built, before any page is drawn.
                                  if (a->Json) sopagen::EscribirJson(out, *sopa);
                                  sopas.push_back(std::move(sopa));
                                  categorias.push_back(categoria);
                              });
    // A failed generation returns its status before alDibujar runs and without writing any PDF.
    if (estado != 0) return estado;
    if (alDibujar) alDibujar();

    std::vector<impresion::THoja> hojas;
    for (std::size_t i = 0; i < sopas.size(); ++i) {
        impresion::THoja hoja;
        // This is a plain pointer into sopas, which owns the puzzles and outlives GuardarPdf.
        hoja.Sopa = sopas[i].get();
        hoja.Categoria = categorias[i];
        hoja.ListaOculta = opciones.OcultarLetras;
        hoja.FontCat = opciones.FontCat;
        hoja.FontElem = opciones.FontElem;
        // Numbers are 1-based only when there are several puzzles: three puzzles give 1, 2, 3, and
        // a single one gets 0.
        hoja.Numero = sopas.size() > 1 ? static_cast<int>(i) + 1 : 0;
        // The turns are sized by the cell count: a 6 x 6 board asks for 36.
        if (opciones.Locas) hoja.Giros = impresion::GirosAlAzar(hoja.Sopa->Ancho * hoja.Sopa->Alto);
        hojas.push_back(std::move(hoja));
    }
    // A single puzzle's category names the document; several puzzles share a generic title.
    const QString titulo = hojas.size() == 1 ? components::DeAnsi(hojas.front().Categoria)
                                             : components::TextoQt(_("Sopas de letras"));
    try {
        // The drawing callback gets a start-new-page function; propias.Clave passes on whether
        // answer pages are wanted.
        impresion::GuardarPdf(
            *propias.Salida, impresion::FormatoPapel(propias.Papel), impresion::kResolucionPdf,
            titulo, [&](QPainter& p, const QRect& pagina, const std::function<bool()>& nueva) {
                return impresion::DibujarCuaderno(p, pagina, hojas, propias.Clave, nueva);
            });
    } catch (const std::exception& e) {
        err << kPrograma << ": " << e.what() << "\n";
        return sopagen::kErrorArchivo;
    }
    return 0;
}

} // namespace sopahojas
