// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's benchmarks share: a program folder with the build's
// container and a topic set of 60 words (40 listed on a 20 x 20 board), input
// sent as the platform sends it, and the window's resident memory.
#pragma once

#include "data/rutas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace banco {

inline void Teclear(QWidget& w, Qt::Key tecla) {
    QKeyEvent abajo(QEvent::KeyPress, tecla, Qt::NoModifier);
    QApplication::sendEvent(&w, &abajo);
    QKeyEvent arriba(QEvent::KeyRelease, tecla, Qt::NoModifier);
    QApplication::sendEvent(&w, &arriba);
}

inline void Raton(QWidget& w, QEvent::Type tipo, QPoint donde) {
    const Qt::MouseButtons botones = tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent e(tipo, donde, w.mapToGlobal(donde), Qt::LeftButton, botones, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

// The program folder, for as long as it lives. The round lasts at least
// five minutes, longer than any benchmark plays it.
class Carpeta {
public:
    Carpeta() {
        ruta_ = std::filesystem::temp_directory_path() / ("sopa-bench-app-" + std::to_string(::getpid()));
        std::filesystem::remove_all(ruta_);
        std::filesystem::create_directories(ruta_);
        for (const char* archivo : {"sopa.res", "fondo.jpg"})
            std::filesystem::copy_file(std::string(SOPA_CARPETA_BUILD) + archivo, ruta_ / archivo);
        std::ofstream tsl(ruta_ / "Bench.tsl", std::ios::binary);
        tsl << "[_Opciones]\r\nTamanoSopa=20\r\nMinPal=41\r\nMaxPal=40\r\nOcultarPal=1\r\nUsaTmp=1\r\n"
               "TiempoMinimo=300\r\nTiempoLimite=600\r\nBonus=0\r\n[PALABRAS]\r\n";
        const char* silabas[] = {"CA", "LO", "MI", "TE", "RU", "SA", "PE", "NO"};
        for (int i = 0; i < 60; ++i)
            tsl << silabas[i % 8] << silabas[(i / 8) % 8] << silabas[(i * 3 + 1) % 8] << "\r\n";
        data::FijarCarpetaPrograma(ruta_.string() + "/");
    }
    ~Carpeta() { std::filesystem::remove_all(ruta_); }
    Carpeta(const Carpeta&) = delete;
    Carpeta& operator=(const Carpeta&) = delete;

private:
    std::filesystem::path ruta_;
};

// The process's resident memory in megabytes.
inline double MegasResidentes() {
    std::ifstream statm("/proc/self/statm");
    long paginas = 0, residentes = 0;
    statm >> paginas >> residentes;
    return static_cast<double>(residentes) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

} // namespace banco
