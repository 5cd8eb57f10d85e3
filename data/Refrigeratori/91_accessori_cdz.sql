-- Written by genera_accessori_cdz.py: electric heaters and humidifiers of the
-- VKW chilled-water air conditioners, one family per size, with their
-- absorbed power (kW) and current (A, 400 V three phase).

CREATE TABLE IF NOT EXISTS BatteriaEL (
  CodBattEL TEXT COLLATE NOCASE, CodVideo TEXT, AssElet SINGLE, AssCorr SINGLE
);
CREATE TABLE IF NOT EXISTS Umidificazione (
  CodUmidificatore TEXT COLLATE NOCASE, Umidif TEXT, AssElet SINGLE, AssCorr SINGLE
);

INSERT INTO BatteriaEL (CodBattEL, CodVideo, AssElet, AssCorr) VALUES
('BEVKW06', 'BEVKW06-1', 1.5, 2.2),
('BEVKW06', 'BEVKW06-2', 3, 4.3),
('BEVKW06', 'BEVKW06-3', 4.5, 6.5),
('BEVKW12', 'BEVKW12-1', 3, 4.3),
('BEVKW12', 'BEVKW12-2', 6, 8.7),
('BEVKW12', 'BEVKW12-3', 9, 13),
('BEVKW20', 'BEVKW20-1', 4.5, 6.5),
('BEVKW20', 'BEVKW20-2', 9, 13),
('BEVKW20', 'BEVKW20-3', 13.5, 19.5),
('BEVKW28', 'BEVKW28-1', 6, 8.7),
('BEVKW28', 'BEVKW28-2', 12, 17.3),
('BEVKW28', 'BEVKW28-3', 18, 26),
('BEVKW42', 'BEVKW42-1', 9, 13),
('BEVKW42', 'BEVKW42-2', 18, 26),
('BEVKW42', 'BEVKW42-3', 27, 39),
('BEVKW57', 'BEVKW57-1', 12, 17.3),
('BEVKW57', 'BEVKW57-2', 24, 34.6),
('BEVKW57', 'BEVKW57-3', 36, 52);

INSERT INTO Umidificazione (CodUmidificatore, Umidif, AssElet, AssCorr) VALUES
('UMVKW06', '4 kg/h', 3, 4.3),
('UMVKW06', '8 kg/h', 6, 8.7),
('UMVKW12', '4 kg/h', 3, 4.3),
('UMVKW12', '8 kg/h', 6, 8.7),
('UMVKW20', '4 kg/h', 3, 4.3),
('UMVKW20', '8 kg/h', 6, 8.7),
('UMVKW20', '12 kg/h', 9, 13),
('UMVKW28', '8 kg/h', 6, 8.7),
('UMVKW28', '12 kg/h', 9, 13),
('UMVKW28', '16 kg/h', 12, 17.3),
('UMVKW42', '12 kg/h', 9, 13),
('UMVKW42', '16 kg/h', 12, 17.3),
('UMVKW42', '20 kg/h', 15, 21.7),
('UMVKW57', '16 kg/h', 12, 17.3),
('UMVKW57', '20 kg/h', 15, 21.7),
('UMVKW57', '24 kg/h', 18, 26);

UPDATE Condizionatori SET Umidificatore = '3', PotMaxAssUmidif = 3, CorMaxAssUmidif = 4.3 WHERE Serie = 'VKL' AND CodUmidificatore = 'UMVKW06';
UPDATE Condizionatori SET Codbattelet = 'BEVKW06' WHERE Serie = 'VKW' AND Modello = '06' AND Codbattelet IS NOT NULL;
UPDATE Condizionatori SET CodUmidificatore = 'UMVKW06', Umidificatore = '3', PotMaxAssUmidif = 3, CorMaxAssUmidif = 4.3 WHERE Serie = 'VKW' AND Modello = '06' AND CodUmidificatore IS NOT NULL;
UPDATE Condizionatori SET Codbattelet = 'BEVKW06' WHERE Serie = 'VKWT' AND Modello = '06' AND Codbattelet IS NOT NULL;
UPDATE Condizionatori SET CodUmidificatore = 'UMVKW06', Umidificatore = '3', PotMaxAssUmidif = 3, CorMaxAssUmidif = 4.3 WHERE Serie = 'VKWT' AND Modello = '06' AND CodUmidificatore IS NOT NULL;
UPDATE Condizionatori SET Codbattelet = 'BEVKW06' WHERE Serie = 'VKD' AND Modello = '06' AND Codbattelet IS NOT NULL;
UPDATE Condizionatori SET CodUmidificatore = 'UMVKW06', Umidificatore = '3', PotMaxAssUmidif = 3, CorMaxAssUmidif = 4.3 WHERE Serie = 'VKD' AND Modello = '06' AND CodUmidificatore IS NOT NULL;
UPDATE Condizionatori SET Umidificatore = '3', PotMaxAssUmidif = 3, CorMaxAssUmidif = 4.3 WHERE Serie = 'VKL' AND CodUmidificatore = 'UMVKW12';
UPDATE Condizionatori SET Codbattelet = 'BEVKW12' WHERE Serie = 'VKW' AND Modello = '12' AND Codbattelet IS NOT NULL;
UPDATE Condizionatori SET CodUmidificatore = 'UMVKW12', Umidificatore = '3', PotMaxAssUmidif = 3, CorMaxAssUmidif = 4.3 WHERE Serie = 'VKW' AND Modello = '12' AND CodUmidificatore IS NOT NULL;
UPDATE Condizionatori SET Codbattelet = 'BEVKW12' WHERE Serie = 'VKWT' AND Modello = '12' AND Codbattelet IS NOT NULL;
UPDATE Condizionatori SET CodUmidificatore = 'UMVKW12', Umidificatore = '3', PotMaxAssUmidif = 3, CorMaxAssUmidif = 4.3 WHERE Serie = 'VKWT' AND Modello = '12' AND CodUmidificatore IS NOT NULL;
UPDATE Condizionatori SET Codbattelet = 'BEVKW12' WHERE Serie = 'VKD' AND Modello = '12' AND Codbattelet IS NOT NULL;
UPDATE Condizionatori SET CodUmidificatore = 'UMVKW12', Umidificatore = '3', PotMaxAssUmidif = 3, CorMaxAssUmidif = 4.3 WHERE Serie = 'VKD' AND Modello = '12' AND CodUmidificatore IS NOT NULL;
UPDATE Condizionatori SET Umidificatore = '6', PotMaxAssUmidif = 6, CorMaxAssUmidif = 8.7 WHERE Serie = 'VKL' AND CodUmidificatore = 'UMVKW20';
UPDATE Condizionatori SET Codbattelet = 'BEVKW20' WHERE Serie = 'VKW' AND Modello = '20' AND Codbattelet IS NOT NULL;
UPDATE Condizionatori SET CodUmidificatore = 'UMVKW20', Umidificatore = '6', PotMaxAssUmidif = 6, CorMaxAssUmidif = 8.7 WHERE Serie = 'VKW' AND Modello = '20' AND CodUmidificatore IS NOT NULL;
UPDATE Condizionatori SET Codbattelet = 'BEVKW20' WHERE Serie = 'VKWT' AND Modello = '20' AND Codbattelet IS NOT NULL;
UPDATE Condizionatori SET CodUmidificatore = 'UMVKW20', Umidificatore = '6', PotMaxAssUmidif = 6, CorMaxAssUmidif = 8.7 WHERE Serie = 'VKWT' AND Modello = '20' AND CodUmidificatore IS NOT NULL;
UPDATE Condizionatori SET Codbattelet = 'BEVKW20' WHERE Serie = 'VKD' AND Modello = '20' AND Codbattelet IS NOT NULL;
UPDATE Condizionatori SET CodUmidificatore = 'UMVKW20', Umidificatore = '6', PotMaxAssUmidif = 6, CorMaxAssUmidif = 8.7 WHERE Serie = 'VKD' AND Modello = '20' AND CodUmidificatore IS NOT NULL;
UPDATE Condizionatori SET Umidificatore = '9', PotMaxAssUmidif = 9, CorMaxAssUmidif = 13 WHERE Serie = 'VKL' AND CodUmidificatore = 'UMVKW28';
UPDATE Condizionatori SET Codbattelet = 'BEVKW28' WHERE Serie = 'VKW' AND Modello = '28' AND Codbattelet IS NOT NULL;
UPDATE Condizionatori SET CodUmidificatore = 'UMVKW28', Umidificatore = '9', PotMaxAssUmidif = 9, CorMaxAssUmidif = 13 WHERE Serie = 'VKW' AND Modello = '28' AND CodUmidificatore IS NOT NULL;
UPDATE Condizionatori SET Codbattelet = 'BEVKW28' WHERE Serie = 'VKWT' AND Modello = '28' AND Codbattelet IS NOT NULL;
UPDATE Condizionatori SET CodUmidificatore = 'UMVKW28', Umidificatore = '9', PotMaxAssUmidif = 9, CorMaxAssUmidif = 13 WHERE Serie = 'VKWT' AND Modello = '28' AND CodUmidificatore IS NOT NULL;
UPDATE Condizionatori SET Codbattelet = 'BEVKW28' WHERE Serie = 'VKD' AND Modello = '28' AND Codbattelet IS NOT NULL;
UPDATE Condizionatori SET CodUmidificatore = 'UMVKW28', Umidificatore = '9', PotMaxAssUmidif = 9, CorMaxAssUmidif = 13 WHERE Serie = 'VKD' AND Modello = '28' AND CodUmidificatore IS NOT NULL;
UPDATE Condizionatori SET Umidificatore = '12', PotMaxAssUmidif = 12, CorMaxAssUmidif = 17.3 WHERE Serie = 'VKL' AND CodUmidificatore = 'UMVKW42';
UPDATE Condizionatori SET Codbattelet = 'BEVKW42' WHERE Serie = 'VKW' AND Modello = '42' AND Codbattelet IS NOT NULL;
UPDATE Condizionatori SET CodUmidificatore = 'UMVKW42', Umidificatore = '12', PotMaxAssUmidif = 12, CorMaxAssUmidif = 17.3 WHERE Serie = 'VKW' AND Modello = '42' AND CodUmidificatore IS NOT NULL;
UPDATE Condizionatori SET Codbattelet = 'BEVKW42' WHERE Serie = 'VKWT' AND Modello = '42' AND Codbattelet IS NOT NULL;
UPDATE Condizionatori SET CodUmidificatore = 'UMVKW42', Umidificatore = '12', PotMaxAssUmidif = 12, CorMaxAssUmidif = 17.3 WHERE Serie = 'VKWT' AND Modello = '42' AND CodUmidificatore IS NOT NULL;
UPDATE Condizionatori SET Codbattelet = 'BEVKW42' WHERE Serie = 'VKD' AND Modello = '42' AND Codbattelet IS NOT NULL;
UPDATE Condizionatori SET CodUmidificatore = 'UMVKW42', Umidificatore = '12', PotMaxAssUmidif = 12, CorMaxAssUmidif = 17.3 WHERE Serie = 'VKD' AND Modello = '42' AND CodUmidificatore IS NOT NULL;
UPDATE Condizionatori SET Umidificatore = '15', PotMaxAssUmidif = 15, CorMaxAssUmidif = 21.7 WHERE Serie = 'VKL' AND CodUmidificatore = 'UMVKW57';
UPDATE Condizionatori SET Codbattelet = 'BEVKW57' WHERE Serie = 'VKW' AND Modello = '57' AND Codbattelet IS NOT NULL;
UPDATE Condizionatori SET CodUmidificatore = 'UMVKW57', Umidificatore = '15', PotMaxAssUmidif = 15, CorMaxAssUmidif = 21.7 WHERE Serie = 'VKW' AND Modello = '57' AND CodUmidificatore IS NOT NULL;
UPDATE Condizionatori SET Codbattelet = 'BEVKW57' WHERE Serie = 'VKWT' AND Modello = '57' AND Codbattelet IS NOT NULL;
UPDATE Condizionatori SET CodUmidificatore = 'UMVKW57', Umidificatore = '15', PotMaxAssUmidif = 15, CorMaxAssUmidif = 21.7 WHERE Serie = 'VKWT' AND Modello = '57' AND CodUmidificatore IS NOT NULL;
UPDATE Condizionatori SET Codbattelet = 'BEVKW57' WHERE Serie = 'VKD' AND Modello = '57' AND Codbattelet IS NOT NULL;
UPDATE Condizionatori SET CodUmidificatore = 'UMVKW57', Umidificatore = '15', PotMaxAssUmidif = 15, CorMaxAssUmidif = 21.7 WHERE Serie = 'VKD' AND Modello = '57' AND CodUmidificatore IS NOT NULL;
