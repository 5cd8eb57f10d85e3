-- Fin-and-tube geometries of the coil model, one row per geometry code.
-- Lengths in mm: Di, De inner and outer tube diameter, PTubi tube pitch across
-- the air flow, PRanghi row pitch, SpAlette standard fin thickness.
-- kGeometria: tube-side resistance factor (about the ratio of air-side to
-- tube-side surface at the usual fin pitch); kByPass: bypass factor scale.
-- KiAlto, KiBasso, ERe: a power-law water side (KiAlto Re^ERe Pr^0.4, KiBasso
-- Graetz^0.3) that the coil model no longer reads: its water or antifreeze side is
-- Gnielinski's laminar, transitional and turbulent law (VDI Heat Atlas G1), which
-- holds for every fluid; the columns stay for the file's layout.
-- FCorr*: effectiveness correction per coil type (FCorrBFA: the rows of a
-- chilled-water coil against counterflow, fattore_ranghi.py); dpa, dpb, dpc: dry air-side
-- drop dpa × rows^dpb × Va^dpc Pa at a fin pitch of 2.1 mm.
-- confTubi, FCorrBC, FCorrBE, KCorrDeum, FCorrDpAria: the physical coil model
-- (1 = staggered tubes).

CREATE TABLE ParametriBatterie (
  Geometria TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  Descrizione TEXT,
  kGeometria SINGLE,
  kByPass SINGLE,
  SpAlette SINGLE,
  Di SINGLE,
  De SINGLE,
  PTubi SINGLE,
  PRanghi SINGLE,
  KiAlto SINGLE,
  KiBasso SINGLE,
  ERe SINGLE,
  FCorrBFA SINGLE,
  FCorrBED SINGLE,
  FCorrBCA SINGLE,
  FCorrBCC SINGLE,
  dpa SINGLE,
  dpb SINGLE,
  dpc SINGLE,
  confTubi SHORT,
  FCorrBC SINGLE,
  FCorrBE SINGLE,
  KCorrDeum SINGLE,
  FCorrDpAria SINGLE
);

INSERT INTO ParametriBatterie VALUES
('20', 'Tubo 3/8" (9.52 x 0.30), passo 25 x 21.65 sfalsato', 15, 0.6, 0.12, 8.92, 9.52, 25, 21.65,
  0.000529, 1.86, 1.2, 1, 0.9, 0.95, 0.95, 3.8, 0.95, 1.65, 1, 0.95, 0.9, 1, 1),
('32', 'Tubo 1/2" (12.70 x 0.40), passo 31.75 x 27.5 sfalsato', 18, 0.6, 0.15, 11.9, 12.7, 31.75, 27.5,
  0.00187, 1.86, 1.063, 1, 0.9, 0.95, 0.95, 4.5, 0.95, 1.65, 1, 0.95, 0.9, 1, 1),
('36', 'Tubo 5/8" (15.88 x 0.50), passo 38.1 x 33 sfalsato', 18, 0.6, 0.2, 14.88, 15.88, 38.1, 33,
  0.00368, 1.86, 0.9915, 1, 0.9, 0.95, 0.95, 5, 0.95, 1.65, 1, 0.95, 0.9, 1, 1),
('52', 'Tubo 5/8" (15.88 x 0.50), passo 50 x 43.3 sfalsato', 25, 0.6, 0.2, 14.88, 15.88, 50, 43.3,
  0.00368, 1.86, 0.9915, 1, 0.9, 0.95, 0.95, 5.5, 0.95, 1.65, 1, 0.95, 0.9, 1, 1);
