// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/rutas.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "carpeta_temporal.h"
#include "data/archivo.h"
#include "data/cifrado.h"
#include "data/copia_temario.h"
#include "data/cp1252.h"
#include "data/temario.h"
#include "data/textos.h"
#include "data/textos_cifrados.h"

namespace {

using data::TCarpetas;
using data::TEntornoRutas;

struct CasoCarpetas {
    const char* nombre;
    TEntornoRutas entorno;
    TCarpetas esperadas;
};

TEST(Rutas, FoldersOfEachLayout) {
    const CasoCarpetas casos[] = {
        {"a build or a portable copy keeps everything beside the program",
         {"/juegos/sopa", true, true, false, "/home/ana", "/cfg", "/datos"},
         {false, "/juegos/sopa/", "/juegos/sopa/locale/", "/juegos/sopa/icons/", "/juegos/sopa/", "/juegos/sopa/"}},
        {"a read-only portable copy keeps the player's files in the XDG folders",
         {"/media/cd/sopa/", false, true, false, "/home/ana", "/cfg", "/datos/"},
         {false, "/media/cd/sopa/", "/media/cd/sopa/locale/", "/media/cd/sopa/icons/", "/datos/sopa/", "/cfg/sopa/"}},
        {"without the XDG variables, their defaults below the home folder",
         {"/media/cd/sopa/", false, true, false, "/home/ana", "", ""},
         {false, "/media/cd/sopa/", "/media/cd/sopa/locale/", "/media/cd/sopa/icons/", "/home/ana/.local/share/sopa/",
          "/home/ana/.config/sopa/"}},
        {"installed: shipped files in share/, the player's in the XDG folders",
         {"/usr/bin/", false, false, true, "/home/ana", "/cfg", "/datos"},
         {true, "/usr/share/games/sopa/", "/usr/share/locale/", "/usr/share/icons/", "/datos/sopa/", "/cfg/sopa/"}},
        {"installed and run by root, who may write to bin/: still the installed layout",
         {"/usr/local/bin", true, false, true, "/root", "", ""},
         {true, "/usr/local/share/games/sopa/", "/usr/local/share/locale/", "/usr/local/share/icons/",
          "/root/.local/share/sopa/", "/root/.config/sopa/"}},
        {"relative XDG variables are ignored",
         {"/usr/bin/", false, false, true, "/home/ana", "cfg", "datos"},
         {true, "/usr/share/games/sopa/", "/usr/share/locale/", "/usr/share/icons/", "/home/ana/.local/share/sopa/",
          "/home/ana/.config/sopa/"}},
        {"the tools in bin/ and the game in games/ read the same data folder",
         {"/usr/games", false, false, true, "/home/ana", "", ""},
         {true, "/usr/share/games/sopa/", "/usr/share/locale/", "/usr/share/icons/", "/home/ana/.local/share/sopa/",
          "/home/ana/.config/sopa/"}},
        {"installed where the player's data folder would be the shipped one: the player's files apart",
         {"/opt/x/bin", false, false, true, "/home/ana", "", "/opt/x/share/games"},
         {true, "/opt/x/share/games/sopa/", "/opt/x/share/locale/", "/opt/x/share/icons/",
          "/opt/x/share/games/sopa/propios/",
          "/home/ana/.config/sopa/"}},
        {"a folder with no container anywhere is taken as a portable copy",
         {"/tmp/prueba/", true, false, false, "/home/ana", "", ""},
         {false, "/tmp/prueba/", "/tmp/prueba/locale/", "/tmp/prueba/icons/", "/tmp/prueba/", "/tmp/prueba/"}},
    };
    for (const auto& c : casos) {
        const TCarpetas r = data::DecidirCarpetas(c.entorno);
        EXPECT_EQ(r.Instalada, c.esperadas.Instalada) << c.nombre;
        EXPECT_EQ(r.Datos, c.esperadas.Datos) << c.nombre;
        EXPECT_EQ(r.Catalogos, c.esperadas.Catalogos) << c.nombre;
        EXPECT_EQ(r.Iconos, c.esperadas.Iconos) << c.nombre;
        EXPECT_EQ(r.Usuario, c.esperadas.Usuario) << c.nombre;
        EXPECT_EQ(r.Configuracion, c.esperadas.Configuracion) << c.nombre;
    }
}

// Sets an environment variable for one test and puts the old value back.
class VariableDePrueba {
public:
    VariableDePrueba(const char* nombre, const std::string& valor) : nombre_(nombre) {
        if (const char* v = std::getenv(nombre)) anterior_ = v, habia_ = true;
        ::setenv(nombre, valor.c_str(), 1);
    }
    ~VariableDePrueba() {
        if (habia_) ::setenv(nombre_, anterior_.c_str(), 1);
        else ::unsetenv(nombre_);
    }

private:
    const char* nombre_;
    std::string anterior_;
    bool habia_ = false;
};

// An installed tree in a temporary folder: PREFIX/bin/ as the program folder,
// the container and the shipped topic sets in PREFIX/share/games/sopa/, the
// player's folders given by the XDG variables.
class RutasInstaladas : public ::testing::Test {
protected:
    void SetUp() override {
        data::IniciarClavePrograma();
        namespace fs = std::filesystem;
        fs::create_directories(prefijo.Ruta("bin"));
        fs::create_directories(prefijo.Ruta("share/games/sopa"));
        Escribir(Datos() + data::Descifrado(data::Cifrado::NombreContenedor), "");
        data::FijarCarpetaPrograma(prefijo.Ruta("bin"));
    }

    std::string Datos() const { return prefijo.Ruta("share/games/sopa") + "/"; }
    std::string Propios() const { return casa.Ruta("datos/sopa") + "/"; }
    static void Escribir(const std::string& ruta, const std::string& contenido) {
        CarpetaTemporal::EscribirEn(ruta, contenido);
    }
    static std::string Leer(const std::string& ruta) {
        std::string contenido;
        data::LeerArchivo(ruta, contenido);
        return contenido;
    }

    CarpetaTemporal prefijo, casa;
    VariableDePrueba configuracion{"XDG_CONFIG_HOME", casa.Ruta("config")};
    VariableDePrueba datos{"XDG_DATA_HOME", casa.Ruta("datos")};
};

TEST_F(RutasInstaladas, SettingsAndScoresGoToThePlayersFolders) {
    EXPECT_TRUE(data::Carpetas().Instalada);
    EXPECT_EQ(data::ArchivoIni(), casa.Ruta("config/sopa/sopa.ini"));
    EXPECT_EQ(data::RutaRecords("NI\xD1OS"), Propios() + "NIÑOS." + data::Descifrado(data::Cifrado::ExtensionRecords));
    EXPECT_EQ(data::RutaDatos("zendra.chm"), Datos() + "zendra.chm");
    EXPECT_EQ(data::CarpetaCatalogos(), prefijo.Ruta("share/locale") + "/");
    EXPECT_EQ(data::CarpetaIconos(), prefijo.Ruta("share/icons") + "/");
    // Asking for a path to write makes its folder, so the first save works.
    EXPECT_TRUE(std::filesystem::is_directory(casa.Ruta("config/sopa")));
    EXPECT_TRUE(std::filesystem::is_directory(casa.Ruta("datos/sopa")));
}

TEST_F(RutasInstaladas, ThePlayersCopyTakesThePlaceOfTheShippedSet) {
    Escribir(Datos() + "Original.tsl", "[A]\r\nde fabrica\r\n");
    Escribir(Datos() + "Paises.tsl", "[A]\r\nx\r\n");
    EXPECT_EQ(data::RutaTemario("Original"), Datos() + "Original.tsl");
    EXPECT_FALSE(data::EsTemarioPropio("Original"));
    // Saves always go to the player's copy, never to the shipped file.
    EXPECT_EQ(data::RutaTemarioParaGuardar("Original"), Propios() + "Original.tsl");

    Escribir(Propios() + "Original.tsl", "[A]\r\npropio\r\n");
    Escribir(Propios() + "MIO.tsl", "[A]\r\nx\r\n");
    EXPECT_EQ(data::RutaTemario("Original"), Propios() + "Original.tsl");
    EXPECT_TRUE(data::EsTemarioPropio("Original"));
    EXPECT_EQ(data::ListarTemarios(), (data::TLineas{"MIO", "Original", "Paises"}));
    // A name in neither folder is made among the player's files.
    EXPECT_EQ(data::RutaTemario("NUEVO"), Propios() + "NUEVO.tsl");
}

TEST_F(RutasInstaladas, EditingAShippedSetSavesThePlayersCopy) {
    const std::string deFabrica = "[_Opciones]\r\nMinPal=1\r\n\r\n[A]\r\nx\r\n\r\n";
    Escribir(Datos() + "Original.tsl", deFabrica);
    {
        auto ini = data::AbrirTemarioParaEditar("Original");
        EXPECT_EQ(ini->ReadInteger("_Opciones", "MinPal", 0), 1);
        ini->WriteInteger("_Opciones", "MinPal", 3);
        ini->UpdateFile();
    }
    EXPECT_EQ(Leer(Datos() + "Original.tsl"), deFabrica);
    EXPECT_EQ(Leer(Propios() + "Original.tsl"), "[_Opciones]\r\nMinPal=3\r\n\r\n[A]\r\nx\r\n\r\n");
    // From then on the player's copy is the one read.
    EXPECT_EQ(data::AbrirTemario("Original").Ini->ReadInteger("_Opciones", "MinPal", 0), 3);
}

TEST_F(RutasInstaladas, ReadingAShippedSetWritesNothing) {
    // Repeated sections are left out of what is read, and that is no change
    // either: no player's copy comes of it.
    for (const char* contenido : {"[_Opciones]\r\nMinPal=1\r\n[A]\r\nx\r\n",
                                  "[_Opciones]\r\nMinPal=1\r\n[A]\r\nx\r\n[a]\r\ny\r\n[_opciones]\r\nMinPal=2\r\n"}) {
        Escribir(Datos() + "Original.tsl", contenido);
        {
            auto t = data::AbrirTemario("Original");
            EXPECT_FALSE(t.Ini->Modified) << contenido;
        }
        EXPECT_FALSE(data::EsTemarioPropio("Original")) << contenido;
    }
}

// Linux file names keep their case: a topic set is listed only under the name
// that opens it, so "X.TSL" (which the name "X" would not open) is left out.
TEST_F(RutasInstaladas, TheListNamesOnlyFilesThatOpenUnderThatName) {
    std::filesystem::create_directories(Propios());
    Escribir(Datos() + "Paises.tsl", "[A]\r\nx\r\n");
    Escribir(Datos() + "GRITO.TSL", "[A]\r\nx\r\n");
    Escribir(Propios() + "Mixto.Tsl", "[A]\r\nx\r\n");
    Escribir(Propios() + "animales.tsl", "[A]\r\nx\r\n");
    std::filesystem::create_directory(Propios() + "carpeta.tsl");
    const data::TLineas lista = data::ListarTemarios();
    EXPECT_EQ(lista, (data::TLineas{"animales", "Paises"}));
    for (const std::string& nombre : lista) EXPECT_TRUE(std::filesystem::is_regular_file(data::RutaTemario(nombre))) << nombre;
    // A name differing only in case is the listed one for the player.
    EXPECT_EQ(data::TemarioExistente("ANIMALES"), "animales");
    EXPECT_EQ(data::TemarioExistente("pa\xCDses"), "");
    EXPECT_EQ(data::TemarioExistente("grito"), "");
}

// A name that breaks a typed name's rules, from "sopa.ini" or the command
// line, never becomes a path: nothing is read or written outside the folders.
TEST_F(RutasInstaladas, ANameThatLeavesItsFolderIsNoPath) {
    Escribir(Datos() + "Paises.tsl", "[A]\r\nx\r\n");
    Escribir(Propios() + ".oculto.tsl", "[A]\r\nx\r\n");
    const std::vector<std::string> nombres = {"../victimdir/victim", "/etc/passwd", "a\\b", ".oculto", "..", "",
                                              std::string(300, 'x'), "con\tcontrol"};
    for (const std::string& nombre : nombres) {
        SCOPED_TRACE(nombre);
        EXPECT_FALSE(data::NombreTemarioValido(nombre));
        EXPECT_THROW(data::RutaTemario(nombre), data::ENombreTemario);
        EXPECT_THROW(data::RutaTemarioParaGuardar(nombre), data::ENombreTemario);
        EXPECT_THROW(data::EsTemarioPropio(nombre), data::ENombreTemario);
        EXPECT_THROW(data::RutaRecords(nombre), data::ENombreTemario);
        EXPECT_THROW(data::AbrirTemario(nombre), data::ENombreTemario);
    }
    try {
        data::RutaTemario("../victimdir/victim");
    } catch (const data::ENombreTemario& e) {
        EXPECT_STREQ(e.what(), "No se encuentra ../victimdir/victim");
    }
    // Such a file is not offered either.
    EXPECT_EQ(data::ListarTemarios(), (data::TLineas{"Paises"}));
    EXPECT_TRUE(data::NombreTemarioValido("Paises"));
    EXPECT_TRUE(data::NombreTemarioValido("NI\xD1OS de 5\xBA"));
}

TEST_F(RutasInstaladas, ADuplicateIsAByteForByteCopyAmongThePlayersSets) {
    // Bytes a line-by-line copy could change: no final line end, a lone CR,
    // lines before the first section, a long line, Windows-1252 letters.
    const std::string contenido = "nota\r\n[_Opciones]\r\nMinPal=2\n[NI\xD1OS]\r\n" + std::string(300, 'z') +
                                  "\rx\r\n\r\n\r\n[B]\r\nfin";
    Escribir(Datos() + "Original.tsl", contenido);
    data::DuplicarTemario("Original", "COPIA");
    EXPECT_EQ(Leer(Propios() + "COPIA.tsl"), contenido);
    EXPECT_FALSE(std::filesystem::exists(Datos() + "COPIA.tsl"));
    EXPECT_EQ(data::ListarTemarios(), (data::TLineas{"COPIA", "Original"}));
}

TEST_F(RutasInstaladas, DuplicatingNeverOverwritesAndNeedsASource) {
    std::filesystem::create_directories(Propios());
    Escribir(Datos() + "Original.tsl", "[A]\r\nde fabrica\r\n");
    Escribir(Propios() + "MIO.tsl", "[A]\r\nmio\r\n");
    EXPECT_THROW(data::DuplicarTemario("Original", "MIO"), data::EInOutError);
    EXPECT_EQ(Leer(Propios() + "MIO.tsl"), "[A]\r\nmio\r\n");
    // The shipped name, as the player's own copy, is taken as well: it would
    // take the shipped set's place.
    Escribir(Propios() + "Original.tsl", "[A]\r\npropio\r\n");
    EXPECT_THROW(data::DuplicarTemario("MIO", "Original"), data::EInOutError);
    EXPECT_EQ(Leer(Propios() + "Original.tsl"), "[A]\r\npropio\r\n");
    try {
        data::DuplicarTemario("NADA", "OTRO");
        FAIL() << "a missing topic set was copied";
    } catch (const data::EInOutError& e) {
        EXPECT_EQ(std::string(e.what()), "No se encuentra NADA");
    }
    EXPECT_FALSE(std::filesystem::exists(Propios() + "OTRO.tsl"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Propios()), {}), 2) << "no temporary file left behind";
}

TEST_F(RutasInstaladas, TheDefaultBackgroundIsTheShippedPicture) {
    data::TDalIniFile vacio("");
    EXPECT_EQ(data::LeerOpciones(vacio).Fondo, Datos() + data::Descifrado(data::Cifrado::NombreFondo));
}

// A picture among the shipped files is stored by its path there, so the
// topic set keeps it wherever the program is installed; any other picture by
// its full path. Reading resolves a stored path within the same folder.
TEST_F(RutasInstaladas, ABackgroundIsStoredWithinTheDataFolderOrInFull) {
    std::filesystem::create_directories(Datos() + "fotos");
    Escribir(Datos() + "fotos/playa.jpg", "");
    struct Caso {
        std::string elegida, guardada;
    };
    const Caso casos[] = {
        {Datos() + "fondo.jpg", "fondo.jpg"},
        {Datos() + "fotos/playa.jpg", "fotos/playa.jpg"},
        {Datos() + "fotos/../fondo.jpg", "fondo.jpg"},
        {"/home/ana/Im\xE1genes/mar.jpg", "/home/ana/Im\xE1genes/mar.jpg"},
        // Beside the data folder, not in it.
        {prefijo.Ruta("share/games/sopa2/x.jpg"), prefijo.Ruta("share/games/sopa2/x.jpg")},
        {prefijo.Ruta("share/games/x.jpg"), prefijo.Ruta("share/games/x.jpg")},
        {"", ""},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(data::FondoParaGuardar(c.elegida), c.guardada) << c.elegida;
        const std::string leida = data::RutaFondo(c.guardada);
        EXPECT_EQ(std::filesystem::path(data::Cp1252ToUtf8(leida)).lexically_normal(),
                  std::filesystem::path(data::Cp1252ToUtf8(c.elegida)).lexically_normal())
            << c.elegida;
    }
}

} // namespace

