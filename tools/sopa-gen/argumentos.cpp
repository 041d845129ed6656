// SPDX-License-Identifier: GPL-3.0-or-later
#include "argumentos.h"

#include <charconv>
#include <iterator>

#include "data/acerca.h"
#include "data/textos.h"
#include "data/traduccion.h"

namespace sopagen {

// The option list that every tool built on the generator shows in its help. Its stated bounds
// match those LeerOpcionGenerador checks, such as 6 to 20 for --size and 1 to 10000 for --count.
std::string OpcionesGenerador() {
    return _("  --topic-set ARCHIVO  temario del que tomar categorías y opciones (por omisión: Original)\n"
             "  --category NOMBRE    categoría de la sopa (por omisión: la siguiente de un orden al azar)\n"
             "  --words ARCHIVO      lista de palabras, una por renglón, en Windows-1252 o UTF-8\n"
             "  --size N             tablero de N x N casillas, de 6 a 20\n"
             "  --mode M             0 lineal, 1 doblado, 2 gusano (por omisión: uno de los permitidos)\n"
             "  --easy               las palabras lineales solo van a la derecha, abajo o en diagonal abajo\n"
             "  --case C             0 como está escrito, 1 minúsculas, 2 MAYÚSCULAS, 3 Nombre Propio,\n"
             "                       4 iNtErCaLaDo, 5 al azar\n"
             "  --spaces             conserva los espacios dentro de las palabras\n"
             "  --hidden             esconde una palabra más; --no-hidden no la esconde\n"
             "  --min N, --max N     coloca al menos / como mucho N palabras (de 0 a 255)\n"
             "  --count N            cuántas sopas (de 1 a 10000)\n"
             "  --seed N             semilla fija del azar, para repetir el resultado\n"
             "  --json               un objeto JSON por sopa y por renglón, en UTF-8\n"
             "  -h, --help           muestra esta ayuda y termina\n"
             "  -V, --version        muestra la versión y termina\n");
}

// The usage lines and a one-line description, then the shared option list, then data::FinDeAyuda's
// closing text.
std::string Uso() {
    return std::string(_("uso: sopa-gen [--topic-set ARCHIVO.tsl] [--category NOMBRE] [--words ARCHIVO]\n"
                         "               [--size N] [--mode 0|1|2] [--easy] [--case 0-5] [--spaces]\n"
                         "               [--hidden|--no-hidden] [--min N] [--max N] [--count N] [--seed N] [--json]\n"
                         "\n"
                         "Arma sopas de letras con el generador del juego, en texto o en JSON.\n"
                         "\n")) +
           OpcionesGenerador() + data::FinDeAyuda();
}

namespace {

// The generator's options, in the order of their table.
enum Opcion : std::size_t {
    // These enumerators index kOpciones, so their order must match the table's. kOpcionesGenerador
    // is both the count and the first index given to a tool's own options.
    kAyuda, kVersion, kTemario, kCategoria, kPalabras, kTamano, kModo, kFacil, kConvertir, kEspacios,
    kOculta, kNoOculta, kMinPal, kMaxPal, kCantidad, kSemilla, kJson, kOpcionesGenerador
};

// Each entry gives the long name, whether it takes a value, and for some a short letter. Entries
// such as {"easy"} leave the other members at their defaults.
const linea::TOpcion kOpciones[kOpcionesGenerador] = {
    {"help", false, 'h'}, {"version", false, 'V'}, {"topic-set", true}, {"category", true},
    {"words", true},      {"size", true},          {"mode", true},      {"easy"},
    {"case", true},       {"spaces"},              {"hidden"},          {"no-hidden"},
    {"min", true},        {"max", true},           {"count", true},     {"seed", true},
    {"json"},
};

// Accepts only a whole decimal number within the bounds. from_chars must consume the entire text,
// so "12x", " 12", "+12" and "" fail, as does anything outside long long. "-1" parses but is
// rejected when minimo is 0.
bool Entero(const std::string& texto, long long minimo, long long maximo, long long& valor) {
    const char* fin = texto.data() + texto.size();
    auto [p, ec] = std::from_chars(texto.data(), fin, valor);
    return ec == std::errc() && p == fin && valor >= minimo && valor <= maximo;
}

// A number option's value within its bounds, or the error.
std::optional<long long> Numero(const char* nombre, const std::string& valor, long long minimo, long long maximo,
                                std::string& error) {
    long long n = 0;
    if (Entero(valor, minimo, maximo, n)) return n;
    // The message names the option with its dashes and the accepted range. For --size 30 it
    // reports the value "30" and expects 6 to 20.
    error = data::Formato(_("valor no válido para %s: \"%s\" (se espera de %s a %s)"), std::string("--") + nombre,
                          valor, std::to_string(minimo), std::to_string(maximo));
    return std::nullopt;
}

bool LeerOpcionGenerador(Opcion opcion, const std::string& valor, TArgumentos& a, std::string& error) {
    // The number options: where each goes and its bounds.
    auto numero = [&](long long minimo, long long maximo, auto asignar) {
        const auto n = Numero(kOpciones[opcion].Nombre, valor, minimo, maximo, error);
        if (n) asignar(*n);
        return n.has_value();
    };
    switch (opcion) {
    case kAyuda: a.Ayuda = true; break;
    case kVersion: a.Version = true; break;
    case kTemario: a.Temario = valor; break;
    case kCategoria: a.Categoria = valor; break;
    case kPalabras: a.Palabras = valor; break;
    // The 6 to 20 bounds mean static_cast<int> loses nothing; the same holds for every numeric
    // case below.
    case kTamano: return numero(6, 20, [&](long long n) { a.Tamano = static_cast<int>(n); });
    case kModo: return numero(0, 2, [&](long long n) { a.Modo = static_cast<int>(n); });
    case kFacil: a.Facil = true; break;
    case kConvertir: return numero(0, 5, [&](long long n) { a.Convertir = static_cast<int>(n); });
    case kEspacios: a.Espacios = true; break;
    case kOculta: a.Oculta = true; break;
    // --hidden and --no-hidden both write Oculta, so whichever is handled last decides. Leaving
    // both out keeps it empty, and the topic set's setting applies.
    case kNoOculta: a.Oculta = false; break;
    case kMinPal: return numero(0, 255, [&](long long n) { a.MinPal = static_cast<int>(n); });
    case kMaxPal: return numero(0, 255, [&](long long n) { a.MaxPal = static_cast<int>(n); });
    case kCantidad: return numero(1, 10000, [&](long long n) { a.Cantidad = static_cast<int>(n); });
    case kSemilla:
        // The upper bound is 2^32 − 1, so every accepted seed fits std::uint32_t exactly.
        return numero(0, 4294967295LL, [&](long long n) { a.Semilla = static_cast<std::uint32_t>(n); });
    case kJson: a.Json = true; break;
    // The count itself, which has no table entry; it is listed so the switch names every
    // enumerator.
    case kOpcionesGenerador: break;
    }
    return true;
}

} // namespace

std::optional<TArgumentos> LeerArgumentos(const std::string& programa, const std::vector<std::string>& args,
                                          std::string& error, const std::vector<TOpcionPropia>& propias) {
    // A tool's own options go after the generator's, so table index i maps to propias[i −
    // kOpcionesGenerador] in the callback.
    std::vector<linea::TOpcion> tabla(std::begin(kOpciones), std::end(kOpciones));
    for (const TOpcionPropia& p : propias) tabla.push_back(p.Opcion);
    TArgumentos a;
    // Cleared so that a failure LeerOpciones reports on its own, storing nothing here, leaves
    // error empty.
    error.clear();
    const auto operandos = linea::LeerOpciones(programa, args, tabla, [&](std::size_t i, const std::string& valor) {
        if (i >= kOpcionesGenerador) return propias[i - kOpcionesGenerador].Leer(valor, error);
        return LeerOpcionGenerador(static_cast<Opcion>(i), valor, a, error);
    });
    if (!operandos) return std::nullopt;
    // No operands are accepted, and only the first extra one is named in the error.
    if (!operandos->empty()) {
        error = data::Formato(_("argumento de más: %s"), operandos->front());
        return std::nullopt;
    }
    return a;
}

} // namespace sopagen
