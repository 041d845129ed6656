// SPDX-License-Identifier: GPL-3.0-or-later
// Saves that survive a kill and a full disk. A helper process saves
// "sopa.ini", a topic set and a high-score table over and over and is killed
// at random moments; every file must then be one whole version, old or new.
// A file-size limit stands in for a full disk: the save fails with a clear
// error and the old file stays whole.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <thread>

#include "carpeta_temporal.h"
#include "data/archivo.h"
#include "versiones.h"

extern char** environ;

namespace {

using namespace guardado;

std::string Leer(const std::string& ruta) {
    std::ifstream in(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Versiones {
    long long ini, temario, records;
};

class Guardado : public ::testing::Test {
protected:
    void SetUp() override {
        GuardarIni(carpeta.Carpeta(), 0);
        GuardarTemario(carpeta.Carpeta(), 0);
        GuardarRecords(carpeta.Carpeta(), 0);
    }
    Versiones Actuales() const {
        return {VersionIni(Leer(carpeta.Ruta(kIni))), VersionTemario(Leer(carpeta.Ruta(kTemario))),
                VersionRecords(Leer(carpeta.Ruta(kRecords)))};
    }
    CarpetaTemporal carpeta;
};

TEST_F(Guardado, AKillAtAnyMomentLeavesEveryFileWholeOldOrNew) {
    std::mt19937 azar(21);
    Versiones antes = Actuales();
    ASSERT_EQ(antes.ini, 0);
    int cortesAMedias = 0; // kills that left the three files at different versions
    // On a busy machine the helper may not get to save before the kill: each
    // kill that changed nothing lets the next one wait a little longer.
    int demora = 0;
    for (int vuelta = 0; (vuelta < 300 || antes.records < 30) && vuelta < 3000; ++vuelta) {
        std::string programa = GUARDAR_BUCLE, destino = carpeta.Carpeta(),
                    desde = std::to_string(antes.records + 1);
        char* argv[] = {programa.data(), destino.data(), desde.data(), nullptr};
        pid_t hijo;
        ASSERT_EQ(posix_spawn(&hijo, programa.c_str(), nullptr, nullptr, argv, environ), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + demora + azar() % 30000));
        ASSERT_EQ(kill(hijo, SIGKILL), 0);
        int estado = 0;
        ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
        ASSERT_TRUE(WIFSIGNALED(estado)) << "the helper ended by itself";

        const Versiones ahora = Actuales();
        SCOPED_TRACE("kill " + std::to_string(vuelta));
        ASSERT_GE(ahora.ini, antes.ini) << "sopa.ini is no whole version, or an older one";
        ASSERT_GE(ahora.temario, antes.temario) << "the topic set is no whole version, or an older one";
        ASSERT_GE(ahora.records, antes.records) << "the high-score table is no whole version, or an older one";
        if (ahora.ini != ahora.temario || ahora.temario != ahora.records) ++cortesAMedias;
        const bool cambio = ahora.ini != antes.ini || ahora.temario != antes.temario || ahora.records != antes.records;
        demora = cambio ? 0 : demora + 10000;
        antes = ahora;
    }
    // The kills fell while saving, not only before the first save or between
    // rounds.
    EXPECT_GE(antes.records, 30);
    EXPECT_GT(cortesAMedias, 10);
}

// Runs the save in a child process whose files may not grow past limite
// bytes, as on a full disk. Returns the error's text, or "" when it saved.
std::string GuardarConLimite(rlim_t limite, const std::function<void()>& guardar) {
    int tubo[2];
    if (pipe(tubo) != 0) return "no pipe";
    const pid_t hijo = fork();
    if (hijo == 0) {
        close(tubo[0]);
        signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the process
        const rlimit r{limite, limite};
        if (setrlimit(RLIMIT_FSIZE, &r) != 0) _exit(3);
        std::string texto;
        try {
            guardar();
        } catch (const data::EInOutError& e) {
            texto = e.what();
        }
        if (write(tubo[1], texto.data(), texto.size()) < 0) _exit(4);
        _exit(0);
    }
    close(tubo[1]);
    std::string texto;
    char b[512];
    for (ssize_t n; (n = read(tubo[0], b, sizeof b)) > 0;) texto.append(b, std::size_t(n));
    close(tubo[0]);
    int estado = 0;
    waitpid(hijo, &estado, 0);
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) return "the child failed";
    return texto;
}

TEST_F(Guardado, AFullDiskKeepsTheOldFileAndSaysSo) {
    for (std::uint32_t v = 1; v <= 20; ++v) GuardarRecords(carpeta.Carpeta(), v);
    const std::string iniAntes = Leer(carpeta.Ruta(kIni));
    const std::string temarioAntes = Leer(carpeta.Ruta(kTemario));
    const std::string recordsAntes = Leer(carpeta.Ruta(kRecords));
    const struct {
        const char* archivo;
        rlim_t limite; // below the new content's size
        std::function<void()> guardar;
    } casos[] = {
        {kIni, 40, [&] { GuardarIni(carpeta.Carpeta(), 1); }},
        {kTemario, 4096, [&] { GuardarTemario(carpeta.Carpeta(), 1); }},
        {kRecords, 100, [&] { GuardarRecords(carpeta.Carpeta(), 21); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.archivo);
        const std::string error = GuardarConLimite(c.limite, c.guardar);
        // The message names the file and the system's reason.
        EXPECT_NE(error.find("No se puede escribir"), std::string::npos) << error;
        EXPECT_NE(error.find(carpeta.Ruta(c.archivo)), std::string::npos) << error;
        EXPECT_NE(error.find(std::strerror(EFBIG)), std::string::npos) << error;
    }
    EXPECT_EQ(Leer(carpeta.Ruta(kIni)), iniAntes);
    EXPECT_EQ(Leer(carpeta.Ruta(kTemario)), temarioAntes);
    EXPECT_EQ(Leer(carpeta.Ruta(kRecords)), recordsAntes);
    EXPECT_EQ(VersionRecords(recordsAntes), 20);

    // With room again, the same saves go through.
    EXPECT_EQ(GuardarConLimite(RLIM_INFINITY, [&] { GuardarRecords(carpeta.Carpeta(), 21); }), "");
    EXPECT_EQ(VersionRecords(Leer(carpeta.Ruta(kRecords))), 21);
}

} // namespace
