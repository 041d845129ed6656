#include "data/traduccion.h"

#include <gtest/gtest.h>
#include <string>

#include "carpeta_temporal.h"
#include "data/cifrado.h"
#include "data/textos.h"

namespace {

TEST(Catalogo, WithoutACatalogTheSpanishTextShowsUnchanged) {
    CarpetaTemporal dir;
    data::IniciarClavePrograma();
    data::FijarCarpetaPrograma(dir.Carpeta());
    data::IniciarCatalogo();
    EXPECT_STREQ(_("Original"), "Original");
    EXPECT_STREQ(_("¿Abandona el juego actual?"), "¿Abandona el juego actual?");
}

} // namespace
