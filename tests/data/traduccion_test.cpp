#include "data/traduccion.h"

#include <gtest/gtest.h>
#include <string>

#include "carpeta_temporal.h"

namespace {

TEST(Catalogo, WithoutACatalogTheSpanishTextShowsUnchanged) {
    CarpetaTemporal dir;
    data::IniciarCatalogo(dir.Carpeta());
    EXPECT_STREQ(_("Original"), "Original");
    EXPECT_STREQ(_("¿Abandona el juego actual?"), "¿Abandona el juego actual?");
}

} // namespace
