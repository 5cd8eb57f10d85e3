-- Catalogue: the finned coils of the first air-cooled packaged air
-- conditioners (about 5 to 95 kW of cooling, R410A and R407C compressors of
-- 10_compressori.sql), one indoor direct-expansion coil (BED...) and one
-- outdoor condensing coil (BCC...) per unit size; the number is the unit's
-- cooling capacity in kW and the description gives the coil's nominal air flow.
-- Indoor coils: geometry "20", about 2.2 m/s face velocity; they give the
-- size's capacity at 24 °C / 50 % with evaporation at 7 °C. Outdoor coils:
-- geometry "20" up to 24 kW, "32" above, about 2.3 m/s; they reject about
-- 1.3 times the cooling capacity from 35 °C air at 50 °C condensing.
-- Alim = refrigerant circuits (about 40 kg/h each); A length, B height, mm.

INSERT INTO Batterie (Cod, Descrizione, NumRanghi, Alim, DiamTubi, Geom, A, B, Kv, PassoAlette, kBatterie, KdpAria) VALUES
('BED005', 'Evaporatore DX 5 kW, 4 ranghi, 1450 m3/h', 4, 3, 9.52, '20', 650, 275, 0, 2.1, 1, 1),
('BED007', 'Evaporatore DX 7 kW, 4 ranghi, 2050 m3/h', 4, 4, 9.52, '20', 800, 325, 0, 2.1, 1, 1),
('BED009', 'Evaporatore DX 9 kW, 4 ranghi, 2650 m3/h', 4, 5, 9.52, '20', 950, 350, 0, 2.1, 1, 1),
('BED012', 'Evaporatore DX 12 kW, 4 ranghi, 3500 m3/h', 4, 7, 9.52, '20', 1050, 425, 0, 2.1, 1, 1),
('BED015', 'Evaporatore DX 15 kW, 4 ranghi, 4400 m3/h', 4, 8, 9.52, '20', 1250, 450, 0, 2.1, 1, 1),
('BED019', 'Evaporatore DX 19 kW, 4 ranghi, 5550 m3/h', 4, 11, 9.52, '20', 1350, 525, 0, 2.1, 1, 1),
('BED024', 'Evaporatore DX 24 kW, 4 ranghi, 7050 m3/h', 4, 13, 9.52, '20', 1550, 575, 0, 2.1, 1, 1),
('BED030', 'Evaporatore DX 30 kW, 4 ranghi, 8800 m3/h', 4, 17, 9.52, '20', 1700, 650, 0, 2.1, 1, 1),
('BED038', 'Evaporatore DX 38 kW, 5 ranghi, 9950 m3/h', 5, 21, 9.52, '20', 1800, 700, 0, 2.1, 1, 1),
('BED048', 'Evaporatore DX 48 kW, 5 ranghi, 12600 m3/h', 5, 27, 9.52, '20', 2050, 775, 0, 2.1, 1, 1),
('BED060', 'Evaporatore DX 60 kW, 5 ranghi, 15750 m3/h', 5, 34, 9.52, '20', 2250, 875, 0, 2.1, 1, 1),
('BED075', 'Evaporatore DX 75 kW, 5 ranghi, 19700 m3/h', 5, 42, 9.52, '20', 2550, 975, 0, 2.1, 1, 1),
('BED095', 'Evaporatore DX 95 kW, 5 ranghi, 24900 m3/h', 5, 53, 9.52, '20', 2850, 1100, 0, 2.1, 1, 1),
('BCC005', 'Condensatore aria 5 kW frigoriferi, 3 ranghi, 2850 m3/h', 3, 3, 9.52, '20', 800, 425, 0, 2.1, 1, 1),
('BCC007', 'Condensatore aria 7 kW frigoriferi, 3 ranghi, 3950 m3/h', 3, 4, 9.52, '20', 900, 525, 0, 2.1, 1, 1),
('BCC009', 'Condensatore aria 9 kW frigoriferi, 3 ranghi, 5100 m3/h', 3, 4, 9.52, '20', 1050, 575, 0, 2.1, 1, 1),
('BCC012', 'Condensatore aria 12 kW frigoriferi, 3 ranghi, 6800 m3/h', 3, 6, 9.52, '20', 1200, 675, 0, 2.1, 1, 1),
('BCC015', 'Condensatore aria 15 kW frigoriferi, 3 ranghi, 8500 m3/h', 3, 8, 9.52, '20', 1350, 750, 0, 2.1, 1, 1),
('BCC019', 'Condensatore aria 19 kW frigoriferi, 3 ranghi, 10750 m3/h', 3, 10, 9.52, '20', 1550, 850, 0, 2.1, 1, 1),
('BCC024', 'Condensatore aria 24 kW frigoriferi, 3 ranghi, 13600 m3/h', 3, 12, 9.52, '20', 1750, 950, 0, 2.1, 1, 1),
('BCC030', 'Condensatore aria 30 kW frigoriferi, 3 ranghi, 13600 m3/h', 3, 15, 12.7, '32', 1700, 952, 0, 2.1, 1, 1),
('BCC038', 'Condensatore aria 38 kW frigoriferi, 3 ranghi, 17200 m3/h', 3, 19, 12.7, '32', 1950, 1080, 0, 2.1, 1, 1),
('BCC048', 'Condensatore aria 48 kW frigoriferi, 3 ranghi, 21750 m3/h', 3, 24, 12.7, '32', 2200, 1206, 0, 2.1, 1, 1),
('BCC060', 'Condensatore aria 60 kW frigoriferi, 4 ranghi, 23550 m3/h', 4, 30, 12.7, '32', 2250, 1270, 0, 2.1, 1, 1),
('BCC075', 'Condensatore aria 75 kW frigoriferi, 4 ranghi, 29450 m3/h', 4, 38, 12.7, '32', 2550, 1397, 0, 2.1, 1, 1),
('BCC095', 'Condensatore aria 95 kW frigoriferi, 4 ranghi, 37300 m3/h', 4, 48, 12.7, '32', 2850, 1588, 0, 2.1, 1, 1);
