// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/textos_cifrados.h"

#include <string_view>

#include "data/cifrado.h"

namespace data {
namespace {

// Links each Cifrado value to the descrambling variant that Descifrado applies and to the
// scrambled bytes. One entry per value is expected, since the lookup stops at the first match.
struct Entrada {
    Cifrado cual;
    int variante;
    std::string_view texto;
};

// Scrambled texts may hold NUL bytes: take the literal's whole length.
template <std::size_t N>
constexpr std::string_view T(const char (&s)[N]) {
    // N - 1 drops only the terminating NUL of the literal array. Building the view from a plain
    // const char* would stop at the first embedded NUL and cut the scrambled text short.
    return {s, N - 1};
}

// Keys use variant 1, file names variant 3, the rest variant 2.
constexpr Entrada kTabla[] = {
    {Cifrado::ClaveTamano, 1, T("\x31\x61\x6d\x61\x6e\x2a\x3d\x23\x70\x32")},
    {Cifrado::ClaveTiempoLimite, 1, T("\x31\x69\x65\x6d\x70\x2a\x22\x25\x6d\x3a\x74\x65")},
    {Cifrado::ClaveTiempoMinimo, 1, T("\x31\x69\x65\x6d\x70\x2a\x23\x25\x6e\x3a\x6d\x6f")},
    {Cifrado::ClaveModos, 1, T("\x28\x6f\x64\x6f\x73")},
    {Cifrado::ClaveAnimar, 1, T("\x24\x6e\x69\x6d\x61\x37")},
    {Cifrado::ClavePlano, 1, T("\x35\x6c\x61\x6e\x6f")},
    {Cifrado::ClaveColorFondo, 1, T("\x26\x6f\x6c\x6f\x72\x46\x6f\x22\x64\x3c")},
    {Cifrado::ClaveFondo, 1, T("\x23\x6f\x6e\x64\x6f")},
    {Cifrado::ClaveEstirar, 1, T("\x20\x73\x74\x69\x72\x24\x72")},
    {Cifrado::ClaveAclarar, 1, T("\x24\x63\x6c\x61\x72\x24\x72")},
    {Cifrado::ClaveOcultarLetras, 1, T("\x2a\x63\x75\x6c\x74\x24\x72\x4c\x65\x74\x72\x61\x73")},
    {Cifrado::ClaveTemarioActual, 1, T("\x31\x65\x6d\x61\x72\x2c\x6f\x41\x63\x74\x75\x61\x6c")},
    {Cifrado::ClaveSonido, 1, T("\x36\x6f\x6e\x69\x64\x2a")},
    {Cifrado::ExtensionTemario, 3, T("\x5c\x03\x14\x21")},
    {Cifrado::PatronTemarios, 3, T("\x4b\x5f\x02\x17\x20")},
    {Cifrado::ExtensionRecords, 3, T("\x1a\x13\x2b")},
    {Cifrado::NombreContenedor, 3, T("\x59\x6d\x45\x45\x18\x41\x46\x7a")},
    {Cifrado::NombreFondo, 3, T("\x3e\x16\x3d\x02\x1a\x4b\x08\x00\x3f")},
    {Cifrado::FondoPresentacion, 2, T("\x70\x33\x65\x3b")},
    {Cifrado::FondoPausa, 2, T("\x31\x61\x3d\x73\x36")},
    {Cifrado::PalabraDesarrollo, 2, T("\x55\x66\x59\x59\x52\x6b\x55\x75")},
    {Cifrado::FormatoDesarrollo, 2,
     T("\x50\x50\x45\x48\x72\x72\x63\x49\x58\x5d\x20\x25\x61\x56\x29\x45\x33\x25\x54"
     "\x20\x69\x56\x34\x61\x3d\x25\x64\x55\x5c\x3d\x25\x56\x20\x68\x20\x5d\x51")},
    {Cifrado::FormatoPuesto, 2, T("\x6b\x51\x35\x43\x52\x46\x35")},
    {Cifrado::FormatoSufijo, 2, T("\x20\x3b\x25\x54\x59\x21\x41\x3d")},
    {Cifrado::TecladoAdivinar, 2,
     T("\x54\x79\x49\x73\x47\x76\x65\x68\x4b\x75\x55\x66\x72\x6f\x35\x3d\x46\x6e\x78\xe3\x7b\x6b\x46"
     "\x78\x4e\x6f\x5e")},
};

} // namespace

// Walks kTabla from the start and descrambles the first entry whose cual matches. Variant 2 is the
// only one that takes ClavePrograma(), so that key must be set before those entries are asked for.
// Any variant other than 1 or 2 goes to Descifrar3.
std::string Descifrado(Cifrado cual) {
    for (const Entrada& e : kTabla) {
        if (e.cual != cual) continue;
        switch (e.variante) {
        case 1: return Descifrar1(e.texto);
        case 2: return Descifrar2(e.texto, ClavePrograma());
        default: return Descifrar3(e.texto);
        }
    }
    // A Cifrado value with no entry in kTabla gives an empty string rather than an error.
    return {};
}

} // namespace data
