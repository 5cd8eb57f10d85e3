-- Closing messages of the catalogue calibration; 6702 follows a model named
-- by 6700 whose catalogue sensible capacity (%1, kW) lies below the least
-- that its coils can give beside its total (%2, kW); 6703 names one whose
-- catalogue sensible capacity (%1, kW) lies above its catalogue total (%2, kW).
INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo)
VALUES ('6700', 0, 'Modelli non allineati: non è stato possibile calcolarli, o il catalogo dà una resa che nessuna batteria raggiunge; conservano i fattori di correzione precedenti.', 48, 'Orvisel');
INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo)
VALUES ('6700', 1, 'Models not calibrated: they could not be rated, or the catalogue gives a capacity that no coil reaches; they keep their previous correction factors.', 48, 'Orvisel');
INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo)
VALUES ('6701', 0, 'Allineamento interrotto: il catalogo non è stato modificato.', 16, 'Orvisel');
INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo)
VALUES ('6701', 1, 'Calibration stopped: the catalogue was not changed.', 16, 'Orvisel');
INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo)
VALUES ('6702', 0, '%1 kW, sotto la minima resa sensibile che la batteria può dare con la resa totale di catalogo (%2 kW)', 48, 'Orvisel');
INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo)
VALUES ('6702', 1, '%1 kW, below the least sensible capacity that the coil can give with the catalogue total (%2 kW)', 48, 'Orvisel');
INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo)
VALUES ('6703', 0, '%1 kW, sopra la resa totale di catalogo (%2 kW)', 48, 'Orvisel');
INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo)
VALUES ('6703', 1, '%1 kW, above the catalogue total (%2 kW)', 48, 'Orvisel');
