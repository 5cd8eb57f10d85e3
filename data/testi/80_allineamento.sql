-- Closing messages of the catalogue calibration.
INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo)
VALUES ('6700', 0, 'Modelli non allineati: non è stato possibile calcolarli e conservano i fattori di correzione precedenti.', 48, 'Orvisel');
INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo)
VALUES ('6700', 1, 'Models not calibrated: they could not be rated and keep their previous correction factors.', 48, 'Orvisel');
INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo)
VALUES ('6701', 0, 'Allineamento interrotto: il catalogo non è stato modificato.', 16, 'Orvisel');
INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo)
VALUES ('6701', 1, 'Calibration stopped: the catalogue was not changed.', 16, 'Orvisel');
