// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/codigo.h"

#include <array>
#include <stdexcept>

namespace core {
namespace {

constexpr std::string_view kSimbolos = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
// 16 symbols of 5 bits make 80 bits, 70 of data and 10 of check.
constexpr int kBits = 5 * kSimbolosCodigo;
constexpr int kBitsCheck = 10;
constexpr int kBitsDatos = kBits - kBitsCheck;
// x^10 + x^9 + x^5 + x^4 + x + 1, the CRC-10 of ATM cells, without its top term.
constexpr std::uint16_t kPolinomio = 0x233;

constexpr int kTamanoMinimo = 6;
constexpr int kTamanoMaximo = 20;

// The four modes a code tells apart: straight words the easy way round are
// a board of their own.
enum TModoCodigo : std::uint8_t { kRecto = 0, kRectoFacil = 1, kDoblado = 2, kGusano = 3 };

using TBits = std::array<std::uint8_t, kBits>;

class TEscritor {
public:
    // Writes the low bits of valor, highest first, after those already written.
    void Poner(std::uint32_t valor, int bits) {
        for (int b = bits - 1; b >= 0; --b) bits_[static_cast<std::size_t>(n_++)] = (valor >> b) & 1u;
    }
    TBits& Bits() { return bits_; }

private:
    TBits bits_{};
    int n_ = 0;
};

class TLector {
public:
    explicit TLector(const TBits& bits) : bits_(bits) {}
    // Reads the next bits highest first, mirroring TEscritor::Poner.
    std::uint32_t Tomar(int bits) {
        std::uint32_t valor = 0;
        for (int b = 0; b < bits; ++b) valor = (valor << 1) | bits_[static_cast<std::size_t>(n_++)];
        return valor;
    }

private:
    const TBits& bits_;
    int n_ = 0;
};

// A plain bitwise CRC, starting from 0, over the 70 data bits only; the writer can compute it
// before the check bits are written, and the reader from the full code.
std::uint16_t Crc10(const TBits& bits) {
    std::uint16_t crc = 0;
    for (int i = 0; i < kBitsDatos; ++i) {
        // The feedback bit is the CRC's top bit compared with the incoming data bit; the shift
        // then keeps 10 bits before applying the polynomial.
        const bool alto = ((crc >> (kBitsCheck - 1)) & 1u) != bits[static_cast<std::size_t>(i)];
        crc = static_cast<std::uint16_t>((crc << 1) & ((1u << kBitsCheck) - 1));
        if (alto) crc ^= kPolinomio;
    }
    return crc;
}

// The symbol's value, reading as Crockford's base 32 does; -1 for any other
// character.
int ValorSimbolo(char c) {
    // Small letters read as capitals; U, which kSimbolos lacks, gives -1.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == 'O') return 0;
    if (c == 'I' || c == 'L') return 1;
    const auto p = kSimbolos.find(c);
    return p == std::string_view::npos ? -1 : static_cast<int>(p);
}

std::uint32_t Fnv1a(std::string_view bytes, std::uint32_t h = 2166136261u) {
    // 32-bit FNV-1a with its standard offset and prime; passing an earlier h continues the same
    // hash.
    for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// The hash's bits folded down to n, so every byte counts in each.
std::uint32_t Plegar(std::uint32_t h, int n) {
    std::uint32_t r = 0;
    // XORs n-bit chunks from the low end: with n 8, 0x12345678 gives 0x78 ^ 0x56 ^ 0x34 ^ 0x12 =
    // 0x08.
    for (; h != 0; h >>= n) r ^= h & ((1u << n) - 1);
    return r;
}

} // namespace

std::string EscribirCodigo(const TCodigo& c) {
    // Size 6 to 20 is stored less 6 in 4 bits; Convertir up to 5 fits in 3.
    if (c.Categoria >= (1u << 14) || c.Semilla >= kSemillasCodigo ||
        c.Tamano < kTamanoMinimo || c.Tamano > kTamanoMaximo || c.Modo < 0 || c.Modo > 2 || c.Convertir > 5)
        throw std::invalid_argument("puzzle code field out of range");
    // Facilitado is kept only for straight words; bent and snake ignore it.
    const std::uint32_t modo = c.Modo == 1 ? kDoblado : c.Modo == 2 ? kGusano : c.Facilitado ? kRectoFacil : kRecto;
    TEscritor e;
    e.Poner(kVersionCodigo, 3);
    e.Poner(c.Temario, 8);
    e.Poner(c.Categoria, 14);
    e.Poner(c.Semilla, 18);
    e.Poner(static_cast<std::uint32_t>(c.Tamano - kTamanoMinimo), 4);
    e.Poner(modo, 2);
    e.Poner(c.Convertir, 3);
    e.Poner(c.Espacios, 1);
    e.Poner(c.OcultarPal, 1);
    e.Poner(c.MinPal, 8);
    e.Poner(c.MaxPal, 8);
    // The 70 bits written so far are 3 + 8 + 14 + 18 + 4 + 2 + 3 + 1 + 1 + 8 + 8.
    e.Poner(Crc10(e.Bits()), kBitsCheck);

    std::string texto;
    TLector l(e.Bits());
    for (int s = 0; s < kSimbolosCodigo; ++s) {
        // A dash goes before symbols 4, 8 and 12, making four groups of four.
        if (s > 0 && s % 4 == 0) texto += '-';
        texto += kSimbolos[l.Tomar(5)];
    }
    return texto;
}

TLecturaCodigo LeerCodigo(std::string_view texto) {
    TBits bits{};
    int simbolos = 0;
    for (const char c : texto) {
        // Separators are skipped anywhere, so spacing and grouping do not matter.
        if (c == '-' || c == ' ' || c == '\t') continue;
        const int v = ValorSimbolo(c);
        if (v < 0) return {std::nullopt, TFalloCodigo::kCaracter};
        // A 17th symbol fails at once; an invalid character is still reported as such, since it is
        // tested first.
        if (simbolos == kSimbolosCodigo) return {std::nullopt, TFalloCodigo::kLargo};
        // Symbol s fills bits 5s to 5s + 4, highest bit first, as the writer took them.
        for (int b = 4; b >= 0; --b) bits[static_cast<std::size_t>(simbolos * 5 + 4 - b)] = (v >> b) & 1;
        ++simbolos;
    }
    if (simbolos != kSimbolosCodigo) return {std::nullopt, TFalloCodigo::kLargo};

    // The check is last in every version: a mistyped code is told first.
    {
        TLector check(bits);
        check.Tomar(kBitsDatos);
        // The stored check is compared with one recomputed from the data bits, before any field is
        // trusted.
        if (check.Tomar(kBitsCheck) != Crc10(bits)) return {std::nullopt, TFalloCodigo::kCheck};
    }
    TLector l(bits);
    const std::uint32_t version = l.Tomar(3);
    if (version > kVersionCodigo) return {std::nullopt, TFalloCodigo::kVersion};
    // An older version has no layout this code reads, so it counts as an impossible field.
    if (version < kVersionCodigo) return {std::nullopt, TFalloCodigo::kCampo};
    TCodigo c;
    c.Temario = static_cast<std::uint8_t>(l.Tomar(8));
    c.Categoria = static_cast<std::uint16_t>(l.Tomar(14));
    c.Semilla = l.Tomar(18);
    const std::uint32_t tamano = l.Tomar(4) + kTamanoMinimo;
    const std::uint32_t modo = l.Tomar(2);
    c.Convertir = static_cast<std::uint8_t>(l.Tomar(3));
    c.Espacios = l.Tomar(1) != 0;
    c.OcultarPal = l.Tomar(1) != 0;
    c.MinPal = static_cast<std::uint8_t>(l.Tomar(8));
    c.MaxPal = static_cast<std::uint8_t>(l.Tomar(8));
    // Four bits reach 15 + 6 = 21, and three reach 7, so both are checked; every 2-bit mode is
    // valid.
    if (tamano > kTamanoMaximo || c.Convertir > 5) return {std::nullopt, TFalloCodigo::kCampo};
    c.Tamano = static_cast<std::uint8_t>(tamano);
    // The easy straight mode comes back as Modo 0 with Facilitado set.
    c.Modo = static_cast<std::int8_t>(modo == kDoblado ? 1 : modo == kGusano ? 2 : 0);
    c.Facilitado = modo == kRectoFacil;
    return {c, TFalloCodigo::kNinguno};
}

std::uint8_t HuellaTemario(std::string_view nombre) { return static_cast<std::uint8_t>(Plegar(Fnv1a(nombre), 8)); }

std::uint16_t HuellaCategoria(std::string_view categoria, const std::vector<std::string>& elementos) {
    // Each text ends with a byte no text holds, so moving a character from
    // one to the next changes the fingerprint.
    std::uint32_t h = Fnv1a(categoria);
    // A zero byte after the name as well: ("ab", {"c"}) and ("a", {"bc"}) hash different byte
    // sequences.
    h = Fnv1a(std::string_view("\0", 1), h);
    for (const std::string& e : elementos) {
        h = Fnv1a(e, h);
        h = Fnv1a(std::string_view("\0", 1), h);
    }
    // Folded to the 14 bits of the code's category field: chunks of 14, 14 and 4 bits.
    return static_cast<std::uint16_t>(Plegar(h, 14));
}

} // namespace core
