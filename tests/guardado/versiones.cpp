// SPDX-License-Identifier: GPL-3.0-or-later
#include "versiones.h"

#include <string_view>

#include "components/highscore.h"
#include "data/dalini.h"

namespace guardado {
namespace {

// Adds a slash only when the folder lacks one, so "d" and "d/" both give "d/name".
std::string Ruta(const std::string& carpeta, const char* nombre) {
    return carpeta + (carpeta.ends_with('/') ? "" : "/") + nombre;
}

// The content version v gets, built as the settings writer lays it out.
std::string TextoIni(std::uint32_t v) {
    // Sonido follows v % 2, so version 7 gives Sonido=1; line ends are CRLF and a blank line
    // closes the section.
    const std::string n = std::to_string(v);
    return "[_Opciones]\r\nVersion=" + n + "\r\nTemario=TEMARIO " + n + "\r\nSonido=" + std::to_string(v % 2) +
           "\r\nElegir=1\r\n\r\n";
}

// 40 categories of 30 items make the topic set tens of kilobytes, well above the 4096-byte limit
// the full-disk test sets for it.
constexpr int kCategorias = 40;
constexpr int kElementos = 30;

// Every item carries v, so no item of one version equals an item of another.
std::string Elemento(std::uint32_t v, int c, int e) {
    return "ELEMENTO " + std::to_string(c) + "-" + std::to_string(e) + " DE LA VERSION " + std::to_string(v);
}

std::string TextoTemario(std::uint32_t v) {
    std::string t = "[_Opciones]\r\nVersion=" + std::to_string(v) + "\r\nMinPal=3\r\n\r\n";
    for (int c = 0; c < kCategorias; ++c) {
        t += "[CATEGORIA " + std::to_string(c) + "]\r\n";
        for (int e = 0; e < kElementos; ++e) t += Elemento(v, c, e) + "\r\n";
        t += "\r\n";
    }
    return t;
}

// Version v's table: the scores of versions v, v - 1, ... best first.
std::string TextoRecords(std::uint32_t v) {
    std::string t;
    // Stops at kPuestos entries or when v - i would drop below zero, so version 0 has one entry.
    for (int i = 0; i < kPuestos && std::int64_t(v) - i >= 0; ++i) {
        components::THighScoreEntry e;
        // Version 2 gives scores 3, 2, 1, matching the v + 1 that GuardarRecords adds each round.
        e.Score = std::int32_t(v) - i + 1;
        e.Name = "JUGADOR " + std::to_string(e.Score);
        e.Level = e.Score % 3;
        const auto b = e.ToBytes();
        t.append(reinterpret_cast<const char*>(b.data()), b.size());
    }
    return t;
}

// Versions are numbered from the one number each content carries.
long long Numero(std::string_view texto, std::string_view antes) {
    // Reads the decimal run right after the first occurrence of antes; -1 when antes is missing or
    // no digit follows.
    const auto p = texto.find(antes);
    if (p == std::string_view::npos) return -1;
    long long v = 0;
    std::size_t i = p + antes.size();
    if (i >= texto.size() || texto[i] < '0' || texto[i] > '9') return -1;
    // Accumulation stops once v reaches one billion, so a long digit run cannot overflow.
    for (; i < texto.size() && texto[i] >= '0' && texto[i] <= '9' && v < 1'000'000'000; ++i) v = v * 10 + (texto[i] - '0');
    return v;
}

} // namespace

void GuardarIni(const std::string& carpeta, std::uint32_t v) {
    data::TDalIniFile ini(Ruta(carpeta, kIni));
    ini.WriteString("_Opciones", "Version", std::to_string(v));
    ini.WriteString("_Opciones", "Temario", "TEMARIO " + std::to_string(v));
    ini.WriteBool("_Opciones", "Sonido", v % 2 != 0);
    ini.WriteBool("_Opciones", "Elegir", true);
    ini.UpdateFile();
}

void GuardarTemario(const std::string& carpeta, std::uint32_t v) {
    data::TDalIniFile ini(Ruta(carpeta, kTemario));
    ini.WriteInteger("_Opciones", "Version", int(v));
    ini.WriteInteger("_Opciones", "MinPal", 3);
    for (int c = 0; c < kCategorias; ++c) {
        data::TLineas elementos;
        for (int e = 0; e < kElementos; ++e) elementos.push_back(Elemento(v, c, e));
        ini.WriteSection("CATEGORIA " + std::to_string(c), elementos);
    }
    ini.UpdateFile();
}

// Adds one score, v + 1, to the table on disk; after versions 0 to v in order, the file reads as
// TextoRecords(v).
void GuardarRecords(const std::string& carpeta, std::uint32_t v) {
    components::THighScore tabla(Ruta(carpeta, kRecords), kPuestos);
    const std::int32_t puntos = std::int32_t(v) + 1;
    tabla.AddScore("JUGADOR " + std::to_string(puntos), puntos, puntos % 3);
}

// A content counts as version v only if it equals, byte for byte, the whole text of version v; a
// torn or mixed file gives -1.
long long VersionIni(const std::string& contenido) {
    const long long v = Numero(contenido, "Version=");
    return v >= 0 && contenido == TextoIni(std::uint32_t(v)) ? v : -1;
}

long long VersionTemario(const std::string& contenido) {
    const long long v = Numero(contenido, "Version=");
    return v >= 0 && contenido == TextoTemario(std::uint32_t(v)) ? v : -1;
}

long long VersionRecords(const std::string& contenido) {
    // The first entry holds the best score, v + 1, so v is read from it; content shorter than one
    // entry gives -1.
    if (contenido.size() < components::THighScoreEntry::kBytes) return -1;
    const long long v = components::THighScoreEntry::FromBytes(
                            reinterpret_cast<const unsigned char*>(contenido.data())).Score - 1;
    return v >= 0 && contenido == TextoRecords(std::uint32_t(v)) ? v : -1;
}

} // namespace guardado
