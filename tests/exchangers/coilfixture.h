#pragma once
#include "exchangers/coils.h"
#include "exchangers/datibatteria.h"
#include "frame/core/globals.h"
#include "properties/modfluidi.h"
#include "properties/modrefr.h"

#include <gtest/gtest.h>
#include <memory>

// Rates coils on the databases of the build's program folder: the shipped
// geometries, materials, fluids and refrigerant table.
class CoilTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        frame::percorsoApp = std::string(ORVISEL_APP_DIR) + "/";
        frame::linguaCorrente = 0;
        properties::apriCoeffFluidi();
        properties::apriPropMiscele();
    }
    static void TearDownTestSuite()
    {
        properties::chiudiPropMiscele();
        properties::chiudiCoeffFluidi();
    }
    void SetUp() override { frame::linguaCorrente = 0; }

public:
    // A coil of geometry "20" (3/8" tubes, 25 mm pitch), aluminium fins on copper tubes.
    static exchangers::DatiBatteria batteria(const char* tipo, int ranghi, int circuiti, int lunghezza, int altezza)
    {
        exchangers::DatiBatteria b;
        b.tipo = tipo;
        b.Geometria = "20";
        b.PassoAlette = 2.1;
        b.matAlette = "Al";
        b.matTubi = "Cu";
        b.NRanghi = static_cast<exchangers::Integer>(ranghi);
        b.NCircuiti = static_cast<exchangers::Integer>(circuiti);
        b.Lunghezza = static_cast<exchangers::Integer>(lunghezza);
        b.Altezza = static_cast<exchangers::Integer>(altezza);
        b.nCircolazione = 1;
        b.Taout = exchangers::nonDato;
        b.Twout = exchangers::nonDato;
        return b;
    }

    static exchangers::DatiBatteria evaporatore(double qAria, double tAin, double urIn, double te)
    {
        auto b = batteria(exchangers::tipoBED, 4, 6, 800, 325);
        b.Refrigerante = "R410A";
        b.qAria = qAria;
        b.Tain = tAin;
        b.URin = urIn;
        b.Te = te;
        b.Tc = 50;
        b.TSurr = 4;
        b.TSub = 3;
        return b;
    }

    static exchangers::DatiBatteria condensatore(double qAria, double tAin, double tc)
    {
        auto b = batteria(exchangers::tipoBCC, 3, 8, 1200, 700);
        b.Refrigerante = "R410A";
        b.qAria = qAria;
        b.Tain = tAin;
        b.URin = 40;
        b.Tc = tc;
        b.Te = 7;
        b.TSurr = 4;
        b.TSub = 3;
        return b;
    }
};

// The refrigerant-side procedures read the main record, as the coil loaders
// leave it: rate a refrigerant coil through Batteria itself.
inline exchangers::DatiBatteria& comePrincipale(const exchangers::DatiBatteria& b)
{
    exchangers::Batteria = b;
    properties::refrigeranteCorrente = b.Refrigerante;
    return exchangers::Batteria;
}

// A physical coil set up as the coil loaders of the engine set it up.
inline std::unique_ptr<exchangers::cls_Coils> coil(const char* tipo, const char* geometria, int ranghi, int circuiti, int lunghezza,
                                int altezza, float passo = 2.1F, float parete = 1)
{
    auto c = std::make_unique<exchangers::cls_Coils>();
    c->tipoBatteria = tipo;
    c->Geometria.Tipo = "BAF";
    c->Geometria.kCorrKi = 1;
    c->Geometria.kCorrKe = 1;
    c->Geometria.spTubi = parete;
    c->Geometria.PA = passo;
    c->Geometria.set_Geometria(geometria);
    c->NRanghi = static_cast<exchangers::Integer>(ranghi);
    c->NCircuiti = static_cast<exchangers::Integer>(circuiti);
    c->Lunghezza = lunghezza;
    c->Altezza = altezza;
    return c;
}

inline void aria(exchangers::cls_Coils& c, float qAria, float tain, float urin)
{
    c.qAria = qAria;
    c.Tain = tain;
    c.URin = urin;
    c.refTain = tain;
    c.refURin = urin;
}

