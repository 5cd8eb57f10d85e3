-- Messages of the unit ratings, in Italian (0) and English (1).
--   2800        caption of the list of models a coil left out of a run
--   2802..2813  why a coil cannot be rated, one per input-check code 2..13
--               of the physical coil model; 2814, 2815 its refrigerant
--               codes 7201, 7202; 2816, 2817 its codes 100, 101
--   2820, 2821  condensing and evaporating temperature given: VMin..VMax is
--               the accepted range, bounds included (it follows the text)
--   2822        relative humidity: 0..100 %
--   2823        a fluid code the fluid table holds no properties of; the code follows
-- The ranges of 2820 and 2821 are those of the shipped series' limits.

INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo) VALUES
('2800', 0, 'Modelli esclusi:', 48, 'Orvisel'),
('2800', 1, 'Models left out:', 48, 'Orvisel'),
('2802', 0, 'Lunghezza o altezza della batteria nulla.', 48, 'Orvisel'),
('2802', 1, 'The coil has no length or no height.', 48, 'Orvisel'),
('2803', 0, 'Portata d''aria nulla.', 48, 'Orvisel'),
('2803', 1, 'No air flow.', 48, 'Orvisel'),
('2804', 0, 'Conducibilità del materiale dei tubi non valida.', 48, 'Orvisel'),
('2804', 1, 'The tube material has no valid conductivity.', 48, 'Orvisel'),
('2805', 0, 'Conducibilità del materiale delle alette non valida.', 48, 'Orvisel'),
('2805', 1, 'The fin material has no valid conductivity.', 48, 'Orvisel'),
('2806', 0, 'Numero di ranghi non ammesso per la geometria della batteria.', 48, 'Orvisel'),
('2806', 1, 'Number of rows not admitted for the coil''s geometry.', 48, 'Orvisel'),
('2807', 0, 'Le temperature dell''acqua e dell''aria non lasciano una differenza utile allo scambio.', 48, 'Orvisel'),
('2807', 1, 'The water and air temperatures leave no difference to exchange heat.', 48, 'Orvisel'),
('2808', 0, 'Salto termico dell''acqua fuori campo (da 0,1 a 100 K).', 48, 'Orvisel'),
('2808', 1, 'Water temperature difference out of range (0.1 to 100 K).', 48, 'Orvisel'),
('2809', 0, 'Salto termico dell''aria fuori campo (da 0,1 a 100 K) o acqua in uscita sotto la temperatura minima del fluido.', 48, 'Orvisel'),
('2809', 1, 'Air temperature difference out of range (0.1 to 100 K) or water out below the fluid''s lowest temperature.', 48, 'Orvisel'),
('2810', 0, 'Acqua in ingresso sotto la temperatura minima del fluido.', 48, 'Orvisel'),
('2810', 1, 'Water in below the fluid''s lowest temperature.', 48, 'Orvisel'),
('2811', 0, 'La batteria non trova un bilancio con questi dati: nessun risultato.', 48, 'Orvisel'),
('2811', 1, 'The coil finds no balance with these data: no result.', 48, 'Orvisel'),
('2812', 0, 'Geometria della batteria mancante o non valida.', 48, 'Orvisel'),
('2812', 1, 'The coil''s geometry is missing or not valid.', 48, 'Orvisel'),
('2813', 0, 'Proprietà del fluido nei tubi non disponibili.', 48, 'Orvisel'),
('2813', 1, 'No properties of the fluid in the tubes.', 48, 'Orvisel'),
('2814', 0, 'Refrigerante non presente nelle tabelle del refrigerante.', 48, 'Orvisel'),
('2814', 1, 'Refrigerant not in the refrigerant tables.', 48, 'Orvisel'),
('2815', 0, 'Le tabelle del refrigerante non danno uno stato per queste temperature.', 48, 'Orvisel'),
('2815', 1, 'The refrigerant tables give no state at these temperatures.', 48, 'Orvisel'),
('2816', 0, 'Perdite di carico lato refrigerante troppo elevate. Aumentare il numero di circuiti.', 48, 'Orvisel'),
('2816', 1, 'Refrigerant-side pressure drop too high. Increase the number of circuits.', 48, 'Orvisel'),
('2817', 0, 'Diminuire il DT di sottoraffreddamento.', 48, 'Orvisel'),
('2817', 1, 'Lower the subcooling DT.', 48, 'Orvisel'),
('2823', 0, 'La tabella dei fluidi non ha le proprietà del fluido di codice', 48, 'Orvisel'),
('2823', 1, 'The fluid table holds no properties of the fluid of code', 48, 'Orvisel');

INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo, VMin, VMax) VALUES
('2820', 0, 'Temperatura di condensazione fuori dal campo ammesso', 16, 'Orvisel', 25, 65),
('2820', 1, 'Condensing temperature outside the accepted range', 16, 'Orvisel', 25, 65),
('2821', 0, 'Temperatura di evaporazione fuori dal campo ammesso', 16, 'Orvisel', -25, 15),
('2821', 1, 'Evaporating temperature outside the accepted range', 16, 'Orvisel', -25, 15),
('2822', 0, 'Umidità relativa dell''aria fuori dal campo ammesso', 16, 'Orvisel', 0, 100),
('2822', 1, 'Relative humidity of the air outside the accepted range', 16, 'Orvisel', 0, 100);
