-- Admitted water temperature differences of the water coils, per language
-- (the coil rating looks the row up in the current language, with no
-- fallback, so every language the program offers, 0 to 6, has its row).
-- Limit 3: chilled-water coil, outlet - inlet; limit 23: hot-water coil
-- (and the free-cooling coil), inlet - outlet. Min and Max in K.

CREATE TABLE Messaggi (
  Codice SHORT NOT NULL,
  Lingua SHORT NOT NULL,
  Messaggio TEXT,
  Min DOUBLE,
  Max DOUBLE,
  PRIMARY KEY (Codice, Lingua)
);

INSERT INTO Messaggi VALUES
(3, 0, 'Salto termico acqua batteria fredda (K)', 0.5, 15),
(3, 1, 'Chilled-water coil temperature rise (K)', 0.5, 15),
(3, 2, 'Chilled-water coil temperature rise (K)', 0.5, 15),
(3, 3, 'Chilled-water coil temperature rise (K)', 0.5, 15),
(3, 4, 'Chilled-water coil temperature rise (K)', 0.5, 15),
(3, 5, 'Chilled-water coil temperature rise (K)', 0.5, 15),
(3, 6, 'Chilled-water coil temperature rise (K)', 0.5, 15),
(23, 0, 'Salto termico acqua batteria calda (K)', 0.5, 50),
(23, 1, 'Hot-water coil temperature drop (K)', 0.5, 50),
(23, 2, 'Hot-water coil temperature drop (K)', 0.5, 50),
(23, 3, 'Hot-water coil temperature drop (K)', 0.5, 50),
(23, 4, 'Hot-water coil temperature drop (K)', 0.5, 50),
(23, 5, 'Hot-water coil temperature drop (K)', 0.5, 50),
(23, 6, 'Hot-water coil temperature drop (K)', 0.5, 50);
