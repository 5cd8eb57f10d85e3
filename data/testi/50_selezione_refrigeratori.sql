-- Messages of the chiller selection run, in Italian (0) and English (1).
--   1, 2, 3, 7  the checked conditions; VMin..VMax is the accepted range,
--               bounds included (the range follows the text in brackets):
--               1 outdoor air in cooling, 2 user water out, 7 user water out
--               of the high-temperature types, 3 user water in - out
--   2000        no model meets the request
--   2311, 2312  water out not colder (warmer) than water in; the box follows
--   2313        the fluid chosen is not known down to that temperature; the box follows
-- The ranges hold what the shipped compressors and exchangers are rated for.

INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo, VMin, VMax) VALUES
('1', 0, 'Temperatura dell''aria esterna fuori dal campo ammesso', 16, 'Orvisel', -10, 46),
('1', 1, 'Outdoor air temperature outside the accepted range', 16, 'Orvisel', -10, 46),
('2', 0, 'Temperatura dell''acqua in uscita fuori dal campo ammesso', 16, 'Orvisel', -8, 20),
('2', 1, 'Water outlet temperature outside the accepted range', 16, 'Orvisel', -8, 20),
('7', 0, 'Temperatura dell''acqua in uscita fuori dal campo ammesso per le unità ad alta temperatura', 16, 'Orvisel', 4, 25),
('7', 1, 'Water outlet temperature outside the accepted range of the high-temperature units', 16, 'Orvisel', 4, 25),
('3', 0, 'Salto termico dell''acqua (ingresso - uscita) fuori dal campo ammesso', 16, 'Orvisel', 2, 10),
('3', 1, 'Water temperature difference (inlet - outlet) outside the accepted range', 16, 'Orvisel', 2, 10);

INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo) VALUES
('2000', 0, 'Nessun modello soddisfa la richiesta: cambiare la potenza, il margine, le serie o le condizioni.', 64, 'Orvisel'),
('2000', 1, 'No model meets the request: change the capacity, the margin, the series or the conditions.', 64, 'Orvisel'),
('2311', 0, 'L''acqua deve uscire più fredda di come entra:', 48, 'Orvisel'),
('2311', 1, 'The water must leave colder than it enters:', 48, 'Orvisel'),
('2312', 0, 'L''acqua deve uscire più calda di come entra:', 48, 'Orvisel'),
('2312', 1, 'The water must leave warmer than it enters:', 48, 'Orvisel'),
('2313', 0, 'Il fluido scelto non arriva a questa temperatura senza gelare: scegliere un anticongelante più concentrato o alzare la temperatura in', 48, 'Orvisel'),
('2313', 1, 'The fluid chosen does not reach this temperature without freezing: choose a stronger antifreeze or raise the temperature in', 48, 'Orvisel');
