// SPDX-License-Identifier: GPL-3.0-or-later
// One worksheet page with its answer key, laid out and written as a PDF in
// memory: a 20 x 20 board with 40 listed words, the hidden word marked on the
// key; upright letters, and letters at random angles.
#include "core/sopa.h"
#include "data/azar.h"
#include "impresion/documento.h"
#include "impresion/hoja.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

std::unique_ptr<core::TSopa> Sopa() {
    data::RandSeed(17);
    auto sopa = std::make_unique<core::TSopa>(20);
    sopa->Opciones.MaxPal = 40;
    sopa->Opciones.MinPal = 40;
    const char* silabas[] = {"CA", "LO", "MI", "TE", "RU", "SA", "PE", "NO"};
    for (int i = 0; i < 60; ++i)
        sopa->Agregar(std::string(silabas[i % 8]) + silabas[(i / 8) % 8] +
                      silabas[(i * 3 + 1) % 8]);
    sopa->Modo = core::kDoblado;
    sopa->Generar();
    return sopa;
}

void BM_HojaConClave(benchmark::State& state) {
    const auto sopa = Sopa();
    impresion::THoja hoja;
    hoja.Sopa = sopa.get();
    hoja.Categoria = "PALABRAS";
    if (state.range(0)) hoja.Giros = impresion::GirosAlAzar(sopa->Ancho * sopa->Alto);
    const std::vector<impresion::THoja> hojas = {hoja};
    const QPageLayout a4 = impresion::FormatoPapel(impresion::TPapel::kA4);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const QByteArray pdf = impresion::PdfEnMemoria(
            a4, impresion::kResolucionPdf, QStringLiteral("PALABRAS"),
            [&](QPainter& p, const QRect& pagina, const std::function<bool()>& nueva) {
                return impresion::DibujarCuaderno(p, pagina, hojas, true, nueva);
            });
        bytes = static_cast<std::size_t>(pdf.size());
        benchmark::DoNotOptimize(pdf.constData());
    }
    state.counters["listadas"] = sopa->Colocadas;
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_HojaConClave)->ArgName("girada")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
