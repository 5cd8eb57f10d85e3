#pragma once
#include <array>
#include <string>

// The rows of the last selection run, shared by every selection form: row i
// of vRisultati and element i of vCodRisultati belong to row i of the result
// grid of the form whose run wrote them last. The runs store some values in
// the user's display units (see each run).
namespace engine {

struct RisultatoSelezione {
    std::string Serie;
    std::string Modello;
    double Pf = 0;          // cooling capacity
    double PfDC = 0;        // second coil of a Dual Coils unit
    double PfDF = 0;        // additional coil of a Dual Fluid unit
    double Pfc = 0;         // free cooling
    double Ps = 0;          // sensible cooling capacity
    double PsDC = 0;
    double PsDF = 0;
    double PsFC = 0;
    double Pa = 0;          // compressors' absorbed power, cooling
    double PaTot = 0;       // compressors, fans and pump, cooling
    double CorrAssorbita = 0;
    double Pt = 0;          // heating capacity
    double Pat = 0;         // compressors' absorbed power, heating
    double PaTotale = 0;    // total absorbed power as the grid shows it
    double PaTotaleKW = 0;  // the same in kW, unrounded: what a pick of an accessory starts from
    double PatTot = 0;
    double battAcqua = 0;   // added hot-water coil
    double Ptr = 0;         // total heat recovery
    double Ptd = 0;         // partial heat recovery
    double qwDC = 0;
    double qwDF = 0;
    double dpwDC = 0;
    double dpwDF = 0;
    double qwEvap = 0;
    double dpwEvap = 0;
    double qwEvapPDC = 0;
    double TwInPDC = 0;
    double dpwEvapPDC = 0;
    double qwCond = 0;
    double qwFC = 0;
    double dpwCond = 0;
    double dpwFC = 0;
    double qwCondPDC = 0;
    double dpwCondPDC = 0;
    double TwInCNDPDC = 0;
    double qwRec = 0;
    double dpwRec = 0;
    double TwOutFC = 0;
    double TwOutBattAgg = 0;  // water out of a special variant's added coil, display unit
    double dpwBattFC = 0;
    double Te = 0;
    double Tc = 0;
    double TeInv = 0;
    double TcInv = 0;
    double TeRec = 0;
    double TcRec = 0;
    std::string codDescr;
    std::string SiglaCondRemoto;
    float PotUmidificatore = 0;
    float UmidifBase = 0;
    std::string CodUmidificatore;
    std::string Umidificazione;
    std::string Umidificatore;
    float UmidifScelto = 0;
    std::string Codbattelet;
    float Potbattelt = 0;
    float PotbatteltKW = 0;       // the same catalogue heater power in kW
    std::string CodBattGas;
    float PotBattHotGas = 0;
    float PotBattElScelta = 0;
    std::string CodImage;
    std::string Eurovent;        // "True" or "False" (getEurovent)
    std::string PathImage;       // picture folder
    std::string PathImageUnita;  // the model's report picture
    std::string FlussoAria;      // "V" or "H"
    float TbsOutBatt = 0;        // supply air, display unit, and %
    float UrOutBatt = 0;
    float TbsInBatt = 0;         // the room air the supply air was worked out from
    float UrInBatt = 0;
    // Dual Coils in series: the air leaving the main coil, which the second
    // coil cools on to the supply air (display unit, and %); 0 otherwise.
    float TbsOutPrincipale = 0;
    float UrOutPrincipale = 0;
    std::string Disegno;
    std::string DisegnoCond;
    std::string TipoCompr;       // "SCROLL" or "INVERTER"
};

inline constexpr int ultimaRigaRisultati = 100;  // vRisultati: rows 0 to 100
inline constexpr int ultimoCodRisultati = 200;   // vCodRisultati: 0 to 200

extern std::array<RisultatoSelezione, ultimaRigaRisultati + 1> vRisultati;
extern std::array<std::string, ultimoCodRisultati + 1> vCodRisultati;

// Empties every row and code: a run calls it before its first row, so that
// no field of an earlier run shows in the new rows.
void azzeraRisultati();

// Row `riga` emptied and bound to model code `cod`, ready for the run to
// fill. Beyond the last row: shows once per run (a run starts at row 0)
// that the list stops there and gives nullptr; the run then stops adding rows.
RisultatoSelezione* nuovaRigaRisultati(int riga, const std::string& cod);

} // namespace engine
