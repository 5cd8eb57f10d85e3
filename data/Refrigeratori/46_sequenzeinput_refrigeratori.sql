-- Input masks of the chiller and condensing-unit series codes (seven digits:
-- condensation, unit type, refrigerant, recovery, fans, version, exchangers).
-- Character i + 1 of DatiInput is "1" when condition box i (0 to 27) is needed:
--   0, 1    user water in / out, cooling        2, 3    user water in / out, heating
--   4, 5    water in and outdoor air, free cooling
--   6, 7    condenser water in / out, cooling   8, 9    source water in / out, heating
--   12, 13  recovery water in / out             18, 19  outdoor air, cooling / heating
--   27      outdoor relative humidity, heating
--   21, 22  evaporating temperature given, cooling / heating
--   24, 26  condensing temperature given, cooling / heating
-- The unit type decides the boxes, water condensation swaps the outdoor air
-- for the condenser water, and any heat recovery adds its water.

CREATE TEMP TABLE maschereTipo (tipo TEXT, aria TEXT, acqua TEXT);
INSERT INTO maschereTipo VALUES
  ('0', '1100000000000000001000000000', '1100001100000000000000000000'),  -- chiller
  ('1', '1111000000000000001100000001', '1111001111000000000000000000'),  -- heat pump
  ('2', '1100000000000000000000001000', '1100000000000000000000001000'),  -- without condenser
  ('3', '0000000000000000001001000000', '0000001100000000000001000000'),  -- condensing unit
  ('4', '1100110000000000001000000000', '1100111100000000000000000000'),  -- free cooling
  ('5', '1111000000000000000000101000', '1111000000000000000000101000'),  -- reversible, without condenser
  ('6', '0000000000000000001101000011', '0000001111000000000001000010'),  -- reversible condensing unit
  ('7', '1100000000000000001000000000', '1100001100000000000000000000'),  -- high-temperature chiller
  ('8', '1111000000000000001100000001', '1111001111000000000000000000'),  -- high-temperature heat pump
  ('9', '1100000000000000001000000000', '1100001100000000000000000000');  -- chiller, second line

CREATE TEMP TABLE cifre (d TEXT);
INSERT INTO cifre VALUES ('0'), ('1'), ('2'), ('3'), ('4');

CREATE TEMP TABLE maschereRefrigeratori AS
SELECT c.d || t.tipo || r.d || rc.d || v.d || vs.d || s.d AS codSerie,
       CASE WHEN c.d = '1' THEN t.acqua ELSE t.aria END AS base,
       rc.d AS recupero
FROM cifre c, maschereTipo t, cifre r, cifre rc, cifre v, cifre vs, cifre s
WHERE c.d <= '2' AND r.d <= '3' AND rc.d <= '3' AND v.d <= '3' AND s.d <= '2';

INSERT INTO SequenzeInput (codSerie, DatiInput)
SELECT codSerie,
       CASE WHEN recupero = '0' THEN base ELSE substr(base, 1, 12) || '11' || substr(base, 15) END
FROM maschereRefrigeratori;

DROP TABLE maschereRefrigeratori;
DROP TABLE cifre;
DROP TABLE maschereTipo;
