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
