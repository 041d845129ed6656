// SPDX-License-Identifier: GPL-3.0-or-later
// Where every file of the program lives. This is the one place that builds a
// path from the program folder; everything else asks here.
//
// Two layouts:
//
// - Portable: the program folder holds the resource container (a build's
//   bin/ folder, or a copied folder). The shipped files are read from it and,
//   when it is writable, the player's own files are kept in it too, all side
//   by side as they always were.
// - Installed (cmake --install, the Debian package): the game is in
//   PREFIX/games/, the tools in PREFIX/bin/ and the shipped files in
//   PREFIX/share/games/sopa/, read-only; the catalogs are in
//   PREFIX/share/locale/, the application icon in the desktop's icon theme
//   below PREFIX/share/icons/.
//
// Wherever the player's files cannot live beside the program (installed, or a
// portable folder that is read-only), they go to the XDG base directories:
// "sopa.ini" to $XDG_CONFIG_HOME/sopa/ (~/.config/sopa/), the high-score
// tables and the player's own topic sets to $XDG_DATA_HOME/sopa/
// (~/.local/share/sopa/), or to its propios/ folder should that be the shipped
// files' folder. Those folders are made when a path in them is asked for.
//
// Topic sets: a player's own set takes the place of a shipped set of the same
// name. Read a topic set from RutaTemario; write it ONLY to
// RutaTemarioParaGuardar, which is always the player's own copy (in the
// portable layout both are the same file). So editing or configuring a shipped
// set saves the player's copy, which from then on is the one read and listed.
// Deleting or renaming a set touches only the player's copy (EsTemarioPropio
// says whether there is one); the shipped file stays.
//
// Names of topic sets are Windows-1252; every path returned is in the file
// system's UTF-8 and folders end with '/'. A name becomes a path only when it
// keeps the rules of a typed name (no separator, no leading dot, within the
// file system's limits), wherever it came from: "sopa.ini", the command line,
// a listing; otherwise the path functions throw ENombreTemario, so nothing is
// read or written outside these folders.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace data {

// What the layout is decided from. EntornoActual reads it from this machine.
struct TEntornoRutas {
    std::string Programa;              // folder of the executable
    bool ProgramaEscribible = false;   // the player may write there
    bool ContenedorEnPrograma = false; // the program folder holds the resource container
    bool ContenedorInstalado = false;  // the installed data folder holds it
    std::string Home;                  // the player's home folder
    std::string XdgConfigHome;         // $XDG_CONFIG_HOME, empty when unset
    std::string XdgDataHome;           // $XDG_DATA_HOME, empty when unset
};

struct TCarpetas {
    bool Instalada = false;    // installed layout
    std::string Datos;         // shipped, read-only: container, help, topic sets, default background
    std::string Catalogos;     // message catalogs: <lang>/LC_MESSAGES/sopa.mo below it
    std::string Iconos;        // the application icon: hicolor/<size>/apps/<id>.png below it
    std::string Usuario;       // the player's high scores and own topic sets
    std::string Configuracion; // "sopa.ini" and the other settings files
};

// The installed data, catalog and icon-theme folders of an executable in
// carpetaPrograma.
std::string CarpetaDatosInstalados(const std::string& carpetaPrograma);
std::string CarpetaCatalogosInstalados(const std::string& carpetaPrograma);
std::string CarpetaIconosInstalados(const std::string& carpetaPrograma);

// The folders for an environment; no file is looked at.
TCarpetas DecidirCarpetas(const TEntornoRutas& entorno);
// This machine's environment, for the program folder of CarpetaPrograma().
TEntornoRutas EntornoActual();
// The folders in force now: DecidirCarpetas(EntornoActual()).
TCarpetas Carpetas();

// A shipped file: the container, the help file, the default background.
std::string RutaDatos(std::string_view archivo);
// The folder of the message catalogs.
std::string CarpetaCatalogos();
// The folder of the icon themes that hold the application icon.
std::string CarpetaIconos();
// A file of the player's own, beside the high-score tables (the debug log).
std::string RutaUsuario(std::string_view archivo);
// A settings file: "sopa.ini", and the message boxes' answers.
std::string RutaConfiguracion(std::string_view archivo);
// "sopa.ini".
std::string ArchivoIni();

// A topic-set name that may not become a path. Its message is the game's
// "No se encuentra %s" with the name.
class ENombreTemario : public std::runtime_error {
public:
    explicit ENombreTemario(std::string_view nombre);
};
// Whether a topic-set name may become a path.
bool NombreTemarioValido(std::string_view nombre);

// The topic set's file to read: the player's own copy when there is one,
// otherwise the shipped one. A name found in neither gives the player's path,
// where a new topic set of that name is made.
std::string RutaTemario(std::string_view nombre);
// The file every save of a topic set writes: always the player's own copy.
std::string RutaTemarioParaGuardar(std::string_view nombre);
// Whether the player has a copy of the topic set of their own.
bool EsTemarioPropio(std::string_view nombre);
// The names of every topic set, shipped and the player's own, each once,
// sorted; files whose names could not be opened are left out.
std::vector<std::string> ListarTemarios();
// The high-score table of a topic set, always among the player's files.
std::string RutaRecords(std::string_view nombre);

// A topic set's background picture, Windows-1252 like every option. It is
// stored by its path within the shipped data folder when it lies there (so a
// topic set keeps its picture wherever the program is), by its full path
// otherwise; a stored relative path is always within that folder.
std::string FondoParaGuardar(std::string_view ruta);
// The file a stored background names; empty stays empty.
std::string RutaFondo(std::string_view fondo);

} // namespace data
