-- The water-cooled VKH and VKL series: their data sheets describe the water-cooled
-- condenser (the paragraph of the special variants) in place of the remote
-- air-cooled one of VKC.
INSERT INTO SequenzaParagrafi (CodDescr, LinguaStampa, Par01, Par02, Par03, Par04, Par05, Par06, Par07, Par08, Par09) VALUES
('VKH-STD', 0, 'STRUTTURA', 'COMPRESSORI', 'CIRCUITO_R407C', 'BATTERIA', 'VENTILATORI', 'FILTRI', 'CONDENSATORE_ACQUA', 'QUADRO', 'COLLAUDO');

INSERT INTO Paragrafi_2015 (Codice, CodParagrafi, Ordinamento) VALUES
('VKH-STD', 'STRUTTURA', 1), ('VKH-STD', 'COMPRESSORI', 2), ('VKH-STD', 'CIRCUITO_R407C', 3),
('VKH-STD', 'BATTERIA', 4), ('VKH-STD', 'VENTILATORI', 5), ('VKH-STD', 'FILTRI', 6),
('VKH-STD', 'CONDENSATORE_ACQUA', 7), ('VKH-STD', 'QUADRO', 8), ('VKH-STD', 'COLLAUDO', 9);

-- The water-cooled R410A series VKL: the same paragraphs with the R410A circuit.
INSERT INTO SequenzaParagrafi (CodDescr, LinguaStampa, Par01, Par02, Par03, Par04, Par05, Par06, Par07, Par08, Par09) VALUES
('VKL-STD', 0, 'STRUTTURA', 'COMPRESSORI', 'CIRCUITO_R410A', 'BATTERIA', 'VENTILATORI', 'FILTRI', 'CONDENSATORE_ACQUA', 'QUADRO', 'COLLAUDO');

INSERT INTO Paragrafi_2015 (Codice, CodParagrafi, Ordinamento) VALUES
('VKL-STD', 'STRUTTURA', 1), ('VKL-STD', 'COMPRESSORI', 2), ('VKL-STD', 'CIRCUITO_R410A', 3),
('VKL-STD', 'BATTERIA', 4), ('VKL-STD', 'VENTILATORI', 5), ('VKL-STD', 'FILTRI', 6),
('VKL-STD', 'CONDENSATORE_ACQUA', 7), ('VKL-STD', 'QUADRO', 8), ('VKL-STD', 'COLLAUDO', 9);

-- The units VKR for the customer's condenser: no condenser of their own, the
-- refrigerant connections for it instead.
INSERT INTO Paragrafi (CodParagrafo, Lingua, Titolo, Testo) VALUES
('CONDENSATORE_CLIENTE', 0, 'Condensatore a cura del cliente', 'Unità senza condensatore: attacchi della linea del gas e del liquido, chiusi e in pressione di azoto, per il condensatore fornito dal cliente, dimensionato per la temperatura di condensazione di selezione.'),
('CONDENSATORE_CLIENTE', 1, 'Condenser by the customer', 'Unit without a condenser: gas and liquid line connections, capped and under nitrogen pressure, for the condenser provided by the customer, sized for the condensing temperature of the selection.');

INSERT INTO SequenzaParagrafi (CodDescr, LinguaStampa, Par01, Par02, Par03, Par04, Par05, Par06, Par07, Par08, Par09) VALUES
('VKR-STD', 0, 'STRUTTURA', 'COMPRESSORI', 'CIRCUITO_R410A', 'BATTERIA', 'VENTILATORI', 'FILTRI', 'CONDENSATORE_CLIENTE', 'QUADRO', 'COLLAUDO');

INSERT INTO Paragrafi_2015 (Codice, CodParagrafi, Ordinamento) VALUES
('VKR-STD', 'STRUTTURA', 1), ('VKR-STD', 'COMPRESSORI', 2), ('VKR-STD', 'CIRCUITO_R410A', 3),
('VKR-STD', 'BATTERIA', 4), ('VKR-STD', 'VENTILATORI', 5), ('VKR-STD', 'FILTRI', 6),
('VKR-STD', 'CONDENSATORE_CLIENTE', 7), ('VKR-STD', 'QUADRO', 8), ('VKR-STD', 'COLLAUDO', 9);
