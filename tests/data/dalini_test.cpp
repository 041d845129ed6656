// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/dalini.h"

#include <gtest/gtest.h>

#include "carpeta_temporal.h"
#include "limite_archivo.h"
#include "data/textos.h"

namespace {

using data::TDalIniFile;
using data::TLineas;

class DalIni : public ::testing::Test {
protected:
    CarpetaTemporal dir;
    std::string Ruta() const { return dir.Ruta("prueba.ini"); }
    void Archivo(const std::string& contenido) const { dir.Escribir("prueba.ini", contenido); }
    std::string Contenido() const { return dir.Leer("prueba.ini"); }
};

TEST_F(DalIni, ReadsKeysValuesAndPlainLines) {
    Archivo("[s]\r\nx\r\na=1\r\nb=c=d\r\n");
    TDalIniFile ini(Ruta());
    EXPECT_EQ(ini.ReadString("s", "b", "?"), "c=d");
    EXPECT_EQ(ini.ReadString("S", "A", "?"), "1"); // sections and keys ignore case
    EXPECT_EQ(ini.ReadString("s", "x", "def"), "def"); // a line without '=' has no key
    EXPECT_EQ(ini.ReadString("nope", "a", "def"), "def");
    TLineas claves{"previa"};
    ini.ReadSection("s", claves);
    EXPECT_EQ(claves, (TLineas{"previa", "", "a", "b"}));
    TLineas lineas{"previa"};
    ini.ReadSectionValues("s", lineas);
    EXPECT_EQ(lineas, (TLineas{"previa", "x", "a=1", "b=c=d"}));
    EXPECT_FALSE(ini.Modified);
}

TEST_F(DalIni, LoadingRules) {
    // LF-only lines, a lone CR, blank lines, the end-of-file mark, lines before
    // the first section, a header-looking line with a leading blank, a header
    // with blanks inside, an empty name, a repeated section.
    Archivo("huerfana\n[uno]\nA=1\n\n\x1a\n [x]\r[ a ]\r\nb=2\n[]\nvacio\n[UNO]\nA=9\n;c=3\n");
    TDalIniFile ini(Ruta());
    TLineas secciones;
    ini.ReadSections(secciones);
    EXPECT_EQ(secciones, (TLineas{"uno", " a ", ""}));
    TLineas uno;
    ini.ReadSectionValues("uno", uno);
    EXPECT_EQ(uno, (TLineas{"A=1", " [x]"}));
    EXPECT_EQ(ini.ReadString(" a ", "b", ""), "2");
    EXPECT_EQ(ini.ReadString("", "", "none"), "none");
    // The repeated section was dropped, but the object still starts unmodified.
    EXPECT_FALSE(ini.Modified);
}

TEST_F(DalIni, RepeatedSectionsKeepTheFirstWhereverItStands) {
    Archivo("[b]\r\nb1\r\n[A]\r\na1\r\n[B]\r\nb2\r\n[a]\r\na2\r\n[b]\r\nb3\r\n[c]\r\nc1\r\n");
    TDalIniFile ini(Ruta());
    TLineas secciones;
    ini.ReadSections(secciones);
    EXPECT_EQ(secciones, (TLineas{"b", "A", "c"}));
    TLineas a;
    ini.ReadSectionValues("a", a);
    EXPECT_EQ(a, TLineas{"a1"});
}

TEST_F(DalIni, LongLinesAreCutAndTheRestSkipped) {
    for (std::size_t largo : {298u, 10000u}) {
        Archivo("[s]\r\nk=" + std::string(largo, 'v') + "\r\nsiguiente\r\n[" +
                std::string(largo, 'n') + "]\nx\n");
        TDalIniFile ini(Ruta());
        TLineas lineas;
        ini.ReadSectionValues("s", lineas);
        // A header cut short loses its closing bracket: it is an ordinary line.
        ASSERT_EQ(lineas.size(), 4u);
        EXPECT_EQ(lineas[0].size(), 255u);
        EXPECT_EQ(lineas[1], "siguiente");
        EXPECT_EQ(lineas[2], "[" + std::string(254, 'n'));
        EXPECT_EQ(lineas[3], "x");
        EXPECT_EQ(ini.ReadString("s", "k", "").size(), 253u);
        EXPECT_EQ(ini.Sections().Count(), 1);
    }
}

TEST_F(DalIni, ReadIntegerConversions) {
    Archivo("[n]\r\nh1=0X1f\r\nh2=$1F\r\nneg=-5\r\nmal=12abc\r\nvacio=\r\nx=0x10\r\n"
            "grande=99999999999\r\nlleno=$FFFFFFFF\r\n");
    TDalIniFile ini(Ruta());
    const std::pair<const char*, int> casos[] = {
        {"h1", 31}, {"h2", 31}, {"neg", -5}, {"mal", 77}, {"vacio", 77},
        {"x", 16},  {"falta", 77}, {"grande", 77}, {"lleno", -1},
    };
    for (const auto& [clave, esperado] : casos)
        EXPECT_EQ(ini.ReadInteger("n", clave, 77), esperado) << clave;
    EXPECT_TRUE(ini.ReadBool("n", "h1", false));
    EXPECT_FALSE(ini.ReadBool("n", "mal", false));
    EXPECT_TRUE(ini.ReadBool("n", "falta", true));
}

TEST_F(DalIni, WritingTheSameValueChangesNothing) {
    Archivo("[s]\r\na=1\r\n");
    {
        TDalIniFile ini(Ruta());
        ini.WriteString("s", "a", "1");
        ini.WriteInteger("S", "a", 1);
        EXPECT_FALSE(ini.Modified);
        ini.WriteString("s", "A", "1"); // the line compares exactly: "A=1" differs
        EXPECT_TRUE(ini.Modified);
        ini.Modified = false; // discard
    }
    EXPECT_EQ(Contenido(), "[s]\r\na=1\r\n");
}

TEST_F(DalIni, EmptyKeyErasesOrFlushes) {
    Archivo("[s]\r\na=1\r\n[t]\r\nb=2\r\n");
    TDalIniFile ini(Ruta());
    ini.WriteString("s", "", "");
    EXPECT_FALSE(ini.SectionExists("s"));
    EXPECT_TRUE(ini.Modified);
    ini.WriteString("", "", ""); // flush
    EXPECT_FALSE(ini.Modified);
    EXPECT_EQ(Contenido(), "[t]\r\nb=2\r\n\r\n");
}

TEST_F(DalIni, UpdateFileLayoutSkipsEmptySections) {
    TDalIniFile ini(Ruta()); // no file yet
    ini.WriteString("_Opciones", "k", "v");
    ini.WriteSection("ANIMALES", {"GATO", "PERRO"});
    ini.WriteSection("VACIA", {});
    ini.UpdateFile();
    EXPECT_EQ(Contenido(), "[_Opciones]\r\nk=v\r\n\r\n[ANIMALES]\r\nGATO\r\nPERRO\r\n\r\n");
    EXPECT_FALSE(ini.Modified);
}

TEST_F(DalIni, WriteSectionReplacesOnlyWhatDiffers) {
    Archivo("[c]\r\nUNO\r\nDOS\r\n");
    TDalIniFile ini(Ruta());
    ini.WriteSection("C", {"UNO", "DOS"});
    EXPECT_FALSE(ini.Modified);
    ini.WriteSection("C", {"UNO", "TRES"});
    EXPECT_TRUE(ini.Modified);
    ini.WriteSection("c", {"X"});
    TLineas l;
    ini.ReadSectionValues("c", l);
    EXPECT_EQ(l, TLineas{"X"});
    TLineas secciones;
    ini.ReadSections(secciones);
    EXPECT_EQ(secciones, TLineas{"c"}); // the section keeps its stored name
}

TEST_F(DalIni, DestructorWritesPendingChanges) {
    {
        TDalIniFile ini(Ruta());
        ini.WriteBool("s", "b", true);
        ini.WriteInteger("s", "n", -3);
    }
    EXPECT_EQ(Contenido(), "[s]\r\nb=1\r\nn=-3\r\n\r\n");
}

TEST_F(DalIni, ManySectionsAndSearchesFromAnywhere) {
    TDalIniFile ini(Ruta());
    for (int i = 0; i < 3000; ++i) ini.WriteInteger("sec" + std::to_string(i), "v", i);
    for (int i = 2999; i >= 0; i -= 7) EXPECT_EQ(ini.ReadInteger("SEC" + std::to_string(i), "v", -1), i);
    EXPECT_EQ(ini.ReadInteger("sec2999", "v", -1), 2999);
    EXPECT_EQ(ini.SeccionActual, 2999);
    ini.EraseSection("sec2999");
    EXPECT_EQ(ini.SeccionActual, 0); // it pointed past the end
    ini.UpdateFile();
    TDalIniFile otro(Ruta());
    EXPECT_EQ(otro.Sections().Count(), 2999);
    EXPECT_EQ(otro.ReadInteger("sec1500", "v", -1), 1500);
}

TEST_F(DalIni, BinaryContentLoadsAndSavesWithoutLoss) {
    std::string basura = "[b]\r\n";
    for (int i = 0; i < 2000; ++i) basura += static_cast<char>((i * 37 + 11) % 256);
    Archivo(basura);
    TDalIniFile ini(Ruta());
    TLineas lineas;
    ini.ReadSectionValues("b", lineas);
    ini.WriteString("b", "k", "v");
    ini.UpdateFile();
    TDalIniFile otra(Ruta());
    TLineas releidas;
    otra.ReadSectionValues("b", releidas);
    lineas.push_back("k=v");
    EXPECT_EQ(releidas, lineas);
}

TEST_F(DalIni, FailedWriteKeepsTheOldFileAndTheChanges) {
    const std::string original = "[s]\r\na=1\r\n";
    Archivo(original);
    TDalIniFile ini(Ruta());
    ini.WriteString("s", "grande", std::string(200, 'x'));
    for (int i = 0; i < 50; ++i) ini.WriteString("s", "k" + std::to_string(i), std::string(200, 'y'));

    // A file-size limit makes the write fail part way, as a full disk would.
    {
        LimiteDeArchivo limite;
        limite.Poner(1024);
        EXPECT_THROW(ini.UpdateFile(), data::EInOutError);
    }

    EXPECT_EQ(Contenido(), original);
    EXPECT_TRUE(ini.Modified);
    ini.UpdateFile(); // room again: now it goes through
    EXPECT_FALSE(ini.Modified);
    TDalIniFile releido(Ruta());
    EXPECT_EQ(releido.ReadString("s", "k49", "").size(), 200u);
    // No temporary file is left behind.
    int archivos = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Carpeta())) ++archivos;
    EXPECT_EQ(archivos, 1);
}

TEST_F(DalIni, UnwritablePathReportsTheError) {
    TDalIniFile ini(dir.Ruta("no/existe.ini"));
    ini.WriteString("s", "a", "1");
    EXPECT_THROW(ini.UpdateFile(), data::EInOutError);
    EXPECT_TRUE(ini.Modified);
    ini.Modified = false;
}

// A topic set typed in a Linux editor: UTF-8 with LF ends reads as the
// Windows-1252 the program works in; what that cannot hold is reported.
TEST_F(DalIni, Utf8FilesAreReadAsWindows1252AndLossIsReported) {
    std::vector<std::string> avisos;
    data::FijarPresentadorMensajes([&](const std::string& texto, unsigned) {
        avisos.push_back(texto);
        return data::kBotonOk;
    });
    Archivo("[FRUTAS]\nLIMÓN\nPIÑA\n");
    {
        TDalIniFile ini(Ruta());
        TLineas lineas;
        ini.ReadSectionValues("FRUTAS", lineas);
        EXPECT_EQ(lineas, (TLineas{"LIM\xD3N", "PI\xD1" "A"}));
    }
    EXPECT_TRUE(avisos.empty());
    Archivo("[LETRAS]\nALFA\n\xCE\xA9MEGA\n");
    {
        TDalIniFile ini(Ruta());
        EXPECT_EQ(ini.ReadString("LETRAS", "?MEGA", "x"), "x"); // a line, not a key
        TLineas lineas;
        ini.ReadSectionValues("LETRAS", lineas);
        EXPECT_EQ(lineas, (TLineas{"ALFA", "?MEGA"}));
    }
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("\xCE\xA9"), std::string::npos) << avisos[0];
    EXPECT_NE(avisos[0].find("prueba.ini"), std::string::npos) << avisos[0];
    data::FijarPresentadorMensajes({});
}

// A file larger than any topic set or settings file is refused whole, with a
// message saying so, and is left as it was.
TEST_F(DalIni, AFileAboveTheCeilingIsRefused) {
    const std::string justo = "[A]\r\n" + std::string(data::kMaxArchivoOpciones - 5, 'x');
    Archivo(justo);
    EXPECT_EQ(TDalIniFile(Ruta()).Sections().Count(), 1);
    Archivo(justo + "y");
    try {
        TDalIniFile ini(Ruta());
        FAIL() << "read";
    } catch (const data::EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find("prueba.ini\" es demasiado grande"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("8 MB"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Contenido().size(), data::kMaxArchivoOpciones + 1);
}

// The 255-character limit is for lines, not for where the file lives.
TEST_F(DalIni, LongPathsAreNeverCut) {
    std::string carpeta = dir.Carpeta();
    while (carpeta.size() < 300) {
        carpeta += std::string(60, 'c') + "/";
        std::filesystem::create_directory(carpeta);
    }
    const std::string ruta = carpeta + "temario.tsl";
    CarpetaTemporal::EscribirEn(ruta, "[A]\r\nuno\r\n");
    {
        TDalIniFile ini(ruta);
        EXPECT_EQ(ini.FileName(), ruta);
        EXPECT_TRUE(ini.SectionExists("A"));
        ini.WriteString("A", "dos", "2");
    }
    TDalIniFile releido(ruta);
    EXPECT_EQ(releido.ReadString("A", "dos", ""), "2");
    // Nothing was written at the cut path.
    EXPECT_FALSE(std::filesystem::exists(ruta.substr(0, 255)));
}

TEST_F(DalIni, SectionListSearchStartsAtTheLastHit) {
    data::TSectionList l;
    EXPECT_EQ(l.IndexOf("x"), -1);
    for (const char* n : {"a", "b", "c", "B"}) l.Agregar(n);
    EXPECT_EQ(l.IndexOf("c"), 2);
    EXPECT_EQ(l.Pista, 2);
    EXPECT_EQ(l.IndexOf("b"), 3); // from the hint on, "B" comes before "b"
    EXPECT_EQ(l.IndexOf("A"), 0);
    EXPECT_EQ(l.IndexOf("b"), 1);
}

} // namespace
