// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark entry for programs that draw with Qt: a QApplication, offscreen
// unless another platform was chosen. The offscreen desktop has two screens side by
// side, the first of device pixel ratio 1 and the second of ratio 2, so that
// a benchmark can measure a window on either.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr const char* kPantallas =
    R"({"screens": [)"
    R"({"name": "ratio1", "x": 0, "y": 0, "width": 3840, "height": 2160, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},)"
    R"({"name": "ratio2", "x": 3840, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]})";

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path pantallas =
        std::filesystem::temp_directory_path() / ("sopa-bench-pantallas-" + std::to_string(::getpid()) + ".json");
    std::ofstream(pantallas) << kPantallas;
    const std::string plataforma = "offscreen:configfile=" + pantallas.string();
    const char* elegida = std::getenv("QT_QPA_PLATFORM");
    if (!elegida || std::string(elegida) == "offscreen") setenv("QT_QPA_PLATFORM", plataforma.c_str(), 1);
    int codigo = 0;
    {
        QApplication app(argc, argv);
        ::benchmark::Initialize(&argc, argv);
        if (::benchmark::ReportUnrecognizedArguments(argc, argv))
            codigo = 1;
        else
            ::benchmark::RunSpecifiedBenchmarks();
        ::benchmark::Shutdown();
    }
    std::filesystem::remove(pantallas);
    return codigo;
}
