-- Messages of the offer commands (save and print) and the description
-- paragraphs of the shipped air-conditioner series, in Italian (0) and
-- English (1).
--   16, 206  print with no offer name (air conditioners, chillers)
--   18       the position exists: overwrite it? (Yes/No)
--   19       save with no offer or position name
--   207      print of a position that is not in the offer
--   2401     a save failed and was undone (followed by the reason)
--   2402     a print failed (followed by the reason)
--   2403     the preview's document was not saved (followed by the reason)
--   2404     the folder of a document is not there (followed by the file)
--   2405     the printer chosen cannot be used

INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo) VALUES
('16', 0, 'Scrivere o scegliere il nome dell''offerta da stampare.', 48, 'Orvisel'),
('16', 1, 'Type or choose the name of the offer to print.', 48, 'Orvisel'),
('18', 0, 'Questa posizione esiste già nell''offerta. Sovrascriverla con l''unità selezionata?', 36, 'Orvisel'),
('18', 1, 'This position already exists in the offer. Overwrite it with the selected unit?', 36, 'Orvisel'),
('19', 0, 'Scrivere il nome dell''offerta e quello della posizione.', 48, 'Orvisel'),
('19', 1, 'Type the name of the offer and the name of the position.', 48, 'Orvisel'),
('206', 0, 'Manca il nome dell''offerta: scriverlo o sceglierlo nell''elenco delle offerte.', 48, 'Orvisel'),
('206', 1, 'The offer name is missing: type it or choose it in the list of offers.', 48, 'Orvisel'),
('207', 0, 'La posizione non si trova in questa offerta, oppure non è un''unità di questo tipo: non c''è nulla da stampare.', 48, 'Orvisel'),
('207', 1, 'The position is not in this offer, or it is not a unit of this kind: there is nothing to print.', 48, 'Orvisel'),
('2401', 0, 'La posizione non è stata salvata e l''offerta è rimasta com''era. Causa: ', 16, 'Orvisel'),
('2401', 1, 'The position was not saved and the offer is unchanged. Reason: ', 16, 'Orvisel'),
('2402', 0, 'La stampa non è riuscita. Causa: ', 16, 'Orvisel'),
('2402', 1, 'Printing failed. Reason: ', 16, 'Orvisel'),
('2403', 0, 'Il documento non è stato salvato. Causa: ', 16, 'Orvisel'),
('2403', 1, 'The document was not saved. Reason: ', 16, 'Orvisel'),
('2404', 0, 'La cartella del file non esiste:', 16, 'Orvisel'),
('2404', 1, 'The folder of the file does not exist:', 16, 'Orvisel'),
('2405', 0, 'La stampante scelta non si può usare; controllarla o sceglierne un''altra.', 16, 'Orvisel'),
('2405', 1, 'The chosen printer cannot be used; check it or choose another one.', 16, 'Orvisel');

INSERT INTO Paragrafi (CodParagrafo, Lingua, Titolo, Testo) VALUES
('CONDENSATORE', 0, 'Condensatore remoto', 'Condensatore ad aria remoto con batteria in rame e alluminio ed elettroventilatori assiali a basso numero di giri, per installazione all''esterno.'),
('CONDENSATORE', 1, 'Remote condenser', 'Remote air-cooled condenser with copper and aluminium coil and low-speed axial fans, for outdoor installation.'),
('CIRCUITO_R410A', 0, 'Circuito frigorifero', 'Circuito frigorifero in rame caricato con R410A, con filtro deidratatore, spia del liquido, valvola di espansione termostatica e pressostati di alta e bassa pressione.'),
('CIRCUITO_R410A', 1, 'Refrigerant circuit', 'Copper refrigerant circuit charged with R410A, with filter drier, sight glass, thermostatic expansion valve and high and low pressure switches.'),
('CIRCUITO_R407C', 0, 'Circuito frigorifero', 'Circuito frigorifero in rame caricato con R407C, con filtro deidratatore, spia del liquido, valvola di espansione termostatica e pressostati di alta e bassa pressione.'),
('CIRCUITO_R407C', 1, 'Refrigerant circuit', 'Copper refrigerant circuit charged with R407C, with filter drier, sight glass, thermostatic expansion valve and high and low pressure switches.'),
('COLLAUDO', 0, 'Collaudo', 'Ogni unità è collaudata in fabbrica con prova di tenuta del circuito, verifica dei dispositivi di sicurezza e prova di funzionamento.'),
('COLLAUDO', 1, 'Testing', 'Every unit is factory tested: circuit leak test, check of the safety devices and run test.');

-- One paragraph sequence per description code of the catalogue
-- (Condizionatori.codDescrizione); the print command sets LinguaStampa.
INSERT INTO SequenzaParagrafi (CodDescr, LinguaStampa, Par01, Par02, Par03, Par04, Par05, Par06, Par07, Par08, Par09) VALUES
('VKA-STD', 0, 'STRUTTURA', 'COMPRESSORI', 'CIRCUITO_R410A', 'BATTERIA', 'VENTILATORI', 'FILTRI', 'CONDENSATORE', 'QUADRO', 'COLLAUDO'),
('VKB-STD', 0, 'STRUTTURA', 'COMPRESSORI', 'CIRCUITO_R410A', 'BATTERIA', 'VENTILATORI', 'FILTRI', 'CONDENSATORE', 'QUADRO', 'COLLAUDO'),
('VKC-STD', 0, 'STRUTTURA', 'COMPRESSORI', 'CIRCUITO_R407C', 'BATTERIA', 'VENTILATORI', 'FILTRI', 'CONDENSATORE', 'QUADRO', 'COLLAUDO');

INSERT INTO Paragrafi_2015 (Codice, CodParagrafi, Ordinamento) VALUES
('VKA-STD', 'STRUTTURA', 1), ('VKA-STD', 'COMPRESSORI', 2), ('VKA-STD', 'CIRCUITO_R410A', 3),
('VKA-STD', 'BATTERIA', 4), ('VKA-STD', 'VENTILATORI', 5), ('VKA-STD', 'FILTRI', 6),
('VKA-STD', 'CONDENSATORE', 7), ('VKA-STD', 'QUADRO', 8), ('VKA-STD', 'COLLAUDO', 9),
('VKB-STD', 'STRUTTURA', 1), ('VKB-STD', 'COMPRESSORI', 2), ('VKB-STD', 'CIRCUITO_R410A', 3),
('VKB-STD', 'BATTERIA', 4), ('VKB-STD', 'VENTILATORI', 5), ('VKB-STD', 'FILTRI', 6),
('VKB-STD', 'CONDENSATORE', 7), ('VKB-STD', 'QUADRO', 8), ('VKB-STD', 'COLLAUDO', 9),
('VKC-STD', 'STRUTTURA', 1), ('VKC-STD', 'COMPRESSORI', 2), ('VKC-STD', 'CIRCUITO_R407C', 3),
('VKC-STD', 'BATTERIA', 4), ('VKC-STD', 'VENTILATORI', 5), ('VKC-STD', 'FILTRI', 6),
('VKC-STD', 'CONDENSATORE', 7), ('VKC-STD', 'QUADRO', 8), ('VKC-STD', 'COLLAUDO', 9);

-- The chilled-water series: no refrigerant circuit, a chilled-water coil.
INSERT INTO Paragrafi (CodParagrafo, Lingua, Titolo, Testo) VALUES
('BATTERIA_ACQUA', 0, 'Batteria ad acqua refrigerata', 'Batteria a pacco alettato con tubi in rame e alette in alluminio, collettori con attacchi filettati, valvola di sfiato e scarico; bacinella di raccolta condensa in acciaio inossidabile.'),
('BATTERIA_ACQUA', 1, 'Chilled-water coil', 'Finned coil with copper tubes and aluminium fins, headers with threaded connections, air vent and drain; stainless steel condensate tray.');

INSERT INTO SequenzaParagrafi (CodDescr, LinguaStampa, Par01, Par02, Par03, Par04, Par05, Par06) VALUES
('VKW-STD', 0, 'STRUTTURA', 'BATTERIA_ACQUA', 'VENTILATORI', 'FILTRI', 'QUADRO', 'COLLAUDO');

INSERT INTO Paragrafi_2015 (Codice, CodParagrafi, Ordinamento) VALUES
('VKW-STD', 'STRUTTURA', 1), ('VKW-STD', 'BATTERIA_ACQUA', 2), ('VKW-STD', 'VENTILATORI', 3),
('VKW-STD', 'FILTRI', 4), ('VKW-STD', 'QUADRO', 5), ('VKW-STD', 'COLLAUDO', 6);

-- The preview's toolbar: print, save as PDF, first, previous, next and last
-- page, zoom out, the zoom list's page width, zoom in.
INSERT INTO TestiVideo (Lingua, Form, d0, d1, d2, d3, d4, d5, d6, d7, d8)
VALUES (0, 'frmPrint', 'Stampa', 'Salva come PDF', 'Prima pagina', 'Pagina precedente', 'Pagina successiva',
        'Ultima pagina', 'Riduci', 'Larghezza pagina', 'Ingrandisci');
INSERT INTO TestiVideo (Lingua, Form, d0, d1, d2, d3, d4, d5, d6, d7, d8)
VALUES (1, 'frmPrint', 'Print', 'Save as PDF', 'First page', 'Previous page', 'Next page', 'Last page',
        'Zoom out', 'Page width', 'Zoom in');
