-- Coil construction materials.
-- pesoSp kg/m3, K thermal conductivity W/(m K) and fAttrito absolute roughness
-- of the tube's inner surface (mm): handbook values for the alloys used in
-- finned coils (Incropera & DeWitt, Fundamentals of Heat and Mass Transfer,
-- table A.1; Moody roughness of drawn tubing and galvanised steel).
-- prTubi, prAlette: list price per kg, EUR (indicative, set by purchasing).
-- KRigatura, ERigatura: factor and mass-flow exponent of the tube-side
-- coefficient (Di / 11.9) * (G / n)^ERigatura * KRigatura, W/(m2 K) with G in kg/h
-- (evaporation 1.18 times it, condensation 0.75 times). Smooth copper: 200, the
-- mean R410A boiling (Gungor & Winterton 1986) and condensing (Shah 1979)
-- coefficients at 40 kg/h per circuit in a 9.52 x 0.30 mm tube, computed by
-- fattore_rigatura.py; inner-grooved tube about 1.6 times that; the steel tube
-- keeps its former share of the smooth copper's. dpfFactor: tube-side
-- pressure-drop factor against the smooth tube.

CREATE TABLE Materiali (
  Codice TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  Materiale TEXT,
  pesoSp DOUBLE,
  fAttrito DOUBLE,
  K DOUBLE,
  Alette BOOLEAN,
  Tubi BOOLEAN,
  prTubi DOUBLE,
  prAlette DOUBLE,
  KRigatura DOUBLE,
  dpfFactor DOUBLE,
  ERigatura DOUBLE
);

INSERT INTO Materiali VALUES ('Al', 'Alluminio', 2710, 0.0015, 222, -1, 0, 0, 4.5, 0, 1, 0);
INSERT INTO Materiali VALUES ('AlPre', 'Alluminio preverniciato', 2710, 0.0015, 222, -1, 0, 0, 5.6, 0, 1, 0);
INSERT INTO Materiali VALUES ('Cu', 'Rame', 8933, 0.0015, 386, -1, -1, 10.5, 11.5, 200, 1, 0.8);
INSERT INTO Materiali VALUES ('CuRig', 'Rame rigato internamente', 8933, 0.0015, 386, 0, -1, 12.0, 0, 320, 1.3, 0.8);
INSERT INTO Materiali VALUES ('CuSn', 'Rame stagnato', 8933, 0.0015, 370, -1, -1, 12.5, 13.5, 200, 1, 0.8);
INSERT INTO Materiali VALUES ('FeZn', 'Acciaio zincato', 7850, 0.15, 50, 0, 0, 0, 0, 0, 1, 0);
INSERT INTO Materiali VALUES ('AISI304', 'Acciaio inox AISI 304', 7900, 0.015, 14.9, 0, -1, 6.5, 0, 165, 1.1, 0.8);
