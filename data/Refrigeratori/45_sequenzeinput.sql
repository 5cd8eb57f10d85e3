-- Input masks of the air-conditioner series codes: character i + 1 of
-- DatiInput is "1" when condition box i (0 to 18) is needed.
--   box 0, 1   chilled-water coil in / out      8   outdoor air
--   10, 12     indoor air dry bulb and RH       14, 15  condenser water in / out
--   18         condensing temperature given by the customer
-- Codes: condenser, unit type, refrigerant, "6", air discharge (plus 2 for
-- the plug fan), version, "0", compressor.

CREATE TABLE IF NOT EXISTS SequenzeInput (
  codSerie TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  DatiInput TEXT
);

-- Every discharge, version and compressor of each unit kind.
CREATE TEMP TABLE cifreVent (d TEXT);
INSERT INTO cifreVent VALUES ('0'), ('1'), ('2'), ('3'), ('4'), ('5');
CREATE TEMP TABLE cifreVers (d TEXT);
INSERT INTO cifreVers VALUES ('0'), ('1'), ('2'), ('3');
CREATE TEMP TABLE cifreCompr (d TEXT);
INSERT INTO cifreCompr VALUES ('0'), ('1');
CREATE TEMP TABLE cifreRefr (d TEXT);
INSERT INTO cifreRefr VALUES ('0'), ('1'), ('2'), ('4');

-- Unit kinds: condenser digit, unit-type digit, refrigerants, mask.
CREATE TEMP TABLE tipiUnita (cond TEXT, tipo TEXT, acqua INTEGER, maschera TEXT);
INSERT INTO tipiUnita VALUES
  ('0', '0', 0, '0000000010101000000'),  -- maker's air-cooled remote condensers
  ('1', '0', 0, '0000000010101000000'),
  ('2', '0', 0, '0000000010101000000'),
  ('5', '0', 0, '0000000010101000000'),
  ('6', '0', 0, '0000000010101000000'),
  ('3', '0', 0, '0000000010101000001'),  -- condenser by the customer: condensing temperature
  ('4', '1', 0, '0000000000101011000'),  -- water-cooled
  ('4', '2', 0, '0000000000101011000'),  -- tower or dry-cooler water
  ('4', '4', 0, '0000000000101011000'),  -- well water
  ('4', '3', 1, '1100000000101000000'),  -- chilled water
  ('4', '5', 1, '1100000000101000000');  -- high-temperature water

INSERT INTO SequenzeInput (codSerie, DatiInput)
SELECT t.cond || t.tipo || r.d || '6' || v.d || s.d || '0' || c.d, t.maschera
FROM tipiUnita t, cifreVent v, cifreVers s, cifreCompr c,
     (SELECT d FROM cifreRefr UNION ALL SELECT '3') r
WHERE (t.acqua = 1) = (r.d = '3');

DROP TABLE tipiUnita;
DROP TABLE cifreRefr;
DROP TABLE cifreCompr;
DROP TABLE cifreVers;
DROP TABLE cifreVent;
