-- Catalogue: the exchanger tables kept open while the main menu is loaded.

CREATE TABLE Batterie (
  Cod TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  Descrizione TEXT,
  NumRanghi DOUBLE,
  Alim DOUBLE,
  DiamTubi DOUBLE,
  Geom TEXT,
  A DOUBLE,
  B DOUBLE,
  Kv SINGLE,
  PassoAlette DOUBLE,
  kBatterie SINGLE,
  KdpAria SINGLE
);

CREATE TABLE Evaporatori (
  Cod TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  supScambio SINGLE, NTubiTotale SINGLE, Lunghezza SINGLE, DiametroTubi SINGLE,
  vw SINGLE, Mn SINGLE, Dpn SINGLE, esp SINGLE, kCorr SINGLE, qwMin SINGLE, qwMax SINGLE
);

CREATE TABLE EvaporatoriPiastre (
  Cod TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  supScambio SINGLE, NPiastreNom SINGLE, vw SINGLE, Mn SINGLE, Dpn SINGLE,
  kCorr SINGLE, qwMin SINGLE, qwMax SINGLE
);

CREATE TABLE CondensatoriFT (
  Cod TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  supScambio SINGLE, nPassiNom SINGLE, vw SINGLE, Mn SINGLE, Dpn SINGLE, kCorr SINGLE
);

CREATE TABLE CondensatoriPiastre (
  Cod TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  supScambio SINGLE, NPiastreNom SINGLE, vw SINGLE, Mn SINGLE, Dpn SINGLE, kCorr SINGLE
);
