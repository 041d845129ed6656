// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/cifrado.h"

#include <cstdint>
#include <stdexcept>

namespace data {
namespace {

// ClavePrograma is never stored whole: it is variant 2 of these two texts.
constexpr char kClaveCifrada[] = "\x6d\x21\x74\x72\x61\x30\x3a\x6e\x3d\x43\x6d"
                                 "\x4a\x51\x25\x21\x65\x2d\x36\x76\x69\x43\x35";
constexpr char kClaveDeClave[] = "TuviSopa2.51";

std::string& Clave() {
    static std::string clave;
    return clave;
}

void Comprobar(std::string_view texto, std::string_view clave) {
    if (clave.empty() || clave.size() > 255 || texto.size() > 255)
        throw std::length_error("texto o clave de cifrado fuera de rango");
}

using Byte = std::uint8_t;

Byte B(char c) { return static_cast<Byte>(c); }

bool SePasa(Byte r) { return r < 32 || r == 39; }

} // namespace

const std::string& ClavePrograma() { return Clave(); }

void IniciarClavePrograma() {
    Clave() = Descifrar2(std::string_view(kClaveCifrada, sizeof kClaveCifrada - 1), kClaveDeClave);
}

std::string Descifrar1(std::string_view texto) { return Descifrar1(texto, ClavePrograma()); }

std::string Descifrar1(std::string_view texto, std::string_view clave) {
    Comprobar(texto, clave);
    const unsigned n = texto.size();
    const unsigned k = clave.size();
    std::string r(texto);
    for (unsigned i = n; i >= 1; --i) {
        const Byte x = B(texto[i - 1]);
        const Byte y = x ^ B(clave[i % k]);
        r[i - 1] = static_cast<char>(SePasa(y) ? x : y);
    }
    return r;
}

std::string Descifrar2(std::string_view texto, std::string_view clave) {
    Comprobar(texto, clave);
    const unsigned n = texto.size();
    if (n == 0) return {};
    const unsigned k = clave.size();
    unsigned p = n % k + 1;
    const Byte m = static_cast<Byte>(1u << ((k % n) & 7));
    std::string r(texto);
    for (unsigned i = 1; i <= n; ++i) {
        p = p < k ? p + 1 : 1;
        const Byte x = B(texto[i - 1]);
        const Byte y = x ^ m ^ B(clave[p - 1]);
        r[i - 1] = static_cast<char>(SePasa(y) ? x : y);
    }
    return r;
}

std::string Descifrar3(std::string_view texto) { return Descifrar3(texto, ClavePrograma()); }

// Variant 3 steps the key backwards from (n mod k) + 1 and xors each position
// with (i and 179), a mask and the key character; f gets that xor for each i.
namespace {

template <typename F>
void RecorrerVariante3(std::string_view texto, std::string_view clave, F f) {
    Comprobar(texto, clave);
    const unsigned n = texto.size();
    if (n == 0) return;
    const unsigned k = clave.size();
    unsigned p = n % k + 1;
    const Byte m = static_cast<Byte>(1u << ((k % n) & 7));
    for (unsigned i = 1; i <= n; ++i) {
        p = p > 1 ? p - 1 : k;
        f(i - 1, static_cast<Byte>(static_cast<Byte>(i & 179) ^ m ^ B(clave[p - 1])));
    }
}

} // namespace

std::string Descifrar3(std::string_view texto, std::string_view clave) {
    std::string r(texto);
    RecorrerVariante3(texto, clave, [&](unsigned i, Byte t) {
        const Byte y = B(texto[i]) ^ 5;
        const Byte z = y ^ t;
        r[i] = static_cast<char>(SePasa(z) ? y : z);
    });
    return r;
}

std::string Cifrar3(std::string_view texto, std::string_view clave) {
    std::string r(texto);
    RecorrerVariante3(texto, clave, [&](unsigned i, Byte t) {
        const Byte plano = B(texto[i]);
        // A printable character comes back through the xor; anything else can
        // only come back passed through, so it is stored as it is.
        const Byte y = SePasa(plano) ? plano : static_cast<Byte>(plano ^ t);
        r[i] = static_cast<char>(y ^ 5);
    });
    return r;
}

} // namespace data
