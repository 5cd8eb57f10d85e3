-- Condenser water that would leave the condenser colder than it enters: the
-- condenser heats its water, so no unit can be rated; the box's row follows.
INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo)
VALUES ('6501', 0, 'L''acqua del condensatore deve uscire più calda di come entra:', 48, 'Orvisel');
INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo)
VALUES ('6501', 1, 'The condenser water must leave warmer than it enters:', 48, 'Orvisel');

-- A run that listed no unit because the condenser water kept every rated
-- unit's condensing temperature below its limit; the water in -> out and the
-- condensing temperature against the limit follow.
INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo) VALUES
('2857', 0, 'Nessun modello: con quest''acqua al condensatore la temperatura di condensazione scende sotto il limite dell''unità:', 48, 'Orvisel'),
('2857', 1, 'No unit listed: with this condenser water the condensing temperature falls below the unit''s limit:', 48, 'Orvisel');
