// SPDX-License-Identifier: GPL-3.0-or-later
// Saving replaces a file through a temporary one, and what the old file was
// (its permissions, a link to it, being read-only) survives the save.
#include "data/archivo.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "carpeta_temporal.h"

namespace {

namespace fs = std::filesystem;

mode_t Permisos(const std::string& ruta) {
    struct stat st {};
    ::stat(ruta.c_str(), &st);
    return st.st_mode & 07777;
}

int Archivos(const std::string& carpeta) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(carpeta)) ++n;
    return n;
}

TEST(EscribirArchivo, KeepsThePermissionBitsOfTheOldFile) {
    CarpetaTemporal dir;
    const std::string ruta = dir.Ruta("sopa.ini");
    for (mode_t modo : {0600, 0640, 0664, 0755}) {
        dir.Escribir("sopa.ini", "viejo");
        ::chmod(ruta.c_str(), modo);
        data::EscribirArchivo(ruta, "nuevo");
        EXPECT_EQ(dir.Leer("sopa.ini"), "nuevo");
        EXPECT_EQ(Permisos(ruta), modo) << std::oct << modo;
    }
}

TEST(EscribirArchivo, WritesThroughASymbolicLinkAndKeepsIt) {
    CarpetaTemporal dir;
    fs::create_directory(dir.Ruta("datos"));
    dir.Escribir("datos/Original.tsl", "viejo");
    fs::create_symlink("datos/Original.tsl", dir.Ruta("enlace.tsl"));
    fs::create_symlink(dir.Ruta("enlace.tsl"), dir.Ruta("otro.tsl")); // a link to the link

    data::EscribirArchivo(dir.Ruta("otro.tsl"), "nuevo");
    EXPECT_TRUE(fs::is_symlink(dir.Ruta("otro.tsl")));
    EXPECT_TRUE(fs::is_symlink(dir.Ruta("enlace.tsl")));
    EXPECT_EQ(dir.Leer("datos/Original.tsl"), "nuevo");
    // The temporary file was made beside the target, and is gone.
    EXPECT_EQ(Archivos(dir.Ruta("datos")), 1);
    EXPECT_EQ(Archivos(dir.Carpeta()), 3);
}

TEST(EscribirArchivo, AReadOnlyFileIsRefusedNotReplaced) {
    CarpetaTemporal dir;
    const std::string ruta = dir.Ruta("records.hsc");
    dir.Escribir("records.hsc", "viejo");
    ::chmod(ruta.c_str(), 0444);
    try {
        data::EscribirArchivo(ruta, "nuevo");
        FAIL() << "a read-only file was replaced";
    } catch (const data::EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find(std::strerror(EACCES)), std::string::npos) << e.what();
    }
    EXPECT_EQ(dir.Leer("records.hsc"), "viejo");
    EXPECT_EQ(Permisos(ruta), 0444u);
    EXPECT_EQ(Archivos(dir.Carpeta()), 1);
}

TEST(EscribirArchivo, ANewFileIsCreated) {
    CarpetaTemporal dir;
    data::EscribirArchivo(dir.Ruta("nuevo.tsl"), "[A]\r\nx\r\n");
    EXPECT_EQ(dir.Leer("nuevo.tsl"), "[A]\r\nx\r\n");
    EXPECT_EQ(Archivos(dir.Carpeta()), 1);
}

// A new file never takes the place of anything already at its path: a file,
// a folder, or a link whose target is missing.
TEST(EscribirArchivoNuevo, NeverReplacesWhatIsThere) {
    CarpetaTemporal dir;
    dir.Escribir("viejo.tsl", "viejo");
    fs::create_directory(dir.Ruta("carpeta.tsl"));
    fs::create_symlink(dir.Ruta("no-esta"), dir.Ruta("enlace.tsl"));
    for (const char* nombre : {"viejo.tsl", "carpeta.tsl", "enlace.tsl"}) {
        try {
            data::EscribirArchivoNuevo(dir.Ruta(nombre), "nuevo");
            FAIL() << nombre << " was replaced";
        } catch (const data::EInOutError& e) {
            EXPECT_NE(std::string(e.what()).find(std::strerror(EEXIST)), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(dir.Leer("viejo.tsl"), "viejo");
    EXPECT_TRUE(fs::is_directory(dir.Ruta("carpeta.tsl")));
    EXPECT_FALSE(fs::exists(dir.Ruta("no-esta")));
    EXPECT_EQ(Archivos(dir.Carpeta()), 3) << "no temporary file left behind";

    data::EscribirArchivoNuevo(dir.Ruta("nuevo.tsl"), std::string("a\0b\r\n", 5));
    EXPECT_EQ(dir.Leer("nuevo.tsl"), std::string("a\0b\r\n", 5));
    EXPECT_EQ(Archivos(dir.Carpeta()), 4);
}

} // namespace

namespace {

// The process number of a process that has ended.
pid_t ProcesoTerminado() {
    const pid_t hijo = ::fork();
    if (hijo == 0) ::_exit(0);
    ::waitpid(hijo, nullptr, 0);
    return hijo;
}

// A save killed half way leaves its temporary file behind; the next save of
// the same file removes it, and only such leftovers.
TEST(EscribirArchivo, TheNextSaveRemovesTheLeftoversOfKilledSaves) {
    CarpetaTemporal dir;
    const std::string muerto = std::to_string(ProcesoTerminado());
    const std::string vivo = std::to_string(::getppid());
    for (const std::string& nombre :
         {"Original.hsc.tmp" + muerto, "Original.hsc.tmp" + vivo, "Otro.hsc.tmp" + muerto, std::string("Original.hsc.tmpx1")})
        dir.Escribir(nombre, "a medias");
    data::EscribirArchivo(dir.Ruta("Original.hsc"), "tabla");
    EXPECT_EQ(dir.Leer("Original.hsc"), "tabla");
    EXPECT_FALSE(fs::exists(dir.Ruta("Original.hsc.tmp" + muerto)));
    // Another process's save under way, another file's leftover, and a name
    // that is not ours stay.
    EXPECT_TRUE(fs::exists(dir.Ruta("Original.hsc.tmp" + vivo)));
    EXPECT_TRUE(fs::exists(dir.Ruta("Otro.hsc.tmp" + muerto)));
    EXPECT_TRUE(fs::exists(dir.Ruta("Original.hsc.tmpx1")));
}

} // namespace
