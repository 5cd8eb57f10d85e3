-- Condenser water that would leave the condenser colder than it enters: the
-- condenser heats its water, so no unit can be rated; the box's row follows.
INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo)
VALUES ('6501', 0, 'L''acqua del condensatore deve uscire più calda di come entra:', 48, 'Orvisel');
INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo)
VALUES ('6501', 1, 'The condenser water must leave warmer than it enters:', 48, 'Orvisel');
