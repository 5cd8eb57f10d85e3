-- Price list: list prices of one unit by model code, in the list's currency.
-- Every price column is summed by the look-ups; a Null column counts 0.

-- The currency of every price of the list, one row.
CREATE TABLE Valuta (Valuta TEXT NOT NULL);

CREATE TABLE ListinoCdz (
  Cod TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  Versione_RR DOUBLE, Versione_H DOUBLE, Z DOUBLE, Cond_VJQ DOUBLE, Cond_VJQSL DOUBLE,
  Cond_VJQSSL DOUBLE, RegGiriVent DOUBLE, W_DC DOUBLE, ALNOSTD DOUBLE, "Versione R" DOUBLE
);

CREATE TABLE Listino (
  Cod TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  Base DOUBLE, HR DOUBLE, "HRT-P" DOUBLE, "HRT-S" DOUBLE, SL DOUBLE, SSL DOUBLE, Z DOUBLE,
  SP DOUBLE, PU DOUBLE, SPU DOUBLE
);
