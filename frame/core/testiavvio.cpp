#include "frame/core/testiavvio.h"

#include <algorithm>
#include <iterator>

namespace frame {

namespace {

struct TestoIncorporato {
    std::int16_t numero;
    const char* italiano;
    const char* inglese;
};

// The same words as table Messaggi of the texts file.
const TestoIncorporato testi[] = {
    {6401,
     "Il file non esiste:",
     "The file is missing:"},
    {6402,
     "La password non apre il file (non è quello del programma, o è di un'altra versione):",
     "The password does not open the file (it is not the program's own, or it is of another release):"},
    {6403,
     "Il file non è un database (è vuoto o è un file di altro tipo); ripristinarlo dall'installazione o da una copia di sicurezza:",
     "The file is not a database (it is empty or a file of another kind); restore it from the installation or a backup copy:"},
    {6404,
     "Il file è danneggiato; ripristinarlo dall'installazione o da una copia di sicurezza:",
     "The file is damaged; restore it from the installation or a backup copy:"},
    {6405,
     "Il file è di sola lettura:",
     "The file is read-only:"},
    {6408,
     "Errore di lettura o scrittura del disco. File:",
     "The disk failed to read or write. File:"},
    {6409,
     "Non è stato possibile usare il file:",
     "The file could not be used:"},
    {6413,
     "Il file è in uso da un altro programma, che lo ha tenuto bloccato; riprovare quando ha finito. File:",
     "The file is in use by another program, which kept it locked; try again when it has finished. File:"},
    {6414,
     "Al file manca una tabella o un campo che il programma usa (è di un'altra versione o è stato modificato); ripristinarlo dall'installazione o da una copia di sicurezza:",
     "The file lacks a table or field that the program uses (it is of another release or was altered); restore it from the installation or a backup copy:"},
    {6415,
     "Al posto del file c'è una cartella; spostarla e ripristinare il file dall'installazione o da una copia di sicurezza:",
     "A folder stands in place of the file; move it away and restore the file from the installation or a backup copy:"},
    {6417,
     "Il programma non può partire: un file dati non si può usare.",
     "The program cannot start: a data file cannot be used."},
    {6418,
     "Il comando non è stato eseguito: un file dati non si può usare.",
     "The command was not carried out: a data file cannot be used."},
    {6419,
     "Non si ha il permesso di leggere o scrivere il file; chiederlo all'amministratore del computer. File:",
     "You have no permission to read or write the file; ask the computer's administrator for it. File:"},
    {6420,
     "Il percorso del file è troppo lungo: può avere al massimo %1 caratteri (una lettera accentata ne conta due); spostare la cartella del programma in un percorso più corto. File:",
     "The path of the file is too long: it may have at most %1 characters (an accented letter counts as two); move the program folder to a shorter path. File:"},
    {6421,
     "Non si ha il permesso di aprire una cartella del percorso del file; chiederlo all'amministratore del computer. File:",
     "You have no permission to open a folder on the path of the file; ask the computer's administrator for it. File:"},
    {6422,
     "Le impostazioni non si possono leggere: il file delle impostazioni deve essere un file di testo di al massimo %1 KB; sostituirlo o toglierlo. File:",
     "The settings cannot be read: the settings file must be a plain text file of at most %1 KB; replace it or remove it. File:"},
};

} // namespace

std::optional<std::string> testoIncorporato(std::int16_t numero, int lingua)
{
    const auto it = std::find_if(std::begin(testi), std::end(testi),
                                 [numero](const TestoIncorporato& t) { return t.numero == numero; });
    if (it == std::end(testi))
        return std::nullopt;
    // Another language falls back to language 0, as the table does.
    return std::string(lingua == 1 ? it->inglese : it->italiano);
}

std::vector<std::int16_t> numeriIncorporati()
{
    std::vector<std::int16_t> n;
    for (const TestoIncorporato& t : testi)
        n.push_back(t.numero);
    return n;
}

} // namespace frame
