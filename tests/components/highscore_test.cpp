// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/highscore.h"

#include "data/dalini.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "../support/carpeta_temporal.h"

namespace {

using components::THighScore;
using components::THighScoreEntry;

// One entry as the file holds it, byte by byte.
std::string Entrada(std::int32_t score, const std::string& name, std::int32_t level,
                    char relleno = '\0') {
    std::string b;
    const auto le = [&b](std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) b += static_cast<char>(u >> (8 * i));
    };
    le(score);
    b += static_cast<char>(name.size());
    b += name;
    b += std::string(30 - name.size(), relleno);
    b += relleno; // padding
    le(level);
    return b;
}

class HighScore : public ::testing::Test {
protected:
    CarpetaTemporal dir;
    std::string Ruta() const { return dir.Ruta("tabla.rec"); }
    std::string Contenido() const { return dir.Leer("tabla.rec"); }

    // 15 entries, 24000 down to 10000, named "p0".."p14".
    void LlenarTabla() const {
        std::string f;
        for (int i = 0; i < 15; ++i) f += Entrada(24000 - 1000 * i, "p" + std::to_string(i), i % 3);
        dir.Escribir("tabla.rec", f);
    }
};

TEST_F(HighScore, ReadsEntriesBuiltByteByByte) {
    // Remains of a longer name past the length are not part of the name; a
    // trailing piece shorter than an entry is not an entry.
    dir.Escribir("tabla.rec", Entrada(123456, "Ana", 2, 'x') + Entrada(-7, "Jos\xe9", -1) +
                                  std::string(20, 'z'));
    THighScore t(Ruta(), 15);
    ASSERT_EQ(t.Count(), 2);
    EXPECT_EQ(t.Entry(0).Score, 123456);
    EXPECT_EQ(t.Entry(0).Name, "Ana");
    EXPECT_EQ(t.Entry(0).Level, 2);
    EXPECT_EQ(t.Entry(1).Score, -7);
    EXPECT_EQ(t.Entry(1).Name, "Jos\xe9");
    EXPECT_EQ(t.Entry(1).Level, -1);
    EXPECT_EQ(t.Entry(2).Score, 0);
}

TEST_F(HighScore, ANameLengthPastTheFieldIsCutToTheField) {
    std::string e = Entrada(5, "abc", 0, 'y');
    e[4] = static_cast<char>(200);
    dir.Escribir("tabla.rec", e);
    THighScore t(Ruta(), 15);
    EXPECT_EQ(t.Entry(0).Name, "abc" + std::string(27, 'y'));
}

TEST_F(HighScore, AddScoreWritesTheFortyByteLayout) {
    THighScore t(Ruta(), 15);
    t.AddScore("Mar\xed" "a", 0x01020304, 2);
    t.AddScore("Luis", -2, 0); // an empty table takes any score; this one is not empty
    const std::string bytes = Contenido();
    ASSERT_EQ(bytes.size(), 40u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x04\x03\x02\x01", 4));
    EXPECT_EQ(bytes[4], 5);
    EXPECT_EQ(bytes.substr(5, 5), "Mar\xed" "a");
    EXPECT_EQ(bytes.substr(10, 26), std::string(26, '\0')); // rest of the name and padding
    EXPECT_EQ(bytes.substr(36, 4), std::string("\x02\0\0\0", 4));

    THighScore vacia(dir.Ruta("otra.rec"), 15);
    vacia.AddScore("Neg", -2, 1);
    EXPECT_EQ(dir.Leer("otra.rec").substr(0, 4), "\xfe\xff\xff\xff");
}

TEST_F(HighScore, ScorePosition) {
    struct Caso {
        const char* que;
        int entradas; // 0: empty, 3: 300/200/100, 15: 24000..10000
        std::int32_t score;
        std::int32_t slot;
    };
    const Caso casos[] = {
        {"empty table takes zero", 0, 0, 0},
        {"empty table takes a negative score", 0, -5, 0},
        {"equal to the lowest of a full table", 15, 10000, THighScore::kFueraDeTabla},
        {"one above the lowest of a full table", 15, 10001, 14},
        {"equal to the best goes below it", 15, 24000, 1},
        {"above the best", 15, 24001, 0},
        {"beats nobody, room left: after the last", 3, 50, 3},
        {"ties the last, room left", 3, 100, 3},
        {"zero never enters a non-empty table", 3, 0, THighScore::kFueraDeTabla},
        {"nor does a negative score", 3, -1, THighScore::kFueraDeTabla},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        std::string f;
        if (c.entradas == 3) f = Entrada(300, "a", 0) + Entrada(200, "b", 0) + Entrada(100, "c", 0);
        dir.Escribir("tabla.rec", f);
        if (c.entradas == 15) LlenarTabla();
        THighScore t(Ruta(), 15);
        EXPECT_EQ(t.ScorePosition(c.score), c.slot);
    }
}

TEST_F(HighScore, AnEntryAboveTheLowestPushesTheLowestOut) {
    LlenarTabla();
    THighScore t(Ruta(), 15);
    t.AddScore("nuevo", 10000, 1); // a tie with the lowest does not enter
    EXPECT_EQ(t.Entry(14).Name, "p14");
    t.AddScore("nuevo", 10001, 1);
    EXPECT_EQ(t.Count(), 15);
    EXPECT_EQ(t.Entry(13).Name, "p13");
    EXPECT_EQ(t.Entry(14).Name, "nuevo");
    EXPECT_EQ(t.Entry(14).Score, 10001);
    EXPECT_EQ(Contenido().substr(14 * 40), Entrada(10001, "nuevo", 1));
    t.AddScore("otro", 24000, 0);
    EXPECT_EQ(t.Entry(0).Name, "p0");
    EXPECT_EQ(t.Entry(1).Name, "otro");
    EXPECT_EQ(t.Entry(14).Name, "p13");
}

TEST_F(HighScore, LongNamesKeepTheirFirstThirtyCharacters) {
    THighScore t(Ruta(), 15);
    const std::string nombre = "0123456789ABCDEFGHIJabcdefghijKLMNOPQRST";
    t.AddScore(nombre, 1, 0);
    EXPECT_EQ(t.Entry(0).Name, nombre.substr(0, 30));
    EXPECT_EQ(THighScore(Ruta(), 15).Entry(0).Name, nombre.substr(0, 30));
}

TEST_F(HighScore, ClearThenFifteenRisingScores) {
    LlenarTabla();
    THighScore t(Ruta(), 15);
    t.ClearScores();
    EXPECT_EQ(t.Count(), 0);
    EXPECT_FALSE(std::filesystem::exists(Ruta()));
    for (int i = 1; i <= 15; ++i) t.AddScore("j" + std::to_string(i), i * 10, 0);
    ASSERT_EQ(t.Count(), 15);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(t.Entry(i).Score, (15 - i) * 10);
    EXPECT_EQ(Contenido().size(), 15u * 40u);
    THighScore leida(Ruta(), 15);
    EXPECT_EQ(leida.Count(), 15);
    EXPECT_EQ(leida.Entry(0).Name, "j15");
}

TEST_F(HighScore, FileSizesAndCapacity) {
    // 100 bytes: two entries and a piece.
    dir.Escribir("tabla.rec", (Entrada(9, "a", 0) + Entrada(8, "b", 0) + Entrada(7, "c", 0)).substr(0, 100));
    EXPECT_EQ(THighScore(Ruta(), 15).Count(), 2);

    // More entries than slots: the first ones, and the rewrite keeps only those.
    std::string f;
    for (int i = 0; i < 20; ++i) f += Entrada(1000 - i, "e" + std::to_string(i), 0);
    dir.Escribir("tabla.rec", f);
    THighScore t(Ruta(), 15);
    EXPECT_EQ(t.Count(), 15);
    EXPECT_EQ(t.Entry(14).Name, "e14");
    t.AddScore("x", 5000, 0);
    EXPECT_EQ(Contenido().size(), 15u * 40u);
    EXPECT_EQ(Contenido().substr(0, 40), Entrada(5000, "x", 0));
}

TEST_F(HighScore, AFailedRewriteLeavesTheOldFileWholeAndSaysSo) {
    LlenarTabla();
    const std::string antes = Contenido();
    THighScore t(Ruta(), 15);
    // The temporary file cannot be created where a folder stands in its way.
    const std::string temporal = Ruta() + ".tmp" + std::to_string(::getpid());
    std::filesystem::create_directory(temporal);
    try {
        t.AddScore("nuevo", 50000, 0);
        FAIL() << "no error";
    } catch (const data::EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find("tabla.rec"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Contenido(), antes);
    EXPECT_EQ(t.Entry(0).Name, "nuevo"); // the table itself has it
}

// Read back from a hand-edited file: best first, and names without bytes
// that would draw as nothing or as boxes.
TEST_F(HighScore, ReadingSortsTheTableAndCleansItsNames) {
    dir.Escribir("tabla.rec", Entrada(10, "bajo", 0) + Entrada(300, std::string("a\0b\x01" "c\x81" "d\x8D\x8F\x90\x9D\x7F", 12), 1) +
                                  Entrada(20, "medio", 2) + Entrada(300, "empate", 0));
    THighScore t(Ruta(), 15);
    ASSERT_EQ(t.Count(), 4);
    EXPECT_EQ(t.Entry(0).Score, 300);
    EXPECT_EQ(t.Entry(0).Name, "a?b?c?d?????");
    EXPECT_EQ(t.Entry(1).Name, "empate"); // equal scores keep their order
    EXPECT_EQ(t.Entry(2).Name, "medio");
    EXPECT_EQ(t.Entry(3).Name, "bajo");
    // Accented letters are no such bytes.
    dir.Escribir("tabla.rec", Entrada(1, "Jos\xE9 Mu\xF1oz \x80", 0));
    EXPECT_EQ(THighScore(Ruta(), 15).Entry(0).Name, "Jos\xE9 Mu\xF1oz \x80");
}

// Only the bytes of the table's entries are read, however long the file.
TEST_F(HighScore, AHugeFileGivesItsFirstEntries) {
    std::string f;
    for (int i = 0; i < 15; ++i) f += Entrada(1000 - i, "e" + std::to_string(i), 0);
    f += std::string(8 << 20, '\x7F');
    dir.Escribir("tabla.rec", f);
    THighScore t(Ruta(), 15);
    EXPECT_EQ(t.Count(), 15);
    EXPECT_EQ(t.Entry(14).Name, "e14");
}

// A table seeded in memory is written only with its first record: a file
// that cannot be written costs nothing until then, and is reported then.
TEST_F(HighScore, ASeededTableIsWrittenOnlyWithARecord) {
    dir.Escribir("tabla.rec", "");
    // The temporary file of a save cannot be made where a folder stands.
    const std::string temporal = Ruta() + ".tmp" + std::to_string(::getpid());
    std::filesystem::create_directory(temporal);
    THighScore t(Ruta(), 15);
    ASSERT_EQ(t.Count(), 0);
    t.Sembrar({{100, "cien", 0}, {300, "trescientos", 1}, {200, "doscientos", 2}});
    EXPECT_EQ(t.Count(), 3);
    EXPECT_EQ(t.Entry(0).Name, "trescientos");
    EXPECT_EQ(Contenido(), "");
    EXPECT_THROW(t.AddScore("nuevo", 250, 0), data::EInOutError);
    EXPECT_EQ(Contenido(), "");
    std::filesystem::remove(temporal);
    t.AddScore("otro", 50, 0);
    EXPECT_EQ(Contenido(), Entrada(300, "trescientos", 1) + Entrada(250, "nuevo", 0) + Entrada(200, "doscientos", 2) +
                               Entrada(100, "cien", 0) + Entrada(50, "otro", 0));
    // A table with entries is never seeded over.
    t.Sembrar({{999, "no", 0}});
    EXPECT_EQ(t.Entry(0).Name, "trescientos");
}

TEST_F(HighScore, AFolderInPlaceOfTheFileIsAnError) {
    THighScore t(Ruta(), 15);
    t.AddScore("a", 10, 0);
    std::filesystem::remove(Ruta());
    std::filesystem::create_directories(Ruta() + "/dentro");
    EXPECT_THROW(THighScore(Ruta(), 15), data::EInOutError);
    EXPECT_THROW(t.ClearScores(), data::EInOutError);
    EXPECT_EQ(t.Count(), 1);
    std::filesystem::remove_all(Ruta());
    t.ClearScores(); // a missing file is no error
    EXPECT_EQ(t.Count(), 0);
}

} // namespace
