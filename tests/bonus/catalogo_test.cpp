// Every game of the catalogue: its window, at the launcher's two stakes.
#include "prueba_bonus.h"

#include "bonus/adivinar/fmadivinar.h"
#include "bonus/armar/fmarmar.h"
#include "bonus/catalogo.h"
#include "bonus/ordenar/fmordenar.h"
#include "bonus/pares/fmpares.h"
#include "bonus/recordar/fmrecordar.h"

#include <functional>
#include <stdexcept>

namespace {

using namespace bonus;

class Catalogo : public PruebaBonus {};

TEST_F(Catalogo, EveryGameOpensAtItsStakeForTheHiddenWordAndForARound) {
    // Enough for all five: long and short words in three categories.
    Temario("[ANIMALES]\r\nELEFANTE\r\nHIPOPOTAMO\r\nCOCODRILO\r\nGATO\r\nPERRO\r\nLORO\r\nPATO\r\nOSO\r\n"
            "[FRUTAS]\r\nMANZANAS\r\nFRAMBUESA\r\nBANANA\r\nPERA\r\nKIWI\r\nUVA\r\nMANGO\r\nLIMA\r\n"
            "[PAISES]\r\nARGENTINA\r\nALEMANIA\r\nCHILE\r\nPERU\r\nCUBA\r\nIRAN\r\nMALI\r\nFIJI\r\n");
    struct Caso {
        int juego;
        QSize cliente;
        std::int32_t premio, premioApertura;
        std::function<std::int32_t(TfmSubjuego&)> Premio;
    };
    const Caso casos[] = {
        {kAdivinar, {361, 296}, 20000, 10101, [](TfmSubjuego& v) { return dynamic_cast<TfmAdi&>(v).Juego().Premio(); }},
        {kOrdenar, {356, 342}, 100000, 50000, [](TfmSubjuego& v) { return dynamic_cast<TfmAnag&>(v).Juego().Premio(); }},
        {kRecordar, {418, 398}, 3000, 1500,
         [](TfmSubjuego& v) { return std::int32_t{dynamic_cast<TfmMem&>(v).Juego().Premio()}; }},
        {kPares, {489, 380}, 150000, 75000, [](TfmSubjuego& v) { return dynamic_cast<TfmPares&>(v).Juego().Premio(); }},
        {kArmar, {534, 335}, 1000, 500, [](TfmSubjuego& v) { return dynamic_cast<TfmArmar&>(v).Juego().Premio(); }},
    };
    for (const Caso& c : casos) {
        for (bool apertura : {false, true}) {
            auto ventana = CrearSubjuego(c.juego, contexto, apertura);
            ASSERT_TRUE(ventana);
            EXPECT_EQ(ventana->Buffer().size(), c.cliente) << c.juego;
            EXPECT_EQ(c.Premio(*ventana), apertura ? c.premioApertura : c.premio) << c.juego;
            EXPECT_FALSE(ventana->Terminado()) << c.juego;
        }
    }
    EXPECT_THROW(CrearSubjuego(5, contexto, false), std::invalid_argument);
}

} // namespace
