// SPDX-License-Identifier: GPL-3.0-or-later
// Topic sets: one settings file per topic set, whose sections are categories
// (each line an element) plus the reserved "_Opciones". Where the files are,
// and which one a name reads and saves, is data/rutas.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/dalini.h"
#include "data/rutas.h"

namespace data {

inline constexpr const char* kSeccionOpciones = "_Opciones";
// The line a new category holds until it gets elements: a blank key and "1".
// It is no element.
inline constexpr std::string_view kLineaProvisional = " =1";

// The options of a topic set, with the defaults used for missing keys.
struct TOpciones {
    int TamanoSopa = 12;
    bool UsaTmp = true;
    int TiempoLimite = 120;
    int TiempoMinimo = 60;
    int Modos = 7;
    bool Animar = false;
    bool Plano = false;
    std::uint32_t ColorFondo = 0xDFBFBF;
    std::string Fondo; // empty here: LeerOpciones fills in the default picture
    bool Estirar = true;
    int Aclarar = 60;
    bool OcultarLetras = false;
    bool Espacios = false;
    bool Locas = false;
    bool Azar = false;
    std::uint8_t Convertir = 0;
    bool OcultarPal = true;
    int Bonus = 31;
    std::uint8_t MinPal = 1;
    std::uint8_t MaxPal = 60;
    std::string FontCat = "Arial";
    std::string FontElem = "Arial";
    bool Busquedas = true;
    bool EncontrarDblClic = true;
    // The language of the elements, a lower-case ISO 639 code ("en"), which
    // the web look-ups search in; empty when the topic set names none, and
    // the interface's language stands in.
    std::string Idioma;
};

// The ranges the options dialog offers, which every reader keeps to.
inline constexpr int kConvertirMax = 5;
inline constexpr int kTiempoLimiteMin = 30, kTiempoLimiteMax = 400;
inline constexpr int kTiempoMinimoMin = 20, kTiempoMinimoMax = 300;
inline constexpr int kMinPalMin = 1, kMinPalMax = 50;
inline constexpr int kMaxPalMin = 1, kMaxPalMax = 60;

// The default topic set's name, "Original" through the catalog (the topic set
// of the texts' language when there is one), in Windows-1252.
std::string NombreTemarioOriginal();

// Category names: every section not starting with '_', in file order.
TLineas Categorias(TDalIniFile& ini);
// A topic set with fewer than two sections (options and one category) is empty.
bool TemarioVacio(TDalIniFile& ini);

// A topic set opened for reading and changing: it holds the file RutaTemario
// finds, and UpdateFile writes the player's own copy (RutaTemarioParaGuardar),
// so a shipped set is never written over.
std::unique_ptr<TDalIniFile> AbrirTemarioParaEditar(std::string_view nombre);

// The current topic set opened (as AbrirTemarioParaEditar does): its file and
// its categories. The caller owns both.
struct TTemarioAbierto {
    std::unique_ptr<TDalIniFile> Ini;
    TLineas Categorias;
};
TTemarioAbierto AbrirTemario(std::string_view nombre);

// Reads every option with its default. Values outside what the game can play
// (a board of 0 cells, no mode at all) are brought back into range.
TOpciones LeerOpciones(TDalIniFile& ini);
// Writes every option, as the options dialog does on acceptance. An empty
// Idioma leaves the file's as it is: the dialog does not offer it.
void EscribirOpciones(TDalIniFile& ini, const TOpciones& opciones);
// The options a new topic set starts with: the defaults, its background the
// default picture named within the program folder.
TOpciones OpcionesNuevas();
// The longest background picture a topic set can keep, as stored (see
// FondoParaGuardar): its line in the file holds 255 characters.
std::size_t LargoMaximoFondo();

// The lines of a category as the games play them, the board and the bonus
// games alike: without control bytes (a stray tab or NUL that no font shows),
// and without the lines that leaves empty.
TLineas LineasDeCategoria(TDalIniFile& ini, std::string_view categoria);

// The number of elements of all categories together.
int ContarElementos(TDalIniFile& ini, const TLineas& categorias);
// The playing order: 0 .. n-1 in a uniform random order (a Fisher-Yates
// shuffle through the one random source), in time proportional to n.
std::vector<int> OrdenCategorias(int n);

} // namespace data
