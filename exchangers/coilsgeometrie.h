#pragma once
#include "platform/basic/vbnum.h"
#include "platform/dao/database.h"

#include <array>
#include <string>

// The geometry of one finned-coil type of "coils.mdb" (table ParametriBatterie)
// and what the physical coil model derives from it: diameters, sections,
// surfaces per fin pitch, arrangement and row factors, header sizes. Lengths
// in mm, areas in m². Every formula takes pi as 22/7, as the coil data were
// fitted with it.
namespace exchangers {

using platform::vb::Integer;
using platform::vb::Single;

class cls_Coils;

class cls_Coils_Geometrie {
public:
    static constexpr double pi = 22.0 / 7.0;

    platform::dao::Database dbCoils; // the owner's connection; closed with this object
    const cls_Coils* Parent = nullptr; // getRT reads its rows
    std::string Geometria;
    Single LD = 0;      // fin thickness
    Single PRanghi = 0; // row pitch, along the air flow
    Single PTubi = 0;   // tube pitch within a row
    Single KCorr = 1;   // capacity correction of the coil type, for callers
    Single kDeum = 1;   // dehumidification correction
    Single kCorrKe = 0; // air-side correction, set by callers
    Single kCorrKi = 0; // tube-side correction: every tube-side resistance divides by it
    Single PA = 2.5;    // fin pitch
    Single spTubi = 0;  // tube wall
    Single Di = 0;
    Single De = 0;      // outer diameter (major dimension of an oval tube)
    Single dMin = 0;    // minor outer dimension; De for a round tube
    Integer confTubi = 0; // 1 = staggered
    Single KdpAria = 0; // air pressure-drop correction of the geometry, for callers
    Single sezTubo = 0; // inner section of one round tube, m²
    std::string Tipo = "BAF"; // selects the correction column
    Integer nGeom = 0;
    Integer nPassi = 0;
    // Header quotes of the coil (table QuoteBatterie of "coils.mdb"): the
    // connections' thread, the headers' outer diameter mm, the connections'
    // water flow m³/h, the connections' centre distance mm, the circuits
    // the headers feed.
    std::string G;
    Single KK = 0, KD = 0, AD = 0, RN = 0;
    Single RT = 0;      // coil depth quote, mm
    std::string diamCollettore; // header: mm, or an inch designation
    Single KPrz = 1;    // price multiplier

    cls_Coils_Geometrie() = default;
    ~cls_Coils_Geometrie();
    cls_Coils_Geometrie(const cls_Coils_Geometrie&) = delete;
    cls_Coils_Geometrie& operator=(const cls_Coils_Geometrie&) = delete;

    // Admitted rows of the geometry: the entry under the cursor (0 past the
    // end) and the cursor moves on; setCurNR puts it back on the first.
    Integer getCurNR();
    void setCurNR() { cursoreRanghi_ = 1; }
    bool rangoAmmesso(Integer ranghi) const;

    void initDB();
    // Loads the geometry row ("" = the first row); false leaves everything as
    // it was. Set Tipo and spTubi first: the correction column and the inner
    // diameter depend on them. Also loads the admitted rows of the geometry.
    bool set_Geometria(const std::string& Geom);

    Single faa() const;
    Single faw() const; // air-side surface of one tube over one fin pitch, m²
    Single fi() const;  // inner tube surface over one fin pitch, m²
    Single psi() const; // face over free-flow area
    Single psi1() const { return psi(); }
    Single fk(Integer ranghi) const;

    std::string get_Geometria(Integer n) const;
    void loadGeometrie(const std::string& applicazione);
    // Fin pitch n of the list, 0 when n is outside it.
    Single get_PassoAlette(Integer n) const;
    void loadPassiAlette();

    Single getRT() const;
    Integer diamCollmm(std::string& Diam) const;
    std::string diamCollPollici(Integer& Diam) const;
    Single spCollettore() const;
    // The header quotes of this geometry and coil type `tipo` for a coil of
    // finned height `Valore` mm: the row of the smallest height class that
    // holds it. False (quotes 0, G "0") when the table has no such row.
    // `Ranghi` is not read.
    bool get_QuoteBatteria(const std::string& tipo, Single Valore, Integer Ranghi);

    double DHidr() const;
    double sezTubi() const;
    Single supTubo(Single l) const;

private:
    void loadRanghiAmmessi();
    double sezOvale() const;
    Single perimetroOvale() const;

    platform::dao::Recordset rsParametri_;
    platform::dao::Recordset rsQuote_; // opened by the first get_QuoteBatteria
    std::array<std::string, 21> geometrie_;
    std::array<Single, 21> passi_{};
    std::array<Integer, 21> ranghi_{}; // entries 1 to 20
    Integer nRanghi_ = 0;
    Integer cursoreRanghi_ = 1;
};

// The two series of the ellipse perimeter (factor of pi (a + b), resp. of 4 a).
Single serieKummer(double h);
Single serieCayley(double p);

} // namespace exchangers
