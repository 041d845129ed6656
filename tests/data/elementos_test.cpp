// SPDX-License-Identifier: GPL-3.0-or-later
// Element lists as the editor and the import store them.
#include "data/elementos.h"

#include <gtest/gtest.h>

#include "carpeta_temporal.h"

namespace {

using data::TLineas;

TEST(Elementos, OrdenSinRepetidos) {
    const std::pair<TLineas, TLineas> casos[] = {
        {{"pera", "Manzana", "pera", "", "  "}, {"Manzana", "pera"}},
        // The first of equal lines is the one kept.
        {{"Pera", "PERA", "pera"}, {"Pera"}},
        {{"\xC1RBOL", "\xE1rbol", "arbol"}, {"arbol", "\xC1RBOL"}}, // accents only break ties
        {{"oso", "\xF1u", "nube"}, {"nube", "\xF1u", "oso"}}, // Ñ after N
        {{}, {}},
    };
    for (auto [lineas, esperadas] : casos) {
        data::OrdenarElementos(lineas);
        EXPECT_EQ(lineas, esperadas);
    }
}

TEST(Elementos, CategoriaNuevaYListaVaciada) {
    CarpetaTemporal dir;
    data::TDalIniFile ini(dir.Ruta("T.tsl"));
    data::CrearCategoria(ini, "FRUTAS");
    TLineas guardadas;
    ini.ReadSectionValues("FRUTAS", guardadas);
    EXPECT_EQ(guardadas, (TLineas{" =1"}));
    // The placeholder is nothing to show.
    EXPECT_EQ(data::ElementosDe(ini, "frutas"), TLineas{});

    EXPECT_TRUE(data::GuardarElementos(ini, "FRUTAS", {"pera", "Manzana", "pera"}));
    EXPECT_EQ(data::ElementosDe(ini, "FRUTAS"), (TLineas{"Manzana", "pera"}));
    // An emptied list keeps what was stored.
    EXPECT_FALSE(data::GuardarElementos(ini, "FRUTAS", {"", " "}));
    EXPECT_EQ(data::ElementosDe(ini, "FRUTAS"), (TLineas{"Manzana", "pera"}));
}

class Importar : public ::testing::Test {
protected:
    TLineas Lineas(data::TDalIniFile& ini, const std::string& categoria) {
        TLineas l;
        ini.ReadSectionValues(categoria, l);
        return l;
    }
    CarpetaTemporal dir;
};

TEST_F(Importar, UnionOrdenadaYCategoriasNuevas) {
    dir.Escribir("otro.tsl", "[_Opciones]\r\nMinPal=1\r\n[frutas]\r\nUva\r\nmanzana\r\n[VACIA]\r\n =1\r\n"
                             "[COLORES]\r\nrojo\r\n =1\r\n");
    data::TDalIniFile origen(dir.Ruta("otro.tsl"));
    EXPECT_EQ(data::CategoriasImportables(origen), (TLineas{"frutas", "VACIA", "COLORES"}));

    data::TDalIniFile destino(dir.Ruta("T.tsl"));
    destino.WriteSection("FRUTAS", {"Manzana", "pera"});
    destino.WriteSection("AUTOS", {" =1"});
    EXPECT_EQ(data::ImportarCategorias(destino, origen, {"frutas", "VACIA", "COLORES"}, false), 0);
    TLineas secciones;
    destino.ReadSections(secciones);
    EXPECT_EQ(secciones, (TLineas{"FRUTAS", "AUTOS", "VACIA", "COLORES"}));
    // Of "manzana" and "Manzana" the imported one stays.
    EXPECT_EQ(Lineas(destino, "FRUTAS"), (TLineas{"manzana", "pera", "Uva"}));
    EXPECT_EQ(Lineas(destino, "VACIA"), (TLineas{" =1"}));
    EXPECT_EQ(Lineas(destino, "COLORES"), (TLineas{"rojo"}));
    EXPECT_FALSE(origen.Modified);
}

TEST_F(Importar, OtrosArchivosDanElTextoTrasElIgual) {
    dir.Escribir("otro.ini", "[Paises]\r\n1=Chile\r\n2=[Peru]\r\n3=\r\nBolivia\r\n4=a=b\r\n5=x\ty\r\n"
                             "[_privado]\r\nk=v\r\n[\tmal]\r\nk=v\r\n");
    data::TDalIniFile origen(dir.Ruta("otro.ini"));
    EXPECT_EQ(data::CategoriasImportables(origen), (TLineas{"Paises"}));
    data::TDalIniFile destino(dir.Ruta("T.tsl"));
    destino.WriteSection("PAISES", {"Uruguay"});
    // "[Peru]" would read back as a category and the tab is a control character.
    EXPECT_EQ(data::ImportarCategorias(destino, origen, {"Paises"}, true), 2);
    EXPECT_EQ(Lineas(destino, "PAISES"), (TLineas{"a=b", "Bolivia", "Chile", "Uruguay"}));
}

} // namespace
