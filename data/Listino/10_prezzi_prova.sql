-- A first pair of rows; the prices of the shipped series come with them.
INSERT INTO ListinoCdz (Cod, Versione_RR, Versione_H, Z, Cond_VJQ, RegGiriVent, "Versione R")
  VALUES ('9001', 10500, 0, 0, 1250, 180.5, 0);
INSERT INTO Listino (Cod, Base, HR, "HRT-P", "HRT-S", SL, SSL, Z, SP, PU, SPU)
  VALUES ('9101', 21300, 0, 0, 0, 950, 0, 0, 1400, 2100, 3300);
