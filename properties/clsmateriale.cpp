#include "clsmateriale.h"
#include "platform/basic/regional.h"
#include "platform/basic/vberror.h"

namespace properties {

namespace {

float numero(const std::string& testo)
{
    return static_cast<float>(platform::Regional::current().parse(testo).value_or(0.0));
}

} // namespace

void clsMateriale::initMateriali()
{
    rs_ = dbCoils.openTable("Materiali");
    rs_.setIndex("PrimaryKey");
    // A missing row reads as "0" (no current record), so that price stays 0.
    rs_.seek("=", {"Al"});
    PrzAletteSTD = numero(utilita_.getField(rs_, "prAlette"));
    rs_.seek("=", {"Cu"});
    PrzTubiSTD = numero(utilita_.getField(rs_, "prTubi"));
    nMat = 0;
    PrzAlette = PrzAletteSTD;
    PrzTubi = PrzTubiSTD;
}

void clsMateriale::set_Materiale(const std::string& codice)
{
    rs_.seek("=", {codice});
    if (rs_.noMatch())
        return;
    codMateriale = codice;
    descrMateriale = utilita_.getField(rs_, "Materiale");
    pesoSpecifico = numero(utilita_.getField(rs_, "pesoSp"));
    fAttrito = numero(utilita_.getField(rs_, "fAttrito"));
    KMat = numero(utilita_.getField(rs_, "K"));
    Alette = numero(utilita_.getField(rs_, "Alette")) != 0;
    Tubi = numero(utilita_.getField(rs_, "Tubi")) != 0;
    PrzTubi = numero(utilita_.getField(rs_, "prTubi"));
    PrzAlette = numero(utilita_.getField(rs_, "prAlette"));
}

void clsMateriale::get_Materiali(const std::string& applicazione)
{
    nMat = 0;
    for (rs_.moveFirst(); rs_.hasCurrent(); rs_.moveNext()) {
        if (numero(utilita_.getField(rs_, applicazione)) == 0)
            continue;
        if (nMat >= static_cast<int>(lista_.size()))
            throw platform::VbError(platform::VbError::SubscriptOutOfRange, "Subscript out of range");
        lista_[nMat] = utilita_.getField(rs_, "Codice");
        ++nMat;
    }
}

std::string clsMateriale::Materiale(platform::vb::Integer n) const
{
    return n >= 0 && n < nMat ? lista_[n] : std::string();
}

} // namespace properties
