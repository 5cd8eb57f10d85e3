-- Written by genera_dati_elettrici_cdz.py: electrical data of every air
-- conditioner with compressors, for the position record: per compressor the
-- maximum power input (kW, EN 12900 polynomial at te 15 / tc 60 degC), the
-- maximum operating current and the locked-rotor current (A, 400 V three
-- phase, power factor 0.85, locked rotor 6 x), the indoor fans' current and
-- each condenser's fan current (230 V) with the number of condensers. After
-- every file of model rows.

UPDATE Condizionatori SET PotMaxAssCompr = 2.54, IMaxAssCompr = 4.3, ISpuntoCompr = 26, InVenttotIndoor = 0.46, Ncond = 1, InVentOutdoor = 0.97 WHERE Cod = 'VKA06';
UPDATE Condizionatori SET PotMaxAssCompr = 3.12, IMaxAssCompr = 5.3, ISpuntoCompr = 32, InVenttotIndoor = 0.56, Ncond = 1, InVentOutdoor = 1.21 WHERE Cod = 'VKA08';
UPDATE Condizionatori SET PotMaxAssCompr = 3.9, IMaxAssCompr = 6.6, ISpuntoCompr = 40, InVenttotIndoor = 0.68, Ncond = 1, InVentOutdoor = 1.45 WHERE Cod = 'VKA10';
UPDATE Condizionatori SET PotMaxAssCompr = 5.08, IMaxAssCompr = 8.6, ISpuntoCompr = 52, InVenttotIndoor = 0.83, Ncond = 1, InVentOutdoor = 1.79 WHERE Cod = 'VKA13';
UPDATE Condizionatori SET PotMaxAssCompr = 6.25, IMaxAssCompr = 10.6, ISpuntoCompr = 64, InVenttotIndoor = 1.02, Ncond = 1, InVentOutdoor = 2.17 WHERE Cod = 'VKA16';
UPDATE Condizionatori SET PotMaxAssCompr = 5.08, IMaxAssCompr = 8.6, ISpuntoCompr = 52, InVenttotIndoor = 1.67, Ncond = 1, InVentOutdoor = 3.62 WHERE Cod = 'VKB25';
UPDATE Condizionatori SET PotMaxAssCompr = 7.81, IMaxAssCompr = 13.3, ISpuntoCompr = 80, InVenttotIndoor = 2.78, Ncond = 1, InVentOutdoor = 5.31 WHERE Cod = 'VKB40';
UPDATE Condizionatori SET PotMaxAssCompr = 9.76, IMaxAssCompr = 16.6, ISpuntoCompr = 99, InVenttotIndoor = 3.33, Ncond = 2, InVentOutdoor = 3.62 WHERE Cod = 'VKB50';
UPDATE Condizionatori SET PotMaxAssCompr = 11.71, IMaxAssCompr = 19.9, ISpuntoCompr = 119, InVenttotIndoor = 4.07, Ncond = 2, InVentOutdoor = 4.35 WHERE Cod = 'VKB60';
UPDATE Condizionatori SET PotMaxAssCompr = 7.81, IMaxAssCompr = 13.3, ISpuntoCompr = 80, InVenttotIndoor = 5.55, Ncond = 2, InVentOutdoor = 5.31 WHERE Cod = 'VKB80';
UPDATE Condizionatori SET PotMaxAssCompr = 9.76, IMaxAssCompr = 16.6, ISpuntoCompr = 119, InVenttotIndoor = 6.85, Ncond = 2, InVentOutdoor = 7.25 WHERE Cod = 'VKB100';
UPDATE Condizionatori SET PotMaxAssCompr = 2.97, IMaxAssCompr = 5, ISpuntoCompr = 30, InVenttotIndoor = 0.56, Ncond = 1, InVentOutdoor = 1.21 WHERE Cod = 'VKC08';
UPDATE Condizionatori SET PotMaxAssCompr = 4.82, IMaxAssCompr = 8.2, ISpuntoCompr = 49, InVenttotIndoor = 0.83, Ncond = 1, InVentOutdoor = 1.79 WHERE Cod = 'VKC13';
UPDATE Condizionatori SET PotMaxAssCompr = 3.71, IMaxAssCompr = 6.3, ISpuntoCompr = 38, InVenttotIndoor = 1.3, Ncond = 1, InVentOutdoor = 2.66 WHERE Cod = 'VKC20';
UPDATE Condizionatori SET PotMaxAssCompr = 5.94, IMaxAssCompr = 10.1, ISpuntoCompr = 60, InVenttotIndoor = 2.04, Ncond = 1, InVentOutdoor = 4.35 WHERE Cod = 'VKC32';
UPDATE Condizionatori SET PotMaxAssCompr = 7.42, IMaxAssCompr = 12.6, ISpuntoCompr = 76, InVenttotIndoor = 2.59, Ncond = 2, InVentOutdoor = 2.66 WHERE Cod = 'VKC40';
UPDATE Condizionatori SET PotMaxAssCompr = 2.97, IMaxAssCompr = 5, ISpuntoCompr = 30, InVenttotIndoor = 0.56, Ncond = 0, InVentOutdoor = 0 WHERE Cod = 'VKH08';
UPDATE Condizionatori SET PotMaxAssCompr = 4.82, IMaxAssCompr = 8.2, ISpuntoCompr = 49, InVenttotIndoor = 0.83, Ncond = 0, InVentOutdoor = 0 WHERE Cod = 'VKH13';
UPDATE Condizionatori SET PotMaxAssCompr = 3.71, IMaxAssCompr = 6.3, ISpuntoCompr = 38, InVenttotIndoor = 1.3, Ncond = 0, InVentOutdoor = 0 WHERE Cod = 'VKH20';
UPDATE Condizionatori SET PotMaxAssCompr = 5.94, IMaxAssCompr = 10.1, ISpuntoCompr = 60, InVenttotIndoor = 2.04, Ncond = 0, InVentOutdoor = 0 WHERE Cod = 'VKH32';
UPDATE Condizionatori SET PotMaxAssCompr = 7.42, IMaxAssCompr = 12.6, ISpuntoCompr = 76, InVenttotIndoor = 2.59, Ncond = 0, InVentOutdoor = 0 WHERE Cod = 'VKH40';
UPDATE Condizionatori SET PotMaxAssCompr = 2.54, IMaxAssCompr = 4.3, ISpuntoCompr = 26, InVenttotIndoor = 0.46, Ncond = 0, InVentOutdoor = 0 WHERE Cod = 'VKR06';
UPDATE Condizionatori SET PotMaxAssCompr = 3.9, IMaxAssCompr = 6.6, ISpuntoCompr = 40, InVenttotIndoor = 0.68, Ncond = 0, InVentOutdoor = 0 WHERE Cod = 'VKR10';
UPDATE Condizionatori SET PotMaxAssCompr = 6.25, IMaxAssCompr = 10.6, ISpuntoCompr = 64, InVenttotIndoor = 1.02, Ncond = 0, InVentOutdoor = 0 WHERE Cod = 'VKR16';
UPDATE Condizionatori SET PotMaxAssCompr = 5.08, IMaxAssCompr = 8.6, ISpuntoCompr = 52, InVenttotIndoor = 1.67, Ncond = 0, InVentOutdoor = 0 WHERE Cod = 'VKR25';
UPDATE Condizionatori SET PotMaxAssCompr = 7.81, IMaxAssCompr = 13.3, ISpuntoCompr = 80, InVenttotIndoor = 2.78, Ncond = 0, InVentOutdoor = 0 WHERE Cod = 'VKR40';
UPDATE Condizionatori SET PotMaxAssCompr = 2.54, IMaxAssCompr = 4.3, ISpuntoCompr = 26, InVenttotIndoor = 0.46, Ncond = 0, InVentOutdoor = 0 WHERE Cod = 'VKDF06';
UPDATE Condizionatori SET PotMaxAssCompr = 2.54, IMaxAssCompr = 4.3, ISpuntoCompr = 26, InVenttotIndoor = 0.46, Ncond = 0, InVentOutdoor = 0 WHERE Cod = 'VKFC06';
UPDATE Condizionatori SET PotMaxAssCompr = 3.9, IMaxAssCompr = 6.6, ISpuntoCompr = 40, InVenttotIndoor = 0.68, Ncond = 0, InVentOutdoor = 0 WHERE Cod = 'VKDF10';
UPDATE Condizionatori SET PotMaxAssCompr = 3.9, IMaxAssCompr = 6.6, ISpuntoCompr = 40, InVenttotIndoor = 0.68, Ncond = 0, InVentOutdoor = 0 WHERE Cod = 'VKFC10';
UPDATE Condizionatori SET PotMaxAssCompr = 6.25, IMaxAssCompr = 10.6, ISpuntoCompr = 64, InVenttotIndoor = 1.02, Ncond = 0, InVentOutdoor = 0 WHERE Cod = 'VKDF16';
UPDATE Condizionatori SET PotMaxAssCompr = 6.25, IMaxAssCompr = 10.6, ISpuntoCompr = 64, InVenttotIndoor = 1.02, Ncond = 0, InVentOutdoor = 0 WHERE Cod = 'VKFC16';
UPDATE Condizionatori SET PotMaxAssCompr = 5.08, IMaxAssCompr = 8.6, ISpuntoCompr = 52, InVenttotIndoor = 1.67, Ncond = 0, InVentOutdoor = 0 WHERE Cod = 'VKDF25';
UPDATE Condizionatori SET PotMaxAssCompr = 5.08, IMaxAssCompr = 8.6, ISpuntoCompr = 52, InVenttotIndoor = 1.67, Ncond = 0, InVentOutdoor = 0 WHERE Cod = 'VKFC25';
UPDATE Condizionatori SET PotMaxAssCompr = 7.81, IMaxAssCompr = 13.3, ISpuntoCompr = 80, InVenttotIndoor = 2.78, Ncond = 0, InVentOutdoor = 0 WHERE Cod = 'VKDF40';
UPDATE Condizionatori SET PotMaxAssCompr = 2.97, IMaxAssCompr = 5, ISpuntoCompr = 30, InVenttotIndoor = 0.56, Ncond = 1, InVentOutdoor = 1.21 WHERE Cod = 'VMP08-10';
UPDATE Condizionatori SET PotMaxAssCompr = 2.97, IMaxAssCompr = 5, ISpuntoCompr = 30, InVenttotIndoor = 0.56, Ncond = 1, InVentOutdoor = 1.21 WHERE Cod = 'VMP08-13';
UPDATE Condizionatori SET PotMaxAssCompr = 2.97, IMaxAssCompr = 5, ISpuntoCompr = 30, InVenttotIndoor = 0.56, Ncond = 1, InVentOutdoor = 1.21 WHERE Cod = 'VMP08-20';
UPDATE Condizionatori SET PotMaxAssCompr = 2.97, IMaxAssCompr = 5, ISpuntoCompr = 30, InVenttotIndoor = 0.56, Ncond = 1, InVentOutdoor = 1.21 WHERE Cod = 'VMP08-23';
UPDATE Condizionatori SET PotMaxAssCompr = 4.82, IMaxAssCompr = 8.2, ISpuntoCompr = 49, InVenttotIndoor = 0.83, Ncond = 1, InVentOutdoor = 1.79 WHERE Cod = 'VMP13-10';
UPDATE Condizionatori SET PotMaxAssCompr = 4.82, IMaxAssCompr = 8.2, ISpuntoCompr = 49, InVenttotIndoor = 0.83, Ncond = 1, InVentOutdoor = 1.79 WHERE Cod = 'VMP13-13';
UPDATE Condizionatori SET PotMaxAssCompr = 4.82, IMaxAssCompr = 8.2, ISpuntoCompr = 49, InVenttotIndoor = 0.83, Ncond = 1, InVentOutdoor = 1.79 WHERE Cod = 'VMP13-20';
UPDATE Condizionatori SET PotMaxAssCompr = 4.82, IMaxAssCompr = 8.2, ISpuntoCompr = 49, InVenttotIndoor = 0.83, Ncond = 1, InVentOutdoor = 1.79 WHERE Cod = 'VMP13-23';
UPDATE Condizionatori SET PotMaxAssCompr = 3.71, IMaxAssCompr = 6.3, ISpuntoCompr = 38, InVenttotIndoor = 1.3, Ncond = 1, InVentOutdoor = 2.66 WHERE Cod = 'VMV20-10';
UPDATE Condizionatori SET PotMaxAssCompr = 3.71, IMaxAssCompr = 6.3, ISpuntoCompr = 38, InVenttotIndoor = 1.3, Ncond = 1, InVentOutdoor = 2.66 WHERE Cod = 'VMV20-13';
UPDATE Condizionatori SET PotMaxAssCompr = 3.71, IMaxAssCompr = 6.3, ISpuntoCompr = 38, InVenttotIndoor = 1.3, Ncond = 1, InVentOutdoor = 2.66 WHERE Cod = 'VMV20-20';
UPDATE Condizionatori SET PotMaxAssCompr = 3.71, IMaxAssCompr = 6.3, ISpuntoCompr = 38, InVenttotIndoor = 1.3, Ncond = 1, InVentOutdoor = 2.66 WHERE Cod = 'VMV20-23';
UPDATE Condizionatori SET PotMaxAssCompr = 5.94, IMaxAssCompr = 10.1, ISpuntoCompr = 60, InVenttotIndoor = 2.04, Ncond = 1, InVentOutdoor = 4.35 WHERE Cod = 'VMV32-10';
UPDATE Condizionatori SET PotMaxAssCompr = 5.94, IMaxAssCompr = 10.1, ISpuntoCompr = 60, InVenttotIndoor = 2.04, Ncond = 1, InVentOutdoor = 4.35 WHERE Cod = 'VMV32-13';
UPDATE Condizionatori SET PotMaxAssCompr = 5.94, IMaxAssCompr = 10.1, ISpuntoCompr = 60, InVenttotIndoor = 2.04, Ncond = 1, InVentOutdoor = 4.35 WHERE Cod = 'VMV32-20';
UPDATE Condizionatori SET PotMaxAssCompr = 5.94, IMaxAssCompr = 10.1, ISpuntoCompr = 60, InVenttotIndoor = 2.04, Ncond = 1, InVentOutdoor = 4.35 WHERE Cod = 'VMV32-23';
UPDATE Condizionatori SET PotMaxAssCompr = 7.42, IMaxAssCompr = 12.6, ISpuntoCompr = 76, InVenttotIndoor = 2.59, Ncond = 2, InVentOutdoor = 2.66 WHERE Cod = 'VMV40-10';
UPDATE Condizionatori SET PotMaxAssCompr = 7.42, IMaxAssCompr = 12.6, ISpuntoCompr = 76, InVenttotIndoor = 2.59, Ncond = 2, InVentOutdoor = 2.66 WHERE Cod = 'VMV40-13';
UPDATE Condizionatori SET PotMaxAssCompr = 7.42, IMaxAssCompr = 12.6, ISpuntoCompr = 76, InVenttotIndoor = 2.59, Ncond = 2, InVentOutdoor = 2.66 WHERE Cod = 'VMV40-20';
UPDATE Condizionatori SET PotMaxAssCompr = 7.42, IMaxAssCompr = 12.6, ISpuntoCompr = 76, InVenttotIndoor = 2.59, Ncond = 2, InVentOutdoor = 2.66 WHERE Cod = 'VMV40-23';
UPDATE Condizionatori SET PotMaxAssCompr = 2.97, IMaxAssCompr = 5, ISpuntoCompr = 30, InVenttotIndoor = 0.56, Ncond = 1, InVentOutdoor = 1.45 WHERE Cod = 'VMS08-10';
UPDATE Condizionatori SET PotMaxAssCompr = 2.97, IMaxAssCompr = 5, ISpuntoCompr = 30, InVenttotIndoor = 0.56, Ncond = 1, InVentOutdoor = 1.45 WHERE Cod = 'VMS08-13';
UPDATE Condizionatori SET PotMaxAssCompr = 2.97, IMaxAssCompr = 5, ISpuntoCompr = 30, InVenttotIndoor = 0.56, Ncond = 1, InVentOutdoor = 1.45 WHERE Cod = 'VMS08-20';
UPDATE Condizionatori SET PotMaxAssCompr = 2.97, IMaxAssCompr = 5, ISpuntoCompr = 30, InVenttotIndoor = 0.56, Ncond = 1, InVentOutdoor = 1.45 WHERE Cod = 'VMS08-23';
UPDATE Condizionatori SET PotMaxAssCompr = 4.82, IMaxAssCompr = 8.2, ISpuntoCompr = 49, InVenttotIndoor = 0.83, Ncond = 1, InVentOutdoor = 2.13 WHERE Cod = 'VMS13-10';
UPDATE Condizionatori SET PotMaxAssCompr = 4.82, IMaxAssCompr = 8.2, ISpuntoCompr = 49, InVenttotIndoor = 0.83, Ncond = 1, InVentOutdoor = 2.13 WHERE Cod = 'VMS13-13';
UPDATE Condizionatori SET PotMaxAssCompr = 4.82, IMaxAssCompr = 8.2, ISpuntoCompr = 49, InVenttotIndoor = 0.83, Ncond = 1, InVentOutdoor = 2.13 WHERE Cod = 'VMS13-20';
UPDATE Condizionatori SET PotMaxAssCompr = 4.82, IMaxAssCompr = 8.2, ISpuntoCompr = 49, InVenttotIndoor = 0.83, Ncond = 1, InVentOutdoor = 2.13 WHERE Cod = 'VMS13-23';
