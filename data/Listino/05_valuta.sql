-- The list's prices are in euro: the data sheets print its ISO 4217 code
-- beside them.
INSERT INTO Valuta (Valuta) VALUES ('EUR');
