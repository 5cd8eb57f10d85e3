-- How the computer's regional settings write a number: said after a box
-- refused for holding no number, with an example in that form.
INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo) VALUES
('2304', 0, 'Con le impostazioni internazionali di questo computer un numero con decimali si scrive così:', 48, 'Orvisel'),
('2304', 1, 'With this computer''s regional settings a number with decimals is written like this:', 48, 'Orvisel');
-- Save with no unit rated and picked in the result grid.
INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo) VALUES
('2352', 0, 'Nessuna unità da salvare: eseguire la selezione e scegliere un modello nella griglia dei risultati.', 48, 'Orvisel'),
('2352', 1, 'No unit to save: run the selection and pick a model in the result grid.', 48, 'Orvisel');
