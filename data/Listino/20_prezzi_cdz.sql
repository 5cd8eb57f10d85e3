-- List prices of the shipped air-conditioner series (euro, one unit): the
-- indoor unit (Versione_RR), its remote air-cooled condenser (Cond_VJQ) and
-- the condenser fan speed control (RegGiriVent); the look-up sums every column.

INSERT INTO ListinoCdz (Cod, Versione_RR, Cond_VJQ, RegGiriVent) VALUES
('VKA06', 6360, 1470, 260),
('VKA08', 6930, 1600, 260),
('VKA10', 7710, 1780, 260),
('VKA13', 8860, 2050, 260),
('VKA16', 10010, 2320, 260),
('VKB25', 13740, 3180, 380),
('VKB40', 19110, 4420, 380),
('VKB50', 22800, 5280, 380),
('VKB60', 26700, 6180, 380),
('VKB80', 34320, 7950, 380),
('VKB100', 41700, 9660, 380),
('VKC08', 7060, 1630, 260),
('VKC13', 8980, 2080, 260),
('VKC20', 11690, 2700, 260),
('VKC32', 16400, 3800, 380),
('VKC40', 19440, 4500, 380);
