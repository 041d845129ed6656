#include "argumentos.h"

#include <charconv>

namespace sopagen {

const char* const kOpcionesGenerador =
    "  --topic-set FILE  topic set to read categories and options from (default: Original)\n"
    "  --category NAME   category to use (default: the next of a shuffled order)\n"
    "  --words FILE      plain word list, one per line, Windows-1252 or UTF-8\n"
    "  --size N          board of N x N cells, 6 to 20\n"
    "  --mode M          0 straight, 1 bent, 2 snake (default: drawn from the allowed modes)\n"
    "  --easy            straight words only run right, down or down-right\n"
    "  --case C          0 as written, 1 lower, 2 upper, 3 proper name, 4 alternating, 5 random\n"
    "  --spaces          keep blanks inside words\n"
    "  --hidden          hide one extra word; --no-hidden does not\n"
    "  --min N, --max N  place at least / at most N words (0 to 255)\n"
    "  --count N         how many puzzles (1 to 10000)\n"
    "  --seed N          fixed random seed, for reproducible output\n"
    "  --json            one JSON object per puzzle per line, UTF-8\n";

const std::string kUso =
    std::string("uso: sopa-gen [--topic-set FILE.tsl] [--category NAME] [--words FILE] [--size N]\n"
                "              [--mode 0|1|2] [--easy] [--case 0-5] [--spaces] [--hidden|--no-hidden]\n"
                "              [--min N] [--max N] [--count N] [--seed N] [--json]\n"
                "\n") +
    kOpcionesGenerador;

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
                error = "falta el valor de " + opcion;
                return false;
            }
            v = args[++i];
            return true;
        };
        auto numero = [&](long long minimo, long long maximo, long long& n) {
            std::string v;
            if (!valor(v)) return false;
            if (!Entero(v, minimo, maximo, n)) {
                error = "valor no válido para " + opcion + ": \"" + v + "\" (se espera de " +
                        std::to_string(minimo) + " a " + std::to_string(maximo) + ")";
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
                error = "opción desconocida: " + opcion;
                return std::nullopt;
            }
        }
    }
    return a;
}

} // namespace sopagen
