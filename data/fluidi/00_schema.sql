-- Heat-transfer fluids: names per language, antifreeze concentrations and
-- property points against temperature (columns "0" to "50").

CREATE TABLE Fluidi (
  Lingua SHORT NOT NULL,
  Codice SHORT NOT NULL,
  Fluido TEXT,
  cpf DOUBLE,
  PRIMARY KEY (Lingua, Codice)
);

CREATE TABLE Concentrazioni (
  Codice SHORT,
  Concentrazione TEXT
);

CREATE TABLE CoeffFluidi (
  Fluido SHORT NOT NULL,
  S TEXT NOT NULL COLLATE NOCASE,
  "0" DOUBLE, "1" DOUBLE, "2" DOUBLE, "3" DOUBLE, "4" DOUBLE, "5" DOUBLE, "6" DOUBLE, "7" DOUBLE,
  "8" DOUBLE, "9" DOUBLE, "10" DOUBLE, "11" DOUBLE, "12" DOUBLE, "13" DOUBLE, "14" DOUBLE, "15" DOUBLE,
  "16" DOUBLE, "17" DOUBLE, "18" DOUBLE, "19" DOUBLE, "20" DOUBLE, "21" DOUBLE, "22" DOUBLE, "23" DOUBLE,
  "24" DOUBLE, "25" DOUBLE, "26" DOUBLE, "27" DOUBLE, "28" DOUBLE, "29" DOUBLE, "30" DOUBLE, "31" DOUBLE,
  "32" DOUBLE, "33" DOUBLE, "34" DOUBLE, "35" DOUBLE, "36" DOUBLE, "37" DOUBLE, "38" DOUBLE, "39" DOUBLE,
  "40" DOUBLE, "41" DOUBLE, "42" DOUBLE, "43" DOUBLE, "44" DOUBLE, "45" DOUBLE, "46" DOUBLE, "47" DOUBLE,
  "48" DOUBLE, "49" DOUBLE, "50" DOUBLE,
  PRIMARY KEY (Fluido, S)
);
