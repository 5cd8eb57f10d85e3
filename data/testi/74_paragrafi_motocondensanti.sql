-- The condensing units for R410A (OKA, OKR, OKW) and R134a (OCB): their data-sheet
-- descriptions, as those of the R407C units with their own refrigerant circuit.
INSERT INTO Paragrafi (CodParagrafo, Lingua, Titolo, Testo) VALUES
('CIRCUITO_R134a', 0, 'Circuito frigorifero', 'Circuito frigorifero in rame caricato con R134a, con filtro deidratatore, spia del liquido, valvola di espansione termostatica e pressostati di alta e bassa pressione.'),
('CIRCUITO_R134a', 1, 'Refrigerant circuit', 'Copper refrigerant circuit charged with R134a, with filter drier, sight glass, thermostatic expansion valve and high and low pressure switches.');

INSERT INTO SequenzaParagrafi (CodDescr, LinguaStampa, Par01, Par02, Par03, Par04, Par05, Par06, Par07, Par08) VALUES
('OKA-STD', 0, 'STRUTTURA_ESTERNA', 'COMPRESSORI', 'CIRCUITO_R410A', 'SENZA_EVAPORATORE', 'CONDENSATORE_ARIA', 'QUADRO', 'COLLAUDO', NULL),
('OKR-STD', 0, 'STRUTTURA_ESTERNA', 'COMPRESSORI', 'CIRCUITO_R410A', 'SENZA_EVAPORATORE', 'CONDENSATORE_ARIA', 'POMPA_CALORE', 'QUADRO', 'COLLAUDO'),
('OKW-STD', 0, 'STRUTTURA_INTERNA', 'COMPRESSORI', 'CIRCUITO_R410A', 'SENZA_EVAPORATORE', 'CONDENSATORE_PIASTRE', 'QUADRO', 'COLLAUDO', NULL),
('OCB-STD', 0, 'STRUTTURA_ESTERNA', 'COMPRESSORI', 'CIRCUITO_R134a', 'SENZA_EVAPORATORE', 'CONDENSATORE_ARIA', 'QUADRO', 'COLLAUDO', NULL);

INSERT INTO Paragrafi_2015 (Codice, CodParagrafi, Ordinamento) VALUES
('OKA-STD', 'STRUTTURA_ESTERNA', 1), ('OKA-STD', 'COMPRESSORI', 2), ('OKA-STD', 'CIRCUITO_R410A', 3), ('OKA-STD', 'SENZA_EVAPORATORE', 4), ('OKA-STD', 'CONDENSATORE_ARIA', 5), ('OKA-STD', 'QUADRO', 6), ('OKA-STD', 'COLLAUDO', 7),
('OKR-STD', 'STRUTTURA_ESTERNA', 1), ('OKR-STD', 'COMPRESSORI', 2), ('OKR-STD', 'CIRCUITO_R410A', 3), ('OKR-STD', 'SENZA_EVAPORATORE', 4), ('OKR-STD', 'CONDENSATORE_ARIA', 5), ('OKR-STD', 'POMPA_CALORE', 6), ('OKR-STD', 'QUADRO', 7), ('OKR-STD', 'COLLAUDO', 8),
('OKW-STD', 'STRUTTURA_INTERNA', 1), ('OKW-STD', 'COMPRESSORI', 2), ('OKW-STD', 'CIRCUITO_R410A', 3), ('OKW-STD', 'SENZA_EVAPORATORE', 4), ('OKW-STD', 'CONDENSATORE_PIASTRE', 5), ('OKW-STD', 'QUADRO', 6), ('OKW-STD', 'COLLAUDO', 7),
('OCB-STD', 'STRUTTURA_ESTERNA', 1), ('OCB-STD', 'COMPRESSORI', 2), ('OCB-STD', 'CIRCUITO_R134a', 3), ('OCB-STD', 'SENZA_EVAPORATORE', 4), ('OCB-STD', 'CONDENSATORE_ARIA', 5), ('OCB-STD', 'QUADRO', 6), ('OCB-STD', 'COLLAUDO', 7);
