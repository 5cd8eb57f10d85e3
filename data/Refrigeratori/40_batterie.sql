-- Written by genera_batterie.py: the catalogue's finned refrigerant coils,
-- one indoor direct-expansion coil (BED...) and one outdoor condensing coil
-- (BCC...) per unit size (the number, kW of cooling); the description gives
-- the coil's nominal air flow. Alim = refrigerant circuits; A length, B height, mm.

INSERT INTO Batterie (Cod, Descrizione, NumRanghi, Alim, DiamTubi, Geom, A, B, Kv, PassoAlette, kBatterie, KdpAria) VALUES
('BED005', 'Evaporatore DX 5 kW, 5 ranghi, 1120 m3/h', 5, 3, 9.52, '20', 550, 225, 0, 2.1, 1, 1),
('BED007', 'Evaporatore DX 7 kW, 5 ranghi, 1570 m3/h', 5, 4, 9.52, '20', 650, 275, 0, 2.1, 1, 1),
('BED009', 'Evaporatore DX 9 kW, 5 ranghi, 2020 m3/h', 5, 5, 9.52, '20', 750, 300, 0, 2.1, 1, 1),
('BED012', 'Evaporatore DX 12 kW, 5 ranghi, 2700 m3/h', 5, 6, 9.52, '20', 850, 350, 0, 2.1, 1, 1),
('BED015', 'Evaporatore DX 15 kW, 5 ranghi, 3370 m3/h', 5, 8, 9.52, '20', 1000, 375, 0, 2.1, 1, 1),
('BED019', 'Evaporatore DX 19 kW, 5 ranghi, 4270 m3/h', 5, 10, 9.52, '20', 1100, 425, 0, 2.1, 1, 1),
('BED024', 'Evaporatore DX 24 kW, 5 ranghi, 5390 m3/h', 5, 13, 9.52, '20', 1200, 500, 0, 2.1, 1, 1),
('BED030', 'Evaporatore DX 30 kW, 5 ranghi, 6740 m3/h', 5, 16, 9.52, '20', 1350, 550, 0, 2.1, 1, 1),
('BED038', 'Evaporatore DX 38 kW, 5 ranghi, 8540 m3/h', 5, 20, 9.52, '20', 1500, 625, 0, 2.1, 1, 1),
('BED048', 'Evaporatore DX 48 kW, 5 ranghi, 10790 m3/h', 5, 26, 9.52, '20', 1700, 700, 0, 2.1, 1, 1),
('BED060', 'Evaporatore DX 60 kW, 5 ranghi, 13480 m3/h', 5, 32, 9.52, '20', 1950, 775, 0, 2.1, 1, 1),
('BED075', 'Evaporatore DX 75 kW, 5 ranghi, 16850 m3/h', 5, 40, 9.52, '20', 2150, 875, 0, 2.1, 1, 1),
('BED095', 'Evaporatore DX 95 kW, 5 ranghi, 21350 m3/h', 5, 51, 9.52, '20', 2450, 975, 0, 2.1, 1, 1),
('BCC005', 'Condensatore aria 5 kW frigoriferi, 4 ranghi, 2050 m3/h', 4, 2, 9.52, '20', 750, 300, 0, 2.1, 1, 1),
('BCC007', 'Condensatore aria 7 kW frigoriferi, 4 ranghi, 2870 m3/h', 4, 3, 9.52, '20', 900, 350, 0, 2.1, 1, 1),
('BCC009', 'Condensatore aria 9 kW frigoriferi, 4 ranghi, 3690 m3/h', 4, 4, 9.52, '20', 1000, 400, 0, 2.1, 1, 1),
('BCC012', 'Condensatore aria 12 kW frigoriferi, 4 ranghi, 4910 m3/h', 4, 5, 9.52, '20', 1150, 475, 0, 2.1, 1, 1),
('BCC015', 'Condensatore aria 15 kW frigoriferi, 4 ranghi, 6140 m3/h', 4, 6, 9.52, '20', 1300, 525, 0, 2.1, 1, 1),
('BCC019', 'Condensatore aria 19 kW frigoriferi, 4 ranghi, 7780 m3/h', 4, 8, 9.52, '20', 1450, 600, 0, 2.1, 1, 1),
('BCC024', 'Condensatore aria 24 kW frigoriferi, 4 ranghi, 9830 m3/h', 4, 10, 9.52, '20', 1700, 650, 0, 2.1, 1, 1),
('BCC030', 'Condensatore aria 30 kW frigoriferi, 4 ranghi, 12290 m3/h', 4, 7, 12.7, '32', 1850, 730.25, 0, 2.1, 1, 1),
('BCC038', 'Condensatore aria 38 kW frigoriferi, 4 ranghi, 15560 m3/h', 4, 9, 12.7, '32', 2100, 825.5, 0, 2.1, 1, 1),
('BCC048', 'Condensatore aria 48 kW frigoriferi, 4 ranghi, 19660 m3/h', 4, 12, 12.7, '32', 2350, 920.75, 0, 2.1, 1, 1),
('BCC060', 'Condensatore aria 60 kW frigoriferi, 4 ranghi, 24570 m3/h', 4, 15, 12.7, '32', 2600, 1047.75, 0, 2.1, 1, 1),
('BCC075', 'Condensatore aria 75 kW frigoriferi, 4 ranghi, 30720 m3/h', 4, 18, 12.7, '32', 2900, 1174.75, 0, 2.1, 1, 1),
('BCC095', 'Condensatore aria 95 kW frigoriferi, 4 ranghi, 38910 m3/h', 4, 23, 12.7, '32', 3300, 1301.75, 0, 2.1, 1, 1);
