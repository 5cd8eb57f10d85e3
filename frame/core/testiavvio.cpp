#include "frame/core/testiavvio.h"

#include <algorithm>
#include <iterator>

namespace frame {

namespace {

struct TestoIncorporato {
    std::int16_t numero;
    int symbol; // buttons and icon
    const char* italiano;
    const char* inglese;
};

// The same words, buttons and icon as table Messaggi of the texts file.
const TestoIncorporato testi[] = {
    {16, 48,
     "Scrivere o scegliere il nome dell'offerta da stampare.",
     "Type or choose the name of the offer to print."},
    {18, 36,
     "Questa posizione esiste già nell'offerta. Sovrascriverla con l'unità selezionata?",
     "This position already exists in the offer. Overwrite it with the selected unit?"},
    {19, 48,
     "Scrivere il nome dell'offerta e quello della posizione.",
     "Type the name of the offer and the name of the position."},
    {204, 48,
     "Scrivere il nome dell'offerta e quello della posizione.",
     "Type the name of the offer and the name of the position."},
    {206, 48,
     "Manca il nome dell'offerta: scriverlo o sceglierlo nell'elenco delle offerte.",
     "The offer name is missing: type it or choose it in the list of offers."},
    {207, 48,
     "La posizione non si trova in questa offerta, oppure non è un'unità di questo tipo: non c'è nulla da stampare.",
     "The position is not in this offer, or it is not a unit of this kind: there is nothing to print."},
    {2401, 16,
     "La posizione non è stata salvata e l'offerta è rimasta com'era. Causa: ",
     "The position was not saved and the offer is unchanged. Reason: "},
    {2402, 16,
     "La stampa non è riuscita. Causa: ",
     "Printing failed. Reason: "},
    {2403, 16,
     "Il documento non è stato salvato. Causa: ",
     "The document was not saved. Reason: "},
    {2404, 16,
     "La cartella del file non esiste:",
     "The folder of the file does not exist:"},
    {2405, 16,
     "La stampante scelta non si può usare; controllarla o sceglierne un'altra.",
     "The chosen printer cannot be used; check it or choose another one."},
    {6201, 48,
     "L'archivio delle offerte è di sola lettura: la posizione non è stata salvata. File:",
     "The offer store is read-only: the position was not saved. File:"},
    {6202, 16,
     "L'archivio delle offerte è danneggiato: non vi è stato scritto nulla. Ripristinarlo da una copia di sicurezza. File:",
     "The offer store is damaged: nothing was written to it. Restore it from a backup copy. File:"},
    {6203, 48,
     "Quantità: scrivere un numero intero di unità, da 1 a 32767. Testo scritto:",
     "Quantity: type a whole number of units, from 1 to 32767. Text typed:"},
    {6401, 16,
     "Il file non esiste:",
     "The file is missing:"},
    {6402, 16,
     "La password non apre il file (non è quello del programma, o è di un'altra versione):",
     "The password does not open the file (it is not the program's own, or it is of another release):"},
    {6403, 16,
     "Il file non è un database (è vuoto o è un file di altro tipo); ripristinarlo dall'installazione o da una copia di sicurezza:",
     "The file is not a database (it is empty or a file of another kind); restore it from the installation or a backup copy:"},
    {6404, 16,
     "Il file è danneggiato; ripristinarlo dall'installazione o da una copia di sicurezza:",
     "The file is damaged; restore it from the installation or a backup copy:"},
    {6405, 16,
     "Il file è di sola lettura:",
     "The file is read-only:"},
    {6406, 16,
     "La cartella del file è di sola lettura, quindi il file non si può modificare:",
     "The folder of the file is read-only, so the file cannot be changed:"},
    {6407, 16,
     "Il disco è pieno; liberare spazio e riprovare. File:",
     "The disk is full; free some space and try again. File:"},
    {6408, 16,
     "Errore di lettura o scrittura del disco. File:",
     "The disk failed to read or write. File:"},
    {6409, 16,
     "Non è stato possibile usare il file:",
     "The file could not be used:"},
    {6411, 48,
     "Offerta: il nome supera i 255 caratteri; accorciarlo.",
     "Offer: the name is longer than 255 characters; shorten it."},
    {6412, 48,
     "Posizione: il nome supera i 255 caratteri; accorciarlo.",
     "Position: the name is longer than 255 characters; shorten it."},
    {6413, 16,
     "Il file è in uso da un altro programma, che lo ha tenuto bloccato; riprovare quando ha finito. File:",
     "The file is in use by another program, which kept it locked; try again when it has finished. File:"},
    {6414, 16,
     "Al file manca una tabella o un campo che il programma usa (è di un'altra versione o è stato modificato); ripristinarlo dall'installazione o da una copia di sicurezza:",
     "The file lacks a table or field that the program uses (it is of another release or was altered); restore it from the installation or a backup copy:"},
    {6415, 16,
     "Al posto del file c'è una cartella; spostarla e ripristinare il file dall'installazione o da una copia di sicurezza:",
     "A folder stands in place of the file; move it away and restore the file from the installation or a backup copy:"},
    {6417, 16,
     "Il programma non può partire: un file dati non si può usare.",
     "The program cannot start: a data file cannot be used."},
    {6418, 16,
     "Il comando non è stato eseguito: un file dati non si può usare.",
     "The command was not carried out: a data file cannot be used."},
    {6419, 16,
     "Non si ha il permesso di leggere o scrivere il file; chiederlo all'amministratore del computer. File:",
     "You have no permission to read or write the file; ask the computer's administrator for it. File:"},
    {6420, 16,
     "Il percorso del file è troppo lungo: può avere al massimo %1 caratteri (una lettera accentata ne conta due); spostare la cartella del programma in un percorso più corto. File:",
     "The path of the file is too long: it may have at most %1 characters (an accented letter counts as two); move the program folder to a shorter path. File:"},
    {6421, 16,
     "Non si ha il permesso di aprire una cartella del percorso del file; chiederlo all'amministratore del computer. File:",
     "You have no permission to open a folder on the path of the file; ask the computer's administrator for it. File:"},
    {6422, 16,
     "Le impostazioni non si possono leggere: il file delle impostazioni deve essere un file di testo di al massimo %1 KB; sostituirlo o toglierlo. File:",
     "The settings cannot be read: the settings file must be a plain text file of at most %1 KB; replace it or remove it. File:"},
    {6423, 16,
     "Un altro programma ha messo un nuovo file al posto del file mentre era in uso; riprovare. File:",
     "Another program put a new file in place of the file while it was in use; try again. File:"},
    {6424, 16,
     "Il collegamento porta a un file che non c'è (la sua destinazione è stata spostata o cancellata); correggere il collegamento o scegliere un altro nome. Collegamento:",
     "The link leads to a file that is not there (its target was moved or deleted); mend the link or choose another name. Link:"},
    {6425, 16,
     "Il file si può scrivere, ma la sua cartella no, e il nuovo file vi si crea prima di prendere il posto del vecchio; scegliere un'altra cartella o chiederne il permesso all'amministratore del computer. File:",
     "The file may be written, but its folder may not, and the new file is made there before it takes the old one's place; choose another folder or ask the computer's administrator for permission. File:"},
    {6426, 16,
     "Il nome del file è troppo lungo per la sua cartella; sceglierne uno più corto. File:",
     "The file's name is too long for its folder; choose a shorter one. File:"},
    {6427, 16,
     "Al posto del file c'è una cartella; scegliere un altro nome. Cartella:",
     "A folder stands where the file should be; choose another name. Folder:"},
    {6428, 16,
     "Il collegamento gira in tondo (rimanda a sé stesso, o passa per troppi collegamenti) e non porta a nessun file; correggere il collegamento o scegliere un altro nome. Collegamento:",
     "The link leads round in a loop (back to itself, or through too many links) and reaches no file; mend the link or choose another name. Link:"},
    {6429, 48,
     "Il documento è stato scritto, ma il disco non ha confermato che la sua cartella lo registri: se il computer si ferma ora, potrebbe tornare il file di prima. Salvarlo di nuovo per esserne sicuri. File:",
     "The document was written, but the disk did not confirm that its folder records it: if the computer stops now, the earlier file may come back. Save it again to be sure. File:"},
    {6435, 16,
     "Il file è cambiato di continuo mentre lo si controllava prima di scriverlo (un altro programma, ad esempio un indicizzatore o un programma di sincronizzazione, lo toccava senza sosta) e non vi è stato scritto nulla; riprovare. File:",
     "The file kept changing while it was checked before writing (another program, an indexer or a synchronisation tool say, kept touching it), and nothing was written to it; try again. File:"},
};

} // namespace

std::optional<MessaggioIncorporato> messaggioIncorporato(std::int16_t numero, int lingua)
{
    const auto it = std::find_if(std::begin(testi), std::end(testi),
                                 [numero](const TestoIncorporato& t) { return t.numero == numero; });
    if (it == std::end(testi))
        return std::nullopt;
    // Another language falls back to language 0, as the table does.
    return MessaggioIncorporato{lingua == 1 ? it->inglese : it->italiano, it->symbol};
}

std::optional<std::string> testoIncorporato(std::int16_t numero, int lingua)
{
    auto m = messaggioIncorporato(numero, lingua);
    return m ? std::optional<std::string>(std::move(m->testo)) : std::nullopt;
}

std::vector<std::int16_t> numeriIncorporati()
{
    std::vector<std::int16_t> n;
    for (const TestoIncorporato& t : testi)
        n.push_back(t.numero);
    return n;
}

} // namespace frame
