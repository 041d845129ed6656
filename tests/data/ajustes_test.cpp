// SPDX-License-Identifier: GPL-3.0-or-later
// The program's settings in "sopa.ini": read with their defaults, written
// without disturbing the rest of the file.
#include "data/ajustes.h"

#include <gtest/gtest.h>

#include "carpeta_temporal.h"
#include "data/archivo.h"
#include "data/cifrado.h"
#include "data/dalini.h"
#include "data/textos_cifrados.h"

namespace {

class Ajustes : public ::testing::Test {
protected:
    void SetUp() override { data::IniciarClavePrograma(); }
    CarpetaTemporal carpeta;
};

TEST_F(Ajustes, AMissingFileGivesTheDefaults) {
    const data::TAjustes a = data::LeerAjustes(carpeta.Ruta("sopa.ini"));
    EXPECT_EQ(a.TemarioActual, "");
    EXPECT_TRUE(a.Sonido);
    EXPECT_FALSE(a.Elegir);
}

TEST_F(Ajustes, WrittenSettingsReadBackAndThePlacementStays) {
    const std::string ini = carpeta.Ruta("sopa.ini");
    const std::string colocacion = "[PosfmPrincipal]\r\nFirst=0\r\nWidth=700\r\n\r\n";
    carpeta.Escribir("sopa.ini", colocacion);
    data::GuardarAjustes(ini, {"NI\xD1OS", false, true});
    const data::TAjustes a = data::LeerAjustes(ini);
    EXPECT_EQ(a.TemarioActual, "NI\xD1OS");
    EXPECT_FALSE(a.Sonido);
    EXPECT_TRUE(a.Elegir);
    const std::string texto = carpeta.Leer("sopa.ini");
    EXPECT_EQ(texto.substr(0, colocacion.size()), colocacion);
    // The name is stored in the file's Windows-1252.
    EXPECT_NE(texto.find("=NI\xD1OS\r\n"), std::string::npos) << texto;
}

TEST_F(Ajustes, AFileThatCannotBeWrittenSaysSo) {
    // A folder where the file should be.
    std::filesystem::create_directory(carpeta.Ruta("sopa.ini"));
    EXPECT_THROW(data::GuardarAjustes(carpeta.Ruta("sopa.ini"), {"X", true, false}), data::EInOutError);
}

} // namespace
