-- Messages of a data file that cannot be used, and of names that do not fit,
-- in Italian (0) and English (1). The cause messages go inside another
-- message, followed by the file on disk.
--   6401  the file is missing
--   6402  the password does not open the file
--   6403  the file is not a database (empty, or a file of another kind)
--   6404  the file is damaged
--   6405  the file is read-only
--   6406  the file's folder is read-only
--   6407  the disk is full
--   6408  the disk failed to read or write
--   6409  the file could not be used, for no known cause (the data layer's reason follows the file)
--   6410  the selection was not run (the cause follows)
--   6411  the offer name is longer than 255 characters
--   6412  the position name is longer than 255 characters
--   6413  another program kept the file locked
--   6414  the file lacks a table or field that the program uses
--   6415  a folder stands in place of the file
--   6416  the catalogue cannot be read, so the series and model lists stay empty (the cause follows)
--   6417  the program cannot start (the cause follows)
--   6418  a command stopped on a data file (the cause follows)
--   6419  the user may not read or write the file
--   6420  the path of the file is too long (%1: the longest it may be)
--   6421  the user may not enter a folder on the path of the file
--   6422  the settings file is not a plain file of at most %1 KB
--   6423  another program put a new file in place of the file while it was in use
--   6424  a document's name is a link to a file that is not there
--   6425  a document may be written but its folder may not (the new file is made there)
--   6426  a document's name is longer than its folder takes
--   6427  a folder stands where a document should be written
--   6428  a document's name is a link that leads round in a loop
--   6429  a document was written, but the disk did not confirm its folder's entry (a message of its own)
--   6435  the file kept changing while it was checked before a write (another hand kept touching it)
-- The causes that the opening of the texts file itself can meet, and 6417
-- and 6418, are also built into the program (frame/core/testiavvio.cpp),
-- word for word.

INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo) VALUES
('6401', 0, 'Il file non esiste:', 16, 'Orvisel'),
('6401', 1, 'The file is missing:', 16, 'Orvisel'),
('6402', 0, 'La password non apre il file (non è quello del programma, o è di un''altra versione):', 16, 'Orvisel'),
('6402', 1, 'The password does not open the file (it is not the program''s own, or it is of another release):', 16, 'Orvisel'),
('6403', 0, 'Il file non è un database (è vuoto o è un file di altro tipo); ripristinarlo dall''installazione o da una copia di sicurezza:', 16, 'Orvisel'),
('6403', 1, 'The file is not a database (it is empty or a file of another kind); restore it from the installation or a backup copy:', 16, 'Orvisel'),
('6404', 0, 'Il file è danneggiato; ripristinarlo dall''installazione o da una copia di sicurezza:', 16, 'Orvisel'),
('6404', 1, 'The file is damaged; restore it from the installation or a backup copy:', 16, 'Orvisel'),
('6405', 0, 'Il file è di sola lettura:', 16, 'Orvisel'),
('6405', 1, 'The file is read-only:', 16, 'Orvisel'),
('6406', 0, 'La cartella del file è di sola lettura, quindi il file non si può modificare:', 16, 'Orvisel'),
('6406', 1, 'The folder of the file is read-only, so the file cannot be changed:', 16, 'Orvisel'),
('6407', 0, 'Il disco è pieno; liberare spazio e riprovare. File:', 16, 'Orvisel'),
('6407', 1, 'The disk is full; free some space and try again. File:', 16, 'Orvisel'),
('6408', 0, 'Errore di lettura o scrittura del disco. File:', 16, 'Orvisel'),
('6408', 1, 'The disk failed to read or write. File:', 16, 'Orvisel'),
('6409', 0, 'Non è stato possibile usare il file:', 16, 'Orvisel'),
('6409', 1, 'The file could not be used:', 16, 'Orvisel'),
('6410', 0, 'La selezione non è stata eseguita: un file dati non si può usare.', 16, 'Orvisel'),
('6410', 1, 'The selection was not run: a data file cannot be used.', 16, 'Orvisel'),
('6411', 0, 'Offerta: il nome supera i 255 caratteri; accorciarlo.', 48, 'Orvisel'),
('6411', 1, 'Offer: the name is longer than 255 characters; shorten it.', 48, 'Orvisel'),
('6412', 0, 'Posizione: il nome supera i 255 caratteri; accorciarlo.', 48, 'Orvisel'),
('6412', 1, 'Position: the name is longer than 255 characters; shorten it.', 48, 'Orvisel'),
('6413', 0, 'Il file è in uso da un altro programma, che lo ha tenuto bloccato; riprovare quando ha finito. File:', 16, 'Orvisel'),
('6413', 1, 'The file is in use by another program, which kept it locked; try again when it has finished. File:', 16, 'Orvisel'),
('6414', 0, 'Al file manca una tabella o un campo che il programma usa (è di un''altra versione o è stato modificato); ripristinarlo dall''installazione o da una copia di sicurezza:', 16, 'Orvisel'),
('6414', 1, 'The file lacks a table or field that the program uses (it is of another release or was altered); restore it from the installation or a backup copy:', 16, 'Orvisel'),
('6415', 0, 'Al posto del file c''è una cartella; spostarla e ripristinare il file dall''installazione o da una copia di sicurezza:', 16, 'Orvisel'),
('6415', 1, 'A folder stands in place of the file; move it away and restore the file from the installation or a backup copy:', 16, 'Orvisel'),
('6416', 0, 'Il catalogo delle unità non si può leggere: gli elenchi delle serie e dei modelli restano vuoti.', 16, 'Orvisel'),
('6416', 1, 'The unit catalogue cannot be read: the lists of series and models stay empty.', 16, 'Orvisel'),
('6417', 0, 'Il programma non può partire: un file dati non si può usare.', 16, 'Orvisel'),
('6417', 1, 'The program cannot start: a data file cannot be used.', 16, 'Orvisel'),
('6418', 0, 'Il comando non è stato eseguito: un file dati non si può usare.', 16, 'Orvisel'),
('6418', 1, 'The command was not carried out: a data file cannot be used.', 16, 'Orvisel'),
('6419', 0, 'Non si ha il permesso di leggere o scrivere il file; chiederlo all''amministratore del computer. File:', 16, 'Orvisel'),
('6419', 1, 'You have no permission to read or write the file; ask the computer''s administrator for it. File:', 16, 'Orvisel'),
('6420', 0, 'Il percorso del file è troppo lungo: può avere al massimo %1 caratteri (una lettera accentata ne conta due); spostare la cartella del programma in un percorso più corto. File:', 16, 'Orvisel'),
('6420', 1, 'The path of the file is too long: it may have at most %1 characters (an accented letter counts as two); move the program folder to a shorter path. File:', 16, 'Orvisel'),
('6421', 0, 'Non si ha il permesso di aprire una cartella del percorso del file; chiederlo all''amministratore del computer. File:', 16, 'Orvisel'),
('6421', 1, 'You have no permission to open a folder on the path of the file; ask the computer''s administrator for it. File:', 16, 'Orvisel'),
('6422', 0, 'Le impostazioni non si possono leggere: il file delle impostazioni deve essere un file di testo di al massimo %1 KB; sostituirlo o toglierlo. File:', 16, 'Orvisel'),
('6422', 1, 'The settings cannot be read: the settings file must be a plain text file of at most %1 KB; replace it or remove it. File:', 16, 'Orvisel'),
('6423', 0, 'Un altro programma ha messo un nuovo file al posto del file mentre era in uso; riprovare. File:', 16, 'Orvisel'),
('6423', 1, 'Another program put a new file in place of the file while it was in use; try again. File:', 16, 'Orvisel'),
('6435', 0, 'Il file è cambiato di continuo mentre lo si controllava prima di scriverlo (un altro programma, ad esempio un indicizzatore o un programma di sincronizzazione, lo toccava senza sosta) e non vi è stato scritto nulla; riprovare. File:', 16, 'Orvisel'),
('6435', 1, 'The file kept changing while it was checked before writing (another program, an indexer or a synchronisation tool say, kept touching it), and nothing was written to it; try again. File:', 16, 'Orvisel'),
('6424', 0, 'Il collegamento porta a un file che non c''è (la sua destinazione è stata spostata o cancellata); correggere il collegamento o scegliere un altro nome. Collegamento:', 16, 'Orvisel'),
('6424', 1, 'The link leads to a file that is not there (its target was moved or deleted); mend the link or choose another name. Link:', 16, 'Orvisel'),
('6425', 0, 'Il file si può scrivere, ma la sua cartella no, e il nuovo file vi si crea prima di prendere il posto del vecchio; scegliere un''altra cartella o chiederne il permesso all''amministratore del computer. File:', 16, 'Orvisel'),
('6425', 1, 'The file may be written, but its folder may not, and the new file is made there before it takes the old one''s place; choose another folder or ask the computer''s administrator for permission. File:', 16, 'Orvisel'),
('6426', 0, 'Il nome del file è troppo lungo per la sua cartella; sceglierne uno più corto. File:', 16, 'Orvisel'),
('6426', 1, 'The file''s name is too long for its folder; choose a shorter one. File:', 16, 'Orvisel'),
('6427', 0, 'Al posto del file c''è una cartella; scegliere un altro nome. Cartella:', 16, 'Orvisel'),
('6427', 1, 'A folder stands where the file should be; choose another name. Folder:', 16, 'Orvisel'),
('6428', 0, 'Il collegamento gira in tondo (rimanda a sé stesso, o passa per troppi collegamenti) e non porta a nessun file; correggere il collegamento o scegliere un altro nome. Collegamento:', 16, 'Orvisel'),
('6428', 1, 'The link leads round in a loop (back to itself, or through too many links) and reaches no file; mend the link or choose another name. Link:', 16, 'Orvisel'),
('6429', 0, 'Il documento è stato scritto, ma il disco non ha confermato che la sua cartella lo registri: se il computer si ferma ora, potrebbe tornare il file di prima. Salvarlo di nuovo per esserne sicuri. File:', 48, 'Orvisel'),
('6429', 1, 'The document was written, but the disk did not confirm that its folder records it: if the computer stops now, the earlier file may come back. Save it again to be sure. File:', 48, 'Orvisel');
