-- Electrical data of the shipped air-conditioner models, for the position
-- record (full-load power and current, starting current): per compressor
-- the maximum power input (kW), current and locked-rotor current (A, 400 V
-- three-phase), the indoor fans' and each condenser fan's current, and the
-- number of condenser fans. Also the accessory tables that the position
-- writer looks currents up in, when no earlier file made them; the shipped
-- series carry no electric heater or humidifier codes, so they stay empty.

CREATE TABLE IF NOT EXISTS BatteriaEL (
  CodBattEL TEXT COLLATE NOCASE, CodVideo TEXT, AssElet SINGLE, AssCorr SINGLE
);
CREATE TABLE IF NOT EXISTS Umidificazione (
  CodUmidificatore TEXT COLLATE NOCASE, Umidif TEXT, AssElet SINGLE, AssCorr SINGLE
);

UPDATE Condizionatori SET PotMaxAssCompr = 2.86, IMaxAssCompr = 4.8, ISpuntoCompr = 30, InVenttotIndoor = 0.46, Ncond = 1, InVentOutdoor = 0.97 WHERE Cod = 'VKA06';
UPDATE Condizionatori SET PotMaxAssCompr = 3.51, IMaxAssCompr = 5.9, ISpuntoCompr = 37, InVenttotIndoor = 0.56, Ncond = 1, InVentOutdoor = 1.21 WHERE Cod = 'VKA08';
UPDATE Condizionatori SET PotMaxAssCompr = 4.42, IMaxAssCompr = 7.4, ISpuntoCompr = 46, InVenttotIndoor = 0.68, Ncond = 1, InVentOutdoor = 1.45 WHERE Cod = 'VKA10';
UPDATE Condizionatori SET PotMaxAssCompr = 5.72, IMaxAssCompr = 9.6, ISpuntoCompr = 60, InVenttotIndoor = 0.83, Ncond = 1, InVentOutdoor = 1.79 WHERE Cod = 'VKA13';
UPDATE Condizionatori SET PotMaxAssCompr = 7.02, IMaxAssCompr = 11.8, ISpuntoCompr = 73, InVenttotIndoor = 1.02, Ncond = 1, InVentOutdoor = 2.17 WHERE Cod = 'VKA16';
UPDATE Condizionatori SET PotMaxAssCompr = 5.72, IMaxAssCompr = 9.6, ISpuntoCompr = 60, InVenttotIndoor = 1.67, Ncond = 1, InVentOutdoor = 3.62 WHERE Cod = 'VKB25';
UPDATE Condizionatori SET PotMaxAssCompr = 8.78, IMaxAssCompr = 14.7, ISpuntoCompr = 91, InVenttotIndoor = 2.78, Ncond = 1, InVentOutdoor = 5.31 WHERE Cod = 'VKB40';
UPDATE Condizionatori SET PotMaxAssCompr = 10.92, IMaxAssCompr = 18.3, ISpuntoCompr = 113, InVenttotIndoor = 3.33, Ncond = 2, InVentOutdoor = 3.62 WHERE Cod = 'VKB50';
UPDATE Condizionatori SET PotMaxAssCompr = 13.13, IMaxAssCompr = 22.0, ISpuntoCompr = 136, InVenttotIndoor = 4.07, Ncond = 2, InVentOutdoor = 4.35 WHERE Cod = 'VKB60';
UPDATE Condizionatori SET PotMaxAssCompr = 8.78, IMaxAssCompr = 14.7, ISpuntoCompr = 91, InVenttotIndoor = 5.55, Ncond = 2, InVentOutdoor = 5.31 WHERE Cod = 'VKB80';
UPDATE Condizionatori SET PotMaxAssCompr = 10.95, IMaxAssCompr = 18.4, ISpuntoCompr = 114, InVenttotIndoor = 6.85, Ncond = 2, InVentOutdoor = 7.25 WHERE Cod = 'VKB100';
UPDATE Condizionatori SET PotMaxAssCompr = 3.12, IMaxAssCompr = 5.2, ISpuntoCompr = 32, InVenttotIndoor = 0.56, Ncond = 1, InVentOutdoor = 1.21 WHERE Cod = 'VKC08';
UPDATE Condizionatori SET PotMaxAssCompr = 4.94, IMaxAssCompr = 8.3, ISpuntoCompr = 51, InVenttotIndoor = 0.83, Ncond = 1, InVentOutdoor = 1.79 WHERE Cod = 'VKC13';
UPDATE Condizionatori SET PotMaxAssCompr = 3.9, IMaxAssCompr = 6.5, ISpuntoCompr = 40, InVenttotIndoor = 1.3, Ncond = 1, InVentOutdoor = 2.66 WHERE Cod = 'VKC20';
UPDATE Condizionatori SET PotMaxAssCompr = 6.17, IMaxAssCompr = 10.4, ISpuntoCompr = 64, InVenttotIndoor = 2.04, Ncond = 1, InVentOutdoor = 4.35 WHERE Cod = 'VKC32';
UPDATE Condizionatori SET PotMaxAssCompr = 7.93, IMaxAssCompr = 13.3, ISpuntoCompr = 82, InVenttotIndoor = 2.59, Ncond = 2, InVentOutdoor = 2.66 WHERE Cod = 'VKC40';
