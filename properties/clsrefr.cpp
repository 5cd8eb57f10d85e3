#include "clsrefr.h"

#include "frame/core/clsutilities.h"
#include "frame/core/globals.h"
#include "platform/basic/settings.h"
#include "platform/basic/vberror.h"
#include "platform/dao/guasto.h"

#include <cmath>

namespace properties {

using platform::vb::CSng;

cls_Refr::cls_Refr()
{
    // A file that cannot be read is told by name and cause.
    const std::string percorso = frame::percorsoApp + "Archivi\\Refrigeranti.mdb";
    platform::dao::suFile(percorso, [&] {
        db_ = platform::dao::Database::open(percorso, platform::password(platform::PasswordSetting::Second));
        carica();
    });
}

cls_Refr::cls_Refr(platform::dao::Database db) : db_(std::move(db)) { carica(); }

void cls_Refr::carica()
{
    auto rs = db_.openQuery("SELECT Refrigerante FROM Saturazione GROUP BY Refrigerante ORDER BY Refrigerante");
    if (rs.eof())
        return;
    Refrigeranti = std::make_shared<platform::Collection<cls_Refr_DatiRefrigerante>>();
    for (; !rs.eof(); rs.moveNext()) {
        auto r = std::make_shared<cls_Refr_DatiRefrigerante>();
        r->Refrigerante = frame::utilita.getField(rs, "Refrigerante");
        r->loadDati(db_);
        Refrigeranti->add(r, r->Refrigerante);
    }
}

cls_Refr_DatiRefrigerante& cls_Refr::refrigerante(const std::string& nome) const
{
    auto r = Refrigeranti ? Refrigeranti->item(nome) : nullptr;
    if (!r)
        throw platform::VbError(platform::VbError::ItemNotFound, "Refrigerante non presente nelle tabelle: " + nome);
    return *r;
}

namespace {

// The first temperature of a table: one above the lowest whole degree of the table.
Single primaTemperatura(const cls_Refr_DatiRefrigerante& r, Single TMin)
{
    return std::max(CSng(std::floor(r.minTemp()) + 1), TMin);
}

} // namespace

void cls_Refr::creaTabellaLiquido(const std::string& Refrigerante, Single TMin, Single TMax, Single stepT, Single PMin,
                                  Single PMax, Single stepP, platform::Collection<cls_Refr_PuntiLiquido>& v) const
{
    auto& R = refrigerante(Refrigerante);
    if (!(stepT > 0))
        return;
    const Single Pmax = std::min(PMax, R.maxP);
    const Single Tmax = std::min(TMax, R.maxTemp());
    Single T = primaTemperatura(R, TMin);
    do {
        corsaGriglia(std::max(CSng(R.PBubble(T)), PMin), Pmax, stepP, PMin, [&](Single P) {
            auto p = std::make_shared<cls_Refr_PuntiLiquido>();
            p->P = P;
            p->T = T;
            p->H = R.HLiq(P, T);
            p->d = R.DLiq(P, T);
            p->S = R.SLiq(P, T);
            p->Cp = R.CpLiq(P, T);
            p->Cv = R.CvLiq(P, T);
            p->l = R.lLiq(P, T);
            p->v = R.vLiq(P, T);
            v.add(p);
        });
        T = CSng(T + static_cast<double>(stepT));
    } while (!(T > Tmax));
}

void cls_Refr::creaTabellaGas(const std::string& Refrigerante, Single TMin, Single TMax, Single stepT, Single PMin,
                              Single PMax, Single stepP, platform::Collection<cls_Refr_PuntiVapore>& v) const
{
    auto& R = refrigerante(Refrigerante);
    if (!(stepT > 0))
        return;
    const Single Pmax = std::min(PMax, R.maxP);
    const Single Tmax = std::min(TMax, CSng(2.0 * R.maxTemp()));
    Single T = primaTemperatura(R, TMin);
    do {
        corsaGriglia(std::min(CSng(R.PDew(T)), PMin), Pmax, stepP, PMin, [&](Single P) {
            auto p = std::make_shared<cls_Refr_PuntiVapore>();
            p->P = P;
            p->T = T;
            p->H = R.HGas(P, T);
            p->d = R.DGas(P, T);
            p->S = R.SGas(P, T);
            p->Cp = R.CPGas(P, T);
            p->Cv = R.CvGas(P, T);
            p->l = R.lGas(P, T);
            p->v = R.vGas(P, T);
            v.add(p);
        });
        T = CSng(T + static_cast<double>(stepT));
    } while (!(T > Tmax));
}

void cls_Refr::creaTabellaSat(const std::string& Refrigerante, const std::string& Variabile, Single dMin, Single dMax,
                              Single step, platform::Collection<cls_Refr_PuntiSaturazione>& v) const
{
    auto& R = refrigerante(Refrigerante);
    const bool perTemperatura = Variabile == "Temp";
    if (!perTemperatura && Variabile != "Press")
        return;
    auto punto = [&](Single P, Single TDew) {
        auto p = std::make_shared<cls_Refr_PuntiSaturazione>();
        p->P = P;
        p->TDew = TDew;
        p->TBubble = CSng(R.TBubble(P));
        p->PBubble = CSng(R.PBubble(p->TBubble));
        p->Dl = CSng(R.DlSat(P));
        p->Dv = CSng(R.DvSat(P));
        p->Hl = CSng(R.HlSat(P));
        p->Hv = CSng(R.HvSat(P));
        p->Sl = CSng(R.SlSat(P));
        p->Sv = CSng(R.SvSat(P));
        p->Cpl = CSng(R.CPlSat(P));
        p->Cpv = CSng(R.CPvSat(P));
        p->Cvl = CSng(R.CvlSat(P));
        p->Cvv = CSng(R.CvvSat(P));
        p->ll = CSng(R.llSat(P));
        p->lv = CSng(R.lvSat(P));
        p->vl = CSng(R.vlSat(P));
        p->vv = CSng(R.vvSat(P));
        return p;
    };
    if (perTemperatura) {
        corsaGriglia(primaTemperatura(R, dMin), std::min(dMax, R.maxTemp()), step, dMin, [&](Single T) {
            const Single P = CSng(R.PDew(T));
            auto p = punto(P, T);
            p->TSupl = CSng(R.TmlSat(P));
            p->TSupv = CSng(R.TmvSat(P));
            v.add(p);
        });
    } else {
        corsaGriglia(std::max(R.minP, dMin), std::min(dMax, R.maxP), step, dMin, [&](Single P) {
            v.add(punto(P, CSng(R.TDew(P))));
        });
    }
}

} // namespace properties
