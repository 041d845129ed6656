// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/textos.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <iostream>

namespace data {
namespace {

using Byte = unsigned char;

// Computed once on first use: the folder of the running executable, read from /proc/self/exe, or
// the current directory when that link cannot be read; the result always ends in '/'.
std::string& Carpeta() {
    static std::string carpeta = [] {
        std::error_code ec;
        auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        std::string dir = ec ? std::filesystem::current_path().string() : exe.parent_path().string();
        if (dir.empty() || dir.back() != '/') dir += '/';
        return dir;
    }();
    return carpeta;
}

PresentadorMensajes& Presentador() {
    static PresentadorMensajes presentador;
    return presentador;
}

// Collation weights for Windows-1252: a primary weight (the letter, with case and
// accents folded, Ñ right after N; 0 for characters the order ignores) and a
// secondary one (the accent) that only breaks ties.
struct Peso {
    std::uint16_t primario = 0;
    std::uint8_t secundario = 0;
};

// Letters start at 300, above the digits' 200 to 209 and every symbol's 2 + code, at most 257, so
// letters always sort after them.
constexpr std::uint16_t kLetra = 300;

constexpr std::uint16_t PrimarioLetra(char base) {
    // Two steps per letter leave room for Ñ after N.
    return kLetra + 2 * static_cast<std::uint16_t>(base - 'a');
}

std::array<Peso, 256> HacerPesos() {
    std::array<Peso, 256> t{};
    for (int c = 0; c < 256; ++c) {
        Peso& p = t[c];
        // Control codes and 127 weigh 0 and are skipped in every comparison; space weighs 1, below
        // every other counted character, so "a b" sorts before "ab".
        if (c < 32 || c == 127) p.primario = 0;
        else if (c == ' ') p.primario = 1;
        else if (c == '-' || c == '\'') p.primario = 0; // word sort skips these
        else if (c >= '0' && c <= '9') p.primario = 200 + (c - '0');
        else if (c >= 'A' && c <= 'Z') p.primario = PrimarioLetra(static_cast<char>(c - 'A' + 'a'));
        else if (c >= 'a' && c <= 'z') p.primario = PrimarioLetra(static_cast<char>(c));
        else p.primario = 2 + c; // punctuation and symbols, before digits and letters
    }
    struct Acentuada {
        int mayus, minus;
        char base;
        std::uint8_t acento;
    };
    // Accented letters of the code page: capital, small, base letter, accent kind.
    constexpr Acentuada kAcentuadas[] = {
        {0xC0, 0xE0, 'a', 1}, {0xC1, 0xE1, 'a', 2}, {0xC2, 0xE2, 'a', 3}, {0xC3, 0xE3, 'a', 4},
        {0xC4, 0xE4, 'a', 5}, {0xC5, 0xE5, 'a', 6}, {0xC6, 0xE6, 'a', 7}, {0xC7, 0xE7, 'c', 8},
        {0xC8, 0xE8, 'e', 1}, {0xC9, 0xE9, 'e', 2}, {0xCA, 0xEA, 'e', 3}, {0xCB, 0xEB, 'e', 5},
        {0xCC, 0xEC, 'i', 1}, {0xCD, 0xED, 'i', 2}, {0xCE, 0xEE, 'i', 3}, {0xCF, 0xEF, 'i', 5},
        {0xD0, 0xF0, 'd', 9}, {0xD2, 0xF2, 'o', 1}, {0xD3, 0xF3, 'o', 2}, {0xD4, 0xF4, 'o', 3},
        {0xD5, 0xF5, 'o', 4}, {0xD6, 0xF6, 'o', 5}, {0xD8, 0xF8, 'o', 10}, {0xD9, 0xF9, 'u', 1},
        {0xDA, 0xFA, 'u', 2}, {0xDB, 0xFB, 'u', 3}, {0xDC, 0xFC, 'u', 5}, {0xDD, 0xFD, 'y', 2},
        {0x9F, 0xFF, 'y', 5}, {0x8A, 0x9A, 's', 11}, {0x8E, 0x9E, 'z', 11}, {0x8C, 0x9C, 'o', 7},
    };
    // Filled after the plain pass, so these entries override the symbol weights given above;
    // capital and small share one weight, folding case.
    for (const auto& a : kAcentuadas) {
        t[a.mayus] = t[a.minus] = Peso{PrimarioLetra(a.base), a.acento};
    }
    t[0xDF] = Peso{PrimarioLetra('s'), 12}; // sharp s
    // Ñ gets its own primary weight, one above N, so it differs at the first level rather than as
    // an accent.
    t[0xD1] = t[0xF1] = Peso{static_cast<std::uint16_t>(PrimarioLetra('n') + 1), 0};
    return t;
}

const std::array<Peso, 256>& Pesos() {
    static const std::array<Peso, 256> pesos = HacerPesos();
    return pesos;
}

// Compares the texts by one weight level, skipping ignorable characters.
template <typename Nivel>
int CompararNivel(std::string_view a, std::string_view b, Nivel nivel) {
    const auto& pesos = Pesos();
    std::size_t i = 0, j = 0;
    for (;;) {
        while (i < a.size() && pesos[static_cast<Byte>(a[i])].primario == 0) ++i;
        while (j < b.size() && pesos[static_cast<Byte>(b[j])].primario == 0) ++j;
        // When either text runs out, the shorter sorts first: a ended and b not gives 0 - 1 = -1.
        if (i == a.size() || j == b.size()) return (i < a.size()) - (j < b.size());
        const int pa = nivel(pesos[static_cast<Byte>(a[i])]);
        const int pb = nivel(pesos[static_cast<Byte>(b[j])]);
        if (pa != pb) return pa < pb ? -1 : 1;
        ++i;
        ++j;
    }
}

} // namespace

const std::string& CarpetaPrograma() { return Carpeta(); }

void FijarCarpetaPrograma(std::string carpeta) {
    if (!carpeta.empty() && carpeta.back() != '/') carpeta += '/';
    Carpeta() = std::move(carpeta);
}

char Minuscula(char c) {
    const Byte b = static_cast<Byte>(c);
    if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
    switch (b) {
    case 193: case 201: case 205: case 211: case 218: case 220:
        return static_cast<char>(b + 32);
    default:
        return c;
    }
}

char AnsiMayuscula(char c) {
    const Byte b = static_cast<Byte>(c);
    if (b >= 'a' && b <= 'z') return static_cast<char>(b - 32);
    // The small letters 0xE0 to 0xFE sit 32 above their capitals; 0xF7 is left out, and 0xFF's
    // capital lies elsewhere, handled below.
    if (b >= 0xE0 && b != 0xF7 && b != 0xFF) return static_cast<char>(b - 32);
    switch (b) {
    case 0x9A: return static_cast<char>(0x8A);
    case 0x9C: return static_cast<char>(0x8C);
    case 0x9E: return static_cast<char>(0x8E);
    case 0xFF: return static_cast<char>(0x9F);
    default: return c;
    }
}

char AnsiMinuscula(char c) {
    const Byte b = static_cast<Byte>(c);
    if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 32);
    switch (b) {
    case 0x8A: return static_cast<char>(0x9A);
    case 0x8C: return static_cast<char>(0x9C);
    case 0x8E: return static_cast<char>(0x9E);
    case 0x9F: return static_cast<char>(0xFF);
    default: return c;
    }
}

std::string AnsiMayusculas(std::string_view texto) {
    std::string r(texto);
    for (char& c : r) c = AnsiMayuscula(c);
    return r;
}

std::string AnsiMinusculas(std::string_view texto) {
    std::string r(texto);
    for (char& c : r) c = AnsiMinuscula(c);
    return r;
}

int AnsiCompararTexto(std::string_view a, std::string_view b) {
    // Three levels: letters with case and accents folded, then accents, then folded bytes; "cana"
    // precedes "caña" at the first level (326 < 327), "Peru" precedes "Perú" at the second (0 <
    // 2).
    if (int r = CompararNivel(a, b, [](Peso p) { return p.primario; })) return r;
    if (int r = CompararNivel(a, b, [](Peso p) { return p.secundario; })) return r;
    // Texts that differ only in ignored characters or in case still need a
    // stable order: fall back to the folded bytes.
    const std::string fa = AnsiMinusculas(a), fb = AnsiMinusculas(b);
    // "ab" and "a-b", equal at both levels, order by bytes here: '-' is below 'b', so "a-b" comes
    // first; texts differing only in case compare equal.
    return fa.compare(fb) < 0 ? -1 : fa == fb ? 0 : 1;
}

bool AnsiMismoTexto(std::string_view a, std::string_view b) {
    // Folds case byte by byte but keeps accents, so "Peru" and "PERU" match while "Peru" and
    // "Perú" do not.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AnsiMinuscula(a[i]) != AnsiMinuscula(b[i])) return false;
    return true;
}

std::string NombrePropio(std::string_view texto) {
    // Every capital is lowered, accented ones and Ñ included, and every word
    // start is raised, accented ones included: "ÁNGEL" becomes "Ángel".
    std::string r = AnsiMinusculas(texto);
    bool inicio = true;
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (inicio) {
            const std::string_view resto = std::string_view(r).substr(i);
            // "y" and "de" stay lower case at a word start: "JUAN DE LA CRUZ" becomes "Juan de La
            // Cruz".
            if (!resto.starts_with("y ") && !resto.starts_with("de ")) r[i] = AnsiMayuscula(r[i]);
        }
        const char c = r[i];
        // A word starts after a space, apostrophe, hyphen or period: "o'neil" becomes "O'Neil".
        inicio = c == ' ' || c == '\'' || c == '-' || c == '.';
    }
    return r;
}

std::string TrasIgual(std::string_view texto) {
    const auto p = texto.find('=');
    // Only the first '=' splits: "a=b=c" gives "b=c"; without one the whole text is returned.
    return std::string(p == std::string_view::npos ? texto : texto.substr(p + 1));
}

// Positions are 1-based and 0 means not found: PosDesde(3, "a", "banana") searches from index 2,
// finds index 3 and returns 4; a start below 1 counts as 1.
int PosDesde(int inicio, std::string_view patron, std::string_view texto) {
    if (inicio < 1) inicio = 1;
    if (static_cast<std::size_t>(inicio) > texto.size()) return 0;
    const auto p = texto.find(patron, static_cast<std::size_t>(inicio - 1));
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

int Reemplazar(std::string_view buscado, std::string_view reemplazo, std::string& texto) {
    if (buscado.empty()) return 0;
    int n = 0;
    std::size_t p = 0;
    while ((p = texto.find(buscado, p)) != std::string::npos) {
        texto.replace(p, buscado.size(), reemplazo);
        // The search resumes past the inserted text, so a replacement that contains the sought
        // text is not replaced again and the loop ends.
        p += reemplazo.size();
        ++n;
    }
    return n;
}

std::string Formato(std::string_view formato, std::initializer_list<std::string_view> valores) {
    std::string r;
    r.reserve(formato.size());
    auto valor = valores.begin();
    for (std::size_t i = 0; i < formato.size(); ++i) {
        // "%s" takes the next value and "%%" gives one '%'; any other '%' is copied, and a "%s"
        // with no value left adds nothing: Formato("%s de %s%%", {"3", "4"}) gives "3 de 4%".
        if (formato[i] == '%' && i + 1 < formato.size() && (formato[i + 1] == 's' || formato[i + 1] == '%')) {
            if (formato[i + 1] == '%') r += '%';
            else if (valor != valores.end()) r += *valor++;
            ++i;
        } else {
            r += formato[i];
        }
    }
    return r;
}

int IndiceDe(std::string_view texto, const std::vector<std::string>& lista) {
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (lista[i] == texto) return static_cast<int>(i);
    return -1;
}

void FijarPresentadorMensajes(PresentadorMensajes presentador) {
    Presentador() = std::move(presentador);
}

int Mensaje(const std::string& texto, unsigned flags) {
    if (Presentador()) return Presentador()(texto, flags);
    std::cerr << texto << '\n';
    // Without a presenter the text goes to standard error and the answer is fixed: yes for yes/no,
    // cancel for yes/no/cancel, otherwise OK; only the low four bits of flags choose.
    switch (flags & 0x0F) {
    case kMensajeSiNo: return kBotonSi;
    case kMensajeSiNoCancelar: return kBotonCancelar;
    default: return kBotonOk;
    }
}

int Aviso(const std::string& texto) { return Mensaje(texto, kMensajeOk); }

std::uint32_t Tick() {
    using namespace std::chrono;
    // Milliseconds of the steady clock cut to 32 bits, so the value wraps after about 49.7 days;
    // only differences between ticks are meaningful.
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::uint32_t TCronometro::Medir(bool reiniciar) {
    const std::uint32_t ahora = reloj_();
    // Unsigned subtraction survives a wrap: marca_ 0xFFFFFF00 and now 0x100 give 0x200, 512 ms;
    // before the first reset every call returns 0, and a call without reiniciar never starts it.
    const std::uint32_t r = iniciado_ ? ahora - marca_ : 0;
    if (reiniciar) {
        marca_ = ahora;
        iniciado_ = true;
    }
    return r;
}

} // namespace data
