#pragma once
#include "exchangers/getkcorr.h"
#include "platform/dao/database.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// A catalogue model rated at the fixed nominal conditions of its kind, with
// the correction factors as its row now holds them: the calibration rates
// with the factors set to 1 and stores catalogue value / computed value, and
// a model so calibrated rated again here gives its catalogue values. The
// refrigerant mixture table and the coil recordsets of the main menu must be
// open.
namespace engine {

// One rated quantity and the factor that corrects it, kW.
struct GrandezzaNominale {
    const char* fattore;  // factor field, "kCorrPf"
    const char* catalogo; // catalogue field, "PfNom"
    double calcolata;     // 0 when its rating gave no result
    bool singola;         // the factor is computed and stored in single precision
    // What the selection shows: `calcolata` with the factors the ratings
    // apply; for a factor applied after the rating (the second water coil,
    // the hot-water coil), `calcolata` times the factor as stored.
    double mostrata;
    // A sensible capacity: the catalogue field of the total it is listed
    // beside ("PfNom") and that total as rated. Its factor corrects the
    // latent-to-sensible ratio (exchangers::sensibileElencata), so the
    // calibration matches that ratio.
    const char* catalogoTotale = nullptr;
    double calcolataTotale = 0;
    // A sensible capacity: the air its coils take in and their coolant,
    // where the least sensible capacity that can be listed starts.
    exchangers::IngressoFreddo ingresso{};
};

// What the calibration divides for `g` on the model row `riga`: the
// catalogue's figure and the rated one, of the quantity itself or, for a
// sensible capacity, of its latent-to-sensible ratio. The catalogue's figure
// is 0 or less when it gives nothing to match.
std::pair<double, double> daAllineare(const GrandezzaNominale& g, const platform::dao::Recordset& riga);

// For a sensible capacity, the least that its listing can show beside the
// catalogue's total, whatever the factor (exchangers::sensibileElencata):
// a catalogue figure below it is one that no coil gives. 0 for the other
// quantities.
double sensibileRaggiungibile(const GrandezzaNominale& g, const platform::dao::Recordset& riga);

struct ValutazioneNominale {
    // False when the model's series is missing from Serie or no rating
    // exists for its series code: nothing was rated.
    bool valutata = false;
    // The quantities that the rating of the model's kind produces.
    std::vector<GrandezzaNominale> grandezze;
};

// Seeks the series of the model row on `tabSerie`; its name, or nullopt
// when the series is missing.
std::optional<std::string> serieDelModello(const platform::dao::Recordset& riga, platform::dao::Recordset& tabSerie);

// Sets TevMin..TcMax to the limits of a season ("Est" cooling, "Inv"
// heating): the model row's, or the series row's when the model's TcMax of
// that season is 0 or `dellaSerie` asks for them.
void impostaLimiti(const platform::dao::Recordset& riga, const platform::dao::Recordset& tabSerie,
                   const std::string& stagione, bool dellaSerie = false);

// A row of Refrigeratori (current record of `riga`): the series is sought
// on `tabSerie` (Serie on "PrimaryKey") and the limits of the model or of
// its series set before each rating.
ValutazioneNominale valutaRefrigeratore(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                                        platform::dao::Recordset& tabSerie);

// A row of Condizionatori, as above: the main balance (capacity, sensible
// capacity, absorbed power), the hot-water coil and the second water coil.
ValutazioneNominale valutaCondizionatore(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                                         platform::dao::Recordset& tabSerie);

// While one lives (a calibration run, which writes no coil row), a second
// water coil rated at the nominal conditions is rated once per coil, count
// and air flow: the option copies of a model share their base's.
class SecondeBatterieTenute {
public:
    SecondeBatterieTenute();
    ~SecondeBatterieTenute();
    SecondeBatterieTenute(const SecondeBatterieTenute&) = delete;
    SecondeBatterieTenute& operator=(const SecondeBatterieTenute&) = delete;
};

} // namespace engine
