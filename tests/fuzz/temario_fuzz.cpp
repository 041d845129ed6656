// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a topic set (the settings-file reader and the topic-set model
// above it): reading ends in sections and options, never in a crash, a hang or
// a huge allocation.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "archivo_fuzz.h"
#include "data/cifrado.h"
#include "data/dalini.h"
#include "data/temario.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    data::IniciarClavePrograma(); // the option keys held scrambled
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    data::TDalIniFile ini(ArchivoDePrueba(datos, n, ".tsl"));
    const data::TLineas categorias = data::Categorias(ini);
    data::TemarioVacio(ini);
    const data::TOpciones opciones = data::LeerOpciones(ini);
    if (opciones.TamanoSopa < 6 || opciones.TamanoSopa > 20 || (opciones.Modos & 7) == 0) std::abort();
    data::ContarElementos(ini, categorias);
    for (const std::string& c : categorias) {
        data::TLineas claves, lineas;
        ini.ReadSection(c, claves);
        ini.ReadSectionValues(c, lineas);
        if (claves.size() != lineas.size()) std::abort();
        for (const std::string& l : lineas)
            if (l.empty() || l.size() > data::kMaxLinea) std::abort();
    }
    ini.Modified = false; // only read: nothing is written back
    return 0;
}
