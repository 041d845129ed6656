// SPDX-License-Identifier: GPL-3.0-or-later
// What the editor lets a player store: category names, element lines, files
// to import from. Whatever passes must read back from the file unchanged.
#include "data/validacion.h"

#include <gtest/gtest.h>

#include "carpeta_temporal.h"
#include "data/archivo.h"
#include "data/cifrado.h"
#include "data/elementos.h"

namespace {

using data::Falta;
using data::TLineas;

TEST(Validacion, NombresDeCategoria) {
    struct Caso {
        std::string tecleado; // UTF-8
        Falta falta;
        std::string guardado; // Windows-1252
    };
    const Caso casos[] = {
        {"ANIMALES", Falta::kNinguna, "ANIMALES"},
        {"  Frutas de estación ", Falta::kNinguna, "Frutas de estaci\xF3n"},
        {"Niños €", Falta::kNinguna, "Ni\xF1os \x80"},
        {"[x]", Falta::kNinguna, "[x]"},
        {std::string(253, 'n'), Falta::kNinguna, std::string(253, 'n')},
        {"", Falta::kVacio, ""},
        {"   ", Falta::kVacio, ""},
        {"_Opciones", Falta::kReservado, ""},
        {"  _nota", Falta::kReservado, ""},
        {std::string(254, 'n'), Falta::kLargo, ""},
        {"a\tb", Falta::kControl, ""},
        {"Ωmega", Falta::kFueraDeCp1252, ""},
        // U+0085 would come back as the ellipsis that shares its byte.
        {"fin\u0085", Falta::kFueraDeCp1252, ""},
    };
    for (const Caso& c : casos) {
        const data::TRevision r = data::RevisarNombreCategoria(c.tecleado);
        EXPECT_EQ(r.Problema, c.falta) << c.tecleado;
        EXPECT_EQ(r.Ok(), r.Mensaje.empty()) << c.tecleado;
        if (r.Ok()) {
            EXPECT_EQ(r.Texto, c.guardado) << c.tecleado;
        }
    }
    EXPECT_EQ(data::RevisarNombreCategoria("_x").Mensaje, "El nombre no puede empezar con \"_\".");
    EXPECT_EQ(data::RevisarNombreCategoria(std::string(300, 'x')).Mensaje,
              "El nombre no puede tener más de 253 caracteres.");
    EXPECT_EQ(data::RevisarNombreCategoria("Ωmega ő ω Ω").Mensaje,
              "El nombre contiene caracteres que un temario no puede guardar: Ωőω");
}

// A topic set's name becomes a file name in its folder: it must stay in that
// folder, be no hidden file, and fit the file system with every suffix its
// files get.
TEST(Validacion, NombresDeTemario) {
    data::IniciarClavePrograma();
    const std::string carpeta = "/home/ana/.local/share/sopa/";
    // The longest name in UTF-8 bytes that still fits: its file, ".tsl" and a
    // save's temporary suffix within the file system's 255 bytes.
    const std::size_t largo = 255 - 4 - data::kLargoSufijoTemporal;
    struct Caso {
        std::string tecleado; // UTF-8
        Falta falta;
        std::string guardado; // Windows-1252
    };
    const Caso casos[] = {
        {"ANIMALES", Falta::kNinguna, "ANIMALES"},
        {"  NIÑOS Y NIÑAS  ", Falta::kNinguna, "NI\xD1OS Y NI\xD1" "AS"},
        {"Mis 100 palabras", Falta::kNinguna, "Mis 100 palabras"},
        {"_Mio", Falta::kNinguna, "_Mio"},
        {"v1.2", Falta::kNinguna, "v1.2"},
        {std::string(largo, 'n'), Falta::kNinguna, std::string(largo, 'n')},
        {"", Falta::kVacio, ""},
        {"   ", Falta::kVacio, ""},
        {"../x", Falta::kSeparador, ""},
        {"a/b", Falta::kSeparador, ""},
        {"a\\b", Falta::kSeparador, ""},
        {"/etc/passwd", Falta::kSeparador, ""},
        {".", Falta::kPunto, ""},
        {"..", Falta::kPunto, ""},
        {" .oculto", Falta::kPunto, ""},
        {"a\tb", Falta::kControl, ""},
        {"fin\n", Falta::kControl, ""},
        {"Ωmega", Falta::kFueraDeCp1252, ""},
        {std::string(largo + 1, 'n'), Falta::kLargo, ""},
        // Each "ñ" is one byte in the file but two in the file's name.
        {"ñ" + std::string(largo - 1, 'n'), Falta::kLargo, ""},
    };
    for (const Caso& c : casos) {
        const data::TRevision r = data::RevisarNombreTemario(c.tecleado, carpeta);
        EXPECT_EQ(r.Problema, c.falta) << c.tecleado;
        EXPECT_EQ(r.Ok(), r.Mensaje.empty()) << c.tecleado;
        EXPECT_EQ(r.Texto, c.guardado) << c.tecleado;
    }
    // A folder deep enough leaves no room for even a short name.
    EXPECT_EQ(data::RevisarNombreTemario("CORTO", "/" + std::string(4085, 'c') + "/").Problema, Falta::kLargo);
    EXPECT_EQ(data::RevisarNombreTemario("a/b", carpeta).Mensaje, "El nombre no puede contener \"/\" ni \"\\\".");
    EXPECT_EQ(data::RevisarNombreTemario("..", carpeta).Mensaje, "El nombre no puede empezar con un punto.");
    EXPECT_EQ(data::RevisarNombreTemario(" ", carpeta).Mensaje, "El nombre no puede quedar vacío.");
}

TEST(Validacion, RenglonesDeElementos) {
    struct Caso {
        std::vector<std::string> tecleado;
        int linea; // the first refused line, or -1
        TLineas guardadas;
    };
    const Caso casos[] = {
        {{"pera", "Manzana", "", "pera", "  "}, -1, {"pera", "Manzana", "pera"}},
        {{" [x]", "[x", "x]", "a=[b]", "ñandú"}, -1, {" [x]", "[x", "x]", "a=[b]", "\xF1" "and\xFA"}},
        {{std::string(255, 'a')}, -1, {std::string(255, 'a')}},
        {{"bien", "[SECCION]"}, 1, {}},
        {{"[]"}, 0, {}},
        {{"uno", "dos", std::string(256, 'a')}, 2, {}},
        {{"a\tb"}, 0, {}},
        {{"\x1a"}, 0, {}},
        {{"ok", "Łódź"}, 1, {}},
    };
    for (const Caso& c : casos) {
        const data::TElementosRevisados r = data::RevisarElementos(c.tecleado);
        EXPECT_EQ(r.Linea, c.linea) << c.tecleado.back();
        EXPECT_EQ(r.Lineas, c.guardadas) << c.tecleado.back();
        EXPECT_EQ(r.Ok(), r.Mensaje.empty());
    }
    EXPECT_EQ(data::RevisarElementos({"bien", "[SECCION]"}).Mensaje,
              "El renglón 2 no puede empezar con \"[\" y terminar con \"]\": se leería como una categoría.");
    EXPECT_EQ(data::RevisarElementos({"Łódź"}).Mensaje,
              "El renglón 1 contiene caracteres que un temario no puede guardar: Łź");
    EXPECT_EQ(data::RevisarElementos({"x", std::string(256, 'a')}).Mensaje,
              "El renglón 2 no puede tener más de 255 caracteres.");
    // The mark an empty category holds would hide the line and lose it.
    EXPECT_EQ(data::RevisarElementos({"x", " =1"}).Mensaje,
              "El renglón 2 no puede ser \" =1\": el juego lo usa para las categorías sin elementos.");
    EXPECT_TRUE(data::RevisarElementos({"=1", " = 1", "  =1"}).Ok());
}

// Every name and line the rules let through comes back from the file as it
// went in; what they refuse would not.
TEST(Validacion, LoAceptadoSeLeeIgualDelArchivo) {
    CarpetaTemporal dir;
    const std::string ruta = dir.Ruta("T.tsl");
    const std::vector<std::string> nombres = {"[x]", std::string(253, 'n'), "Niños €", "a=b", " [y]"};
    const std::vector<std::string> lineas = {" [x]", "a=[b]", std::string(255, 'z'), "Ñandú ", ";coma", "=", "x]"};
    {
        data::TDalIniFile ini(ruta);
        for (const std::string& n : nombres) {
            const data::TRevision r = data::RevisarNombreCategoria(n);
            ASSERT_TRUE(r.Ok()) << n;
            const data::TElementosRevisados e = data::RevisarElementos(lineas);
            ASSERT_TRUE(e.Ok());
            ASSERT_TRUE(data::GuardarElementos(ini, r.Texto, e.Lineas));
        }
        ini.UpdateFile();
    }
    data::TDalIniFile releido(ruta);
    TLineas secciones;
    releido.ReadSections(secciones);
    ASSERT_EQ(secciones.size(), nombres.size());
    TLineas esperadas = data::RevisarElementos(lineas).Lineas;
    data::OrdenarElementos(esperadas);
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        EXPECT_EQ(secciones[i], data::RevisarNombreCategoria(nombres[i]).Texto);
        TLineas leidas;
        releido.ReadSectionValues(secciones[i], leidas);
        EXPECT_EQ(leidas, esperadas) << secciones[i];
    }
}

TEST(Validacion, LoRechazadoNoVolveriaIgual) {
    CarpetaTemporal dir;
    const std::string ruta = dir.Ruta("T.tsl");
    {
        data::TDalIniFile ini(ruta);
        ini.WriteSection("A", {"[B]", "x"});
        ini.WriteSection(std::string(254, 'n'), {"y"});
        ini.UpdateFile();
    }
    data::TDalIniFile releido(ruta);
    TLineas secciones;
    releido.ReadSections(secciones);
    // The element became a category of its own, and the header of the long
    // name, cut to the line limit, merged into it as a plain line.
    EXPECT_EQ(secciones, (TLineas{"A", "B"}));
    TLineas b;
    releido.ReadSectionValues("B", b);
    EXPECT_EQ(b, (TLineas{"x", "[" + std::string(254, 'n'), "y"}));
}

TEST(Validacion, ArchivosParaImportar) {
    CarpetaTemporal dir;
    dir.Escribir("bueno.tsl", "[A]\r\nx\ty\r\n\f\r\n\x1a");
    dir.Escribir("foto.jpg", std::string("\xFF\xD8\xFF\xE0\0\x10JFIF", 10));
    dir.Escribir("grande.tsl", std::string(data::kMaxArchivoImportable + 1, 'a'));
    EXPECT_EQ(data::RevisarArchivoImportable(dir.Ruta("bueno.tsl")), "");
    EXPECT_EQ(data::RevisarArchivoImportable(dir.Ruta("foto.jpg")), "Archivo incorrecto");
    EXPECT_EQ(data::RevisarArchivoImportable(dir.Ruta("grande.tsl")),
              "\"" + dir.Ruta("grande.tsl") + "\" es demasiado grande para importarlo.");
    EXPECT_EQ(data::RevisarArchivoImportable(dir.Ruta("nada.tsl")), "No se encuentra " + dir.Ruta("nada.tsl"));
    // A folder is no file to read.
    EXPECT_NE(data::RevisarArchivoImportable(dir.Carpeta()), "");
}

} // namespace
