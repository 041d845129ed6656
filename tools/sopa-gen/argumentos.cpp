// SPDX-License-Identifier: GPL-3.0-or-later
#include "argumentos.h"

#include <charconv>

#include "data/textos.h"
#include "data/traduccion.h"

namespace sopagen {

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
             "  --json               un objeto JSON por sopa y por renglón, en UTF-8\n");
}

std::string Uso() {
    return std::string(_("uso: sopa-gen [--topic-set ARCHIVO.tsl] [--category NOMBRE] [--words ARCHIVO]\n"
                         "               [--size N] [--mode 0|1|2] [--easy] [--case 0-5] [--spaces]\n"
                         "               [--hidden|--no-hidden] [--min N] [--max N] [--count N] [--seed N] [--json]\n"
                         "\n"
                         "Arma sopas de letras con el generador del juego, en texto o en JSON.\n"
                         "\n")) +
           OpcionesGenerador();
}

namespace {

bool Entero(const std::string& texto, long long minimo, long long maximo, long long& valor) {
    const char* fin = texto.data() + texto.size();
    auto [p, ec] = std::from_chars(texto.data(), fin, valor);
    return ec == std::errc() && p == fin && valor >= minimo && valor <= maximo;
}

} // namespace

std::optional<TArgumentos> LeerArgumentos(const std::vector<std::string>& args, std::string& error,
                                          const TOpcionPropia& propia) {
    TArgumentos a;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& opcion = args[i];
        auto valor = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = data::Formato(_("falta el valor de %s"), opcion);
                return false;
            }
            v = args[++i];
            return true;
        };
        auto numero = [&](long long minimo, long long maximo, long long& n) {
            std::string v;
            if (!valor(v)) return false;
            if (!Entero(v, minimo, maximo, n)) {
                error = data::Formato(_("valor no válido para %s: \"%s\" (se espera de %s a %s)"), opcion, v,
                                std::to_string(minimo), std::to_string(maximo));
                return false;
            }
            return true;
        };
        long long n = 0;
        std::string texto;
        if (opcion == "--help" || opcion == "-h") {
            a.Ayuda = true;
        } else if (opcion == "--topic-set") {
            if (!valor(texto)) return std::nullopt;
            a.Temario = texto;
        } else if (opcion == "--category") {
            if (!valor(texto)) return std::nullopt;
            a.Categoria = texto;
        } else if (opcion == "--words") {
            if (!valor(texto)) return std::nullopt;
            a.Palabras = texto;
        } else if (opcion == "--size") {
            if (!numero(6, 20, n)) return std::nullopt;
            a.Tamano = static_cast<int>(n);
        } else if (opcion == "--mode") {
            if (!numero(0, 2, n)) return std::nullopt;
            a.Modo = static_cast<int>(n);
        } else if (opcion == "--easy") {
            a.Facil = true;
        } else if (opcion == "--case") {
            if (!numero(0, 5, n)) return std::nullopt;
            a.Convertir = static_cast<int>(n);
        } else if (opcion == "--spaces") {
            a.Espacios = true;
        } else if (opcion == "--hidden") {
            a.Oculta = true;
        } else if (opcion == "--no-hidden") {
            a.Oculta = false;
        } else if (opcion == "--min") {
            if (!numero(0, 255, n)) return std::nullopt;
            a.MinPal = static_cast<int>(n);
        } else if (opcion == "--max") {
            if (!numero(0, 255, n)) return std::nullopt;
            a.MaxPal = static_cast<int>(n);
        } else if (opcion == "--count") {
            if (!numero(1, 10000, n)) return std::nullopt;
            a.Cantidad = static_cast<int>(n);
        } else if (opcion == "--seed") {
            if (!numero(0, 4294967295LL, n)) return std::nullopt;
            a.Semilla = static_cast<std::uint32_t>(n);
        } else if (opcion == "--json") {
            a.Json = true;
        } else {
            const TLectura lectura = propia ? propia(opcion, valor, error) : TLectura::kDesconocida;
            if (lectura == TLectura::kMal) return std::nullopt;
            if (lectura == TLectura::kDesconocida) {
                error = data::Formato(_("opción desconocida: %s"), opcion);
                return std::nullopt;
            }
        }
    }
    return a;
}

} // namespace sopagen
