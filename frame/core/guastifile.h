#pragma once
#include "platform/dao/guasto.h"

#include <cstdint>
#include <exception>
#include <string>

// The program's own words for a data file that cannot be used: the cause
// (missing, wrong password, not a database, damaged, read-only, full disk,
// disk error) in the interface language, and the file on disk.
namespace frame {

// Messages of the causes; 6409 tells a failure of no known kind, followed
// by the data layer's reason.
constexpr std::int16_t msgFileMancante = 6401;
constexpr std::int16_t msgFilePasswordErrata = 6402;
constexpr std::int16_t msgFileNonDatabase = 6403;
constexpr std::int16_t msgFileDanneggiato = 6404;
constexpr std::int16_t msgFileSolaLettura = 6405;
constexpr std::int16_t msgCartellaSolaLettura = 6406;
constexpr std::int16_t msgDiscoPieno = 6407;
constexpr std::int16_t msgErroreDisco = 6408;
constexpr std::int16_t msgErroreFile = 6409;
// A selection run stopped by a data file that cannot be used (the cause follows).
constexpr std::int16_t msgSelezioneNonEseguita = 6410;
constexpr std::int16_t msgFileBloccato = 6413;
constexpr std::int16_t msgFileStrutturaDiversa = 6414;
constexpr std::int16_t msgCartellaAlPostoDelFile = 6415;
constexpr std::int16_t msgFileSenzaPermesso = 6419;
constexpr std::int16_t msgFileSostituito = 6423;
constexpr std::int16_t msgFileInCambiamento = 6435;
// "%1" in these stands for the longest path, and for the largest settings file in KB.
constexpr std::int16_t msgPercorsoTroppoLungo = 6420;
constexpr std::int16_t msgCartellaSenzaPermesso = 6421;
constexpr std::int16_t msgImpostazioniIlleggibili = 6422;
// The catalogue cannot be read, so a selection form lists no series or models (the cause follows).
constexpr std::int16_t msgCatalogoIlleggibile = 6416;
// The program cannot start, or a command stopped, on a data file (the cause follows).
constexpr std::int16_t msgAvvioNonRiuscito = 6417;
constexpr std::int16_t msgComandoNonEseguito = 6418;

// The cause of `e` and the file it concerns, one line, in the interface
// language: a data-layer failure names the file that failed, else
// `percorso` (the file as the program names it, e.g. the program folder's
// "Offerte.mdb") when it is given. The program's files are written with its
// own key: a file whose first page the key decrypts, or whose later pages it
// opens, and which does not hold is damaged; one of which it opens no page
// has another password. Any other failure, and one of no known kind, is
// described by its own text.
std::string descriviGuasto(const std::exception& e, const std::string& percorso = {});

// The file on disk that the data-layer failure `e` concerns: the one it
// names, else `percorso`'s; the settings file for a failure to read the
// settings; "" for any other failure.
std::string fileDelGuasto(const std::exception& e, const std::string& percorso = {});

// The cause of the data-layer failure `e`, as descriviGuasto tells it.
platform::dao::CausaGuasto causaDelGuasto(const std::exception& e, const std::string& percorso = {});

// The text of a failure that no command caught: message `numero` and the
// cause when it concerns a data file, else the failure's own text.
std::string testoFallimento(std::int16_t numero, const std::exception& e);

// Shows message `numero` followed by the description of `e`; while an
// AzioneUnica lives, a message already shown in it is not shown again.
void mostraGuasto(std::int16_t numero, const std::exception& e, const std::string& percorso = {});

// One action of the user (a form's load, say) that meets an unusable file in
// several of its steps: the file is told once.
class AzioneUnica {
public:
    AzioneUnica();
    ~AzioneUnica();
    AzioneUnica(const AzioneUnica&) = delete;
    AzioneUnica& operator=(const AzioneUnica&) = delete;
};

} // namespace frame
