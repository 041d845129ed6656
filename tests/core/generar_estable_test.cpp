// SPDX-License-Identifier: GPL-3.0-or-later
// Speeding up or bounding the generator must not change the puzzles players
// get: with a fixed seed, every category of the shipped topic set gives the
// same boards, word cells and hidden word as it always did. The fingerprints
// below were taken from the generator before any bound was added.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/sopa.h"
#include "data/azar.h"
#include "data/dalini.h"
#include "data/temario.h"

namespace {

// FNV-1a over everything a player sees of a puzzle.
class Huella {
public:
    // Standard 64-bit FNV-1a step: each byte is XORed into the state, which is then multiplied by
    // the FNV prime, so the order of bytes within the input matters.
    void Bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 0x100000001b3ULL;
    }
    void Texto(const std::string& s) {
        Bytes(s.data(), s.size());
        // One byte after every text marks its end, so "AB" then "C" hashes differently from "A"
        // then "BC".
        Bytes("", 1);
    }
    // Hashes the raw bytes of the cell indices, so the fingerprint also depends on the size of
    // TCelda and on the machine's byte order.
    void Celdas(const core::TPalab& p) { Bytes(p.Celdas.data(), p.Celdas.size() * sizeof(core::TCelda)); }
    void Sopa(const core::TSopa& s) {
        Texto(s.Tablero);
        // Words are hashed in the order Palabras() returns them, each text followed by the cells
        // it was laid on.
        for (const core::TEntrada& e : s.Palabras()) {
            Texto(e.Texto);
            Celdas(*e.Palab);
        }
        Texto(s.Oculta);
        // With no placed hidden word only its text counts; the pointer is checked before use.
        if (s.OcultaPalab) Celdas(*s.OcultaPalab);
        // Intentos is hashed too, so a change in it shows even when the board comes out the same.
        Bytes(&s.Intentos, sizeof s.Intentos);
    }
    std::uint64_t Valor() const { return h_; }

private:
    std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

struct Caso {
    int lado;
    int modo;
    core::TOpcionesSopa opciones;
    std::uint64_t huella; // of every category's puzzle, one after the other
};

// Values are narrowed to uint8_t, so Convertir, MinPal and MaxPal must stay within 0 to 255.
core::TOpcionesSopa Opciones(int modos, bool espacios, int convertir, int minPal, int maxPal) {
    core::TOpcionesSopa o;
    o.Modos = modos;
    o.Espacios = espacios;
    o.Convertir = static_cast<std::uint8_t>(convertir);
    o.MinPal = static_cast<std::uint8_t>(minPal);
    o.MaxPal = static_cast<std::uint8_t>(maxPal);
    return o;
}

// Arguments run Modos, Espacios, Convertir, MinPal, MaxPal.
const core::TOpcionesSopa kPorDefecto = Opciones(7, false, 0, 1, 60);
const core::TOpcionesSopa kFacilConEspacios = Opciones(15, true, 4, 1, 60);
const core::TOpcionesSopa kPocas = Opciones(7, false, 5, 1, 8);
const core::TOpcionesSopa kMuchasMinimas = Opciones(7, false, 1, 30, 60);
// More than a category holds: every puzzle makes all eleven attempts.
const core::TOpcionesSopa kInalcanzable = Opciones(7, false, 2, 50, 60);

// Each fingerprint folds the puzzles of all categories in file order, so adding, removing or
// reordering categories in the topic set changes every entry.
const Caso kCasos[] = {
    {12, 0, kPorDefecto, 0x7a7678ddea25314cULL},       {12, 1, kPorDefecto, 0xb5744e5823f37088ULL},
    {12, 2, kPorDefecto, 0xba817bec7afa14e3ULL},       {6, 0, kPorDefecto, 0x7b2c935af019df7dULL},
    {6, 1, kPorDefecto, 0x4b6457fd5cd6480aULL},        {6, 2, kPorDefecto, 0xd1a733ff87876212ULL},
    {20, 0, kPorDefecto, 0x7ace797603012ccULL},       {20, 1, kPorDefecto, 0xdea349d320919235ULL},
    {20, 2, kPorDefecto, 0xdb59f8dbf2193bd0ULL},       {15, 0, kFacilConEspacios, 0xbb308c393c674de1ULL},
    {15, 1, kFacilConEspacios, 0x64b73a072474c08cULL}, {15, 2, kFacilConEspacios, 0xa59a5b2eeb44a80ULL},
    {10, 0, kPocas, 0x7c2aaddf4531d0caULL},            {10, 1, kPocas, 0xda71913986dfaa1dULL},
    {10, 2, kPocas, 0xceb4a6e87d73efcaULL},            {14, 0, kMuchasMinimas, 0xe551ddb5a68b8db1ULL},
    {14, 1, kMuchasMinimas, 0x39feeae53d33341ULL},    {14, 2, kMuchasMinimas, 0xfb2ffcc280d06912ULL},    {20, 0, kInalcanzable, 0x974c975faf26271aULL},
    {20, 1, kInalcanzable, 0xd807aa3ef36697e1ULL},     {20, 2, kInalcanzable, 0xffe0c8b19190695fULL},
    {8, 2, kInalcanzable, 0x33fd2309eb506d38ULL},
};

TEST(GenerarEstable, ShippedCategoriesGiveTheSamePuzzlesAsBefore) {
    data::TDalIniFile ini(std::string(SOPA_ASSETS_DIR) + "Original.tsl");
    const data::TLineas categorias = data::Categorias(ini);
    // Fewer than 30 categories, as when the file cannot be read, stops the test here rather than
    // failing every case with a bare fingerprint mismatch.
    ASSERT_GE(categorias.size(), 30u);
    for (const Caso& c : kCasos) {
        Huella h;
        // Seeds restart at 1 for every case and each category gets the next one, so a category's
        // puzzle does not depend on how much randomness the categories before it used.
        std::uint32_t semilla = 1;
        for (const std::string& categoria : categorias) {
            data::RandSeed(semilla++);
            core::TSopa s(static_cast<std::uint8_t>(c.lado));
            s.Opciones = c.opciones;
            s.Modo = static_cast<std::int8_t>(c.modo);
            data::TLineas elementos;
            ini.ReadSectionValues(categoria, elementos);
            for (std::string& e : elementos) s.Agregar(std::move(e));
            s.Generar();
            h.Sopa(s);
        }
        // The message prints the computed fingerprint in hex beside the case's settings.
        EXPECT_EQ(h.Valor(), c.huella) << "lado " << c.lado << " modo " << c.modo << " MinPal "
                                        << int(c.opciones.MinPal) << " MaxPal "
                                        << int(c.opciones.MaxPal) << std::hex << " 0x" << h.Valor();
    }
    ini.Modified = false;
}

} // namespace
