-- Mixture property table of the refrigerants and the water-steam table.

CREATE TABLE PropMiscele (
  Miscela TEXT NOT NULL COLLATE NOCASE,
  T DOUBLE NOT NULL,
  P SINGLE,
  HXL SINGLE, HL SINGLE, HV SINGLE, HXV SINGLE, HSURR SINGLE,
  CPL SINGLE, CPV SINGLE, CTL SINGLE,
  DL SINGLE, DV SINGLE,
  RMUL SINGLE, RMUV SINGLE,
  PRIMARY KEY (Miscela, T)
);
CREATE INDEX "PropMiscele.Pressione" ON PropMiscele (Miscela, P);

CREATE TABLE Vapore (
  T DOUBLE NOT NULL PRIMARY KEY,
  PSat SINGLE,
  CalVap SINGLE,
  volSp SINGLE
);
CREATE INDEX "Vapore.T" ON Vapore (T);
CREATE INDEX "Vapore.PSat" ON Vapore (PSat);
