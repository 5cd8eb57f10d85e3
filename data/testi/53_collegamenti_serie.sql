-- Messages of the unit ratings and the chiller forms, in Italian (0) and English (1).
--   2850        an evaporating temperature given below the lowest limit of the
--               listed series; the box and the limit follow
--   2851..2856  a broken catalogue link of the model rated: its compressor,
--               evaporator, refrigerant/air exchanger, air-cooled condenser,
--               refrigerant/water exchanger, water heat recovery; the series
--               and the model follow

INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo) VALUES
('2850', 0, 'Temperatura sotto il minimo che le serie elencate sanno trattare:', 48, 'Orvisel'),
('2850', 1, 'Temperature below the lowest the listed series can rate:', 48, 'Orvisel'),
('2851', 0, 'Manca il collegamento al compressore per il modello', 16, 'ATTENZIONE'),
('2851', 1, 'The catalogue does not link the compressor of the model', 16, 'WARNING'),
('2852', 0, 'Manca il collegamento all''evaporatore per il modello', 16, 'ATTENZIONE'),
('2852', 1, 'The catalogue does not link the evaporator of the model', 16, 'WARNING'),
('2853', 0, 'Manca il collegamento allo scambiatore GAS/ARIA per il modello', 16, 'ATTENZIONE'),
('2853', 1, 'The catalogue does not link the refrigerant/air exchanger of the model', 16, 'WARNING'),
('2854', 0, 'Manca il collegamento al condensatore ad aria per il modello', 16, 'ATTENZIONE'),
('2854', 1, 'The catalogue does not link the air-cooled condenser of the model', 16, 'WARNING'),
('2855', 0, 'Manca il collegamento allo scambiatore GAS/ACQUA per il modello', 16, 'ATTENZIONE'),
('2855', 1, 'The catalogue does not link the refrigerant/water exchanger of the model', 16, 'WARNING'),
('2856', 0, 'Manca il collegamento al recuperatore ad acqua per il modello', 16, 'ATTENZIONE'),
('2856', 1, 'The catalogue does not link the water heat recovery of the model', 16, 'WARNING');
