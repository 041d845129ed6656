// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a list entry, shared by the window's list and the printed page.
#include "core/texto_lista.h"

#include <gtest/gtest.h>

namespace {

// The first and last characters are kept, and each inner non-blank becomes '-'. Blanks stay, so
// word breaks remain visible, and texts of two characters or fewer come back unchanged.
TEST(TextoLista, Enmascarar) {
    const std::pair<const char*, const char*> casos[] = {
        {"CABALLO", "C-----O"},
        {"ARCO IRIS", "A--- ---S"},
        {"A", "A"},
        {"", ""},
        {"AB", "AB"},
        {"SOL", "S-L"},
        {"\xD1"
         "AND\xDA",
         "\xD1---\xDA"},
    };
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(core::Enmascarar(texto), esperado) << texto;
}

// A listed word is masked while the list is hidden, even after it is laid, and is shown in full
// only once it is marked found.
TEST(TextoLista, SoloOcultaLasNoEncontradasDeUnaListaOculta) {
    core::TEntrada entrada{"ARCO IRIS", nullptr};
    EXPECT_EQ(core::TextoLista(entrada, false), "ARCO IRIS");
    EXPECT_EQ(core::TextoLista(entrada, true), "A--- ---S");
    // An empty 9 by 9 board gives the eight letters of "ARCOIRIS" room to be laid.
    std::string tablero(81, core::kCeldaVacia);
    core::TRejilla rejilla{tablero, 9, 9};
    entrada.Palab = std::make_unique<core::TPalabLin>(rejilla, "ARCOIRIS");
    ASSERT_TRUE(entrada.Palab->Colocada);
    EXPECT_EQ(core::TextoLista(entrada, true), "A--- ---S");
    entrada.Palab->Encontrada = true;
    EXPECT_EQ(core::TextoLista(entrada, true), "ARCO IRIS");
}

} // namespace
