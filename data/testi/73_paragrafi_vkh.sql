-- The water-cooled VKH series: its data sheet describes the water-cooled
-- condenser (the paragraph of the special variants) in place of the remote
-- air-cooled one of VKC.
INSERT INTO SequenzaParagrafi (CodDescr, LinguaStampa, Par01, Par02, Par03, Par04, Par05, Par06, Par07, Par08, Par09) VALUES
('VKH-STD', 0, 'STRUTTURA', 'COMPRESSORI', 'CIRCUITO_R407C', 'BATTERIA', 'VENTILATORI', 'FILTRI', 'CONDENSATORE_ACQUA', 'QUADRO', 'COLLAUDO');

INSERT INTO Paragrafi_2015 (Codice, CodParagrafi, Ordinamento) VALUES
('VKH-STD', 'STRUTTURA', 1), ('VKH-STD', 'COMPRESSORI', 2), ('VKH-STD', 'CIRCUITO_R407C', 3),
('VKH-STD', 'BATTERIA', 4), ('VKH-STD', 'VENTILATORI', 5), ('VKH-STD', 'FILTRI', 6),
('VKH-STD', 'CONDENSATORE_ACQUA', 7), ('VKH-STD', 'QUADRO', 8), ('VKH-STD', 'COLLAUDO', 9);
