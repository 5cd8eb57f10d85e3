-- The refrigerant table database: saturation, superheated vapour and
-- subcooled liquid of every refrigerant, read through cls_Refr.

CREATE TABLE Saturazione (
  Refrigerante TEXT NOT NULL COLLATE NOCASE,
  TDew SINGLE, TBubble SINGLE, P SINGLE,
  Dl SINGLE, Dv SINGLE, Hl SINGLE, Hv SINGLE, Sl SINGLE, Sv SINGLE,
  Cvl SINGLE, Cvv SINGLE, Cpl SINGLE, Cpv SINGLE, HeatVapor SINGLE,
  Tml SINGLE, Tmv SINGLE, vl SINGLE, vv SINGLE, cdtl SINGLE, cdtv SINGLE
);
CREATE INDEX "Saturazione.Refrigerante" ON Saturazione (Refrigerante, TDew, P);

CREATE TABLE Vapore (
  Refrigerante TEXT NOT NULL COLLATE NOCASE,
  T SINGLE, P SINGLE, d SINGLE, H SINGLE, S SINGLE, Cp SINGLE, Cv SINGLE, v SINGLE, cdt SINGLE
);
CREATE INDEX "Vapore.Refrigerante" ON Vapore (Refrigerante, T, P);

CREATE TABLE Liquido (
  Refrigerante TEXT NOT NULL COLLATE NOCASE,
  T SINGLE, P SINGLE, d SINGLE, H SINGLE, S SINGLE, Cp SINGLE, Cv SINGLE, v SINGLE, cdt SINGLE
);
CREATE INDEX "Liquido.Refrigerante" ON Liquido (Refrigerante, T, P);
