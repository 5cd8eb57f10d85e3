// The electrical data of the shipped air conditioners: the maximum input a
// sheet states per compressor covers every input the program lists.
#include "catalogo.h"
#include "engine/bilanciamento.h"
#include "exchangers/getkcorr.h"

#include <gtest/gtest.h>

using namespace engine;

// Every model with compressors, over a grid of its evaporating and
// condensing limits: the listed input (the compressors' polynomial power
// times kCorrPa), per compressor, never exceeds PotMaxAssCompr, nor does the
// nominal input.
TEST(DatiElettrici, MaximumInputCoversEveryListedInputInsideTheLimits)
{
    CatalogoSpedito catalogo;
    auto rs = frame::dbRefrigeratori.openQuery("select * from Condizionatori where Compr1 <> ''");
    int modelli = 0;
    for (; !rs.eof(); rs.moveNext()) {
        const std::string cod = frame::leggiCampoTesto(rs, "Cod");
        const double n = frame::leggiCampoNumero(rs, "NCompr1") + frame::leggiCampoNumero(rs, "NCompr2");
        if (n <= 0)
            continue;
        const double massima = frame::leggiCampoNumero(rs, "PotMaxAssCompr");
        const double kPa = exchangers::getKCorr(rs, "kCorrPa");
        EXPECT_LE(frame::leggiCampoNumero(rs, "PaNom") / n, massima) << cod;
        catalogo.impostaLimiti(rs);
        Compressori compressori(frame::dbRefrigeratori, rs);
        for (int i = 0; i <= 5; ++i)
            for (int j = 0; j <= 5; ++j) {
                const double te = TevMin + (TevMax - TevMin) * i / 5, tc = TcMin + (TcMax - TcMin) * j / 5;
                double potenza = 0;
                compressori.resa(te, tc, potenza);
                EXPECT_LE(kPa * potenza / n, massima * 1.0001) << cod << " TE " << te << " TC " << tc;
            }
        ++modelli;
    }
    EXPECT_GT(modelli, 300);
}
