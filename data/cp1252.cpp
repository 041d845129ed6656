// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/cp1252.h"

#include "data/traduccion.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_set>

namespace data {
namespace {

// Code points of 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves undefined,
// which map to the C1 control of the same number.
constexpr std::array<char32_t, 32> kAlto = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Bytes below 0x80 and from 0xA0 up equal their code point, and 0x80..0x9F go through kAlto, so
// 0x80 gives U+20AC and an undefined byte keeps its own number.
char32_t CodePoint(unsigned char c) {
    if (c >= 0x80 && c < 0xA0 && kAlto[c - 0x80] != 0) return kAlto[c - 0x80];
    return c;
}

// Every code point CodePoint yields is below 0x10000, so at most three bytes are written: U+20AC
// becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The inverse of CodePoint, or -1 when no byte holds the code point; a C1 code point not found in
// the table keeps its byte number.
int ByteFor(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (unsigned i = 0; i < kAlto.size(); ++i)
        if (kAlto[i] == cp) return static_cast<int>(0x80 + i);
    if (cp >= 0x80 && cp < 0xA0) return static_cast<int>(cp);
    return -1;
}

// Decodes one UTF-8 sequence at s[i]; returns its length, or 0 if invalid.
std::size_t Decode(std::string_view s, std::size_t i, char32_t& cp) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t len = 0;
    // Lead bytes 0xC0 and 0xC1 (which could only start overlong forms), bytes above 0xF4 and stray
    // continuation bytes are refused.
    if (b < 0x80) {
        cp = b;
        return 1;
    } else if ((b & 0xE0) == 0xC0 && b >= 0xC2) {
        len = 2;
        cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        len = 3;
        cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0 && b <= 0xF4) {
        len = 4;
        cp = b & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid.
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong three- and four-byte forms and values above U+10FFFF are refused once assembled.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return 0;
    return len;
}

} // namespace

// Every byte has a code point, so this never fails.
std::string Cp1252ToUtf8(std::string_view ansi) {
    std::string out;
    out.reserve(ansi.size() + ansi.size() / 4);
    for (const char c : ansi) AppendUtf8(out, CodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const std::size_t len = Decode(utf8, i, cp);
        // A byte that starts no valid sequence is copied as it is: Windows-1252 "é" (0xE9)
        // followed by ASCII is no valid three-byte sequence and passes unchanged.
        if (len == 0) {
            out += utf8[i];
            ++i;
            continue;
        }
        const int b = ByteFor(cp);
        out += b < 0 ? '?' : static_cast<char>(b);
        i += len;
    }
    return out;
}

std::string TextoDeArchivo(std::string_view contenido, std::vector<std::string>* faltantes) {
    constexpr std::string_view kMarcaOrden = "\xEF\xBB\xBF";
    // Without a byte-order mark the text is converted only when PareceUtf8 accepts all of it, so
    // pure ASCII, or text with any invalid sequence, comes back untouched.
    const bool marca = contenido.substr(0, kMarcaOrden.size()) == kMarcaOrden;
    if (marca) contenido.remove_prefix(kMarcaOrden.size());
    else if (!PareceUtf8(contenido)) return std::string(contenido);
    std::string out;
    out.reserve(contenido.size());
    std::unordered_set<char32_t> vistos; // each missing character is listed once
    for (std::size_t i = 0; i < contenido.size();) {
        char32_t cp = 0;
        const std::size_t len = Decode(contenido, i, cp);
        if (len == 0) { // only after a byte-order mark: the byte stands as it is
            out += contenido[i++];
            continue;
        }
        const int b = ByteFor(cp);
        if (b < 0) {
            out += '?';
            // vistos is keyed by code point, while faltantes gets the character's own UTF-8 bytes
            // for the message.
            if (faltantes && vistos.insert(cp).second) faltantes->emplace_back(contenido.substr(i, len));
        } else {
            out += static_cast<char>(b);
        }
        i += len;
    }
    return out;
}

std::string ResumirFaltantes(const std::vector<std::string>& faltantes) {
    std::string lista;
    // With 12 entries the first 10 are listed, then the catalog text with 2 in place of its first
    // %s.
    const std::size_t mostrados = std::min(faltantes.size(), kFaltantesMostrados);
    for (std::size_t i = 0; i < mostrados; ++i) lista += (i ? " " : "") + faltantes[i];
    if (faltantes.size() > mostrados) {
        const std::string cifras = Agrupado(static_cast<std::int64_t>(faltantes.size() - mostrados));
        std::string resto = _("… y %s más");
        if (const std::size_t marca = resto.find("%s"); marca != std::string::npos) resto.replace(marca, 2, cifras);
        lista += " " + resto;
    }
    return lista;
}

std::string Agrupado(std::int64_t numero) {
    std::string cifras = std::to_string(numero);
    const int primera = numero < 0 ? 1 : 0; // the minus sign is no digit
    // Spaces are inserted from the right, so earlier insertions never shift positions still to
    // come: "-1500" gets one at index 2, giving "-1 500", and "100" gets none.
    for (int k = static_cast<int>(cifras.size()) - 3; k > primera; k -= 3)
        cifras.insert(static_cast<std::size_t>(k), "\xC2\xA0");
    return cifras;
}

// Empty or all-ASCII text gives false, as it holds no multi-byte sequence.
bool PareceUtf8(std::string_view text) {
    bool multibyte = false;
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t len = Decode(text, i, cp);
        if (len == 0) return false;
        multibyte = multibyte || len > 1;
        i += len;
    }
    return multibyte;
}

} // namespace data
