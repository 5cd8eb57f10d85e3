-- Catalogue: packaged air conditioners, the series of each series code, and
-- the data-sheet pictures.

CREATE TABLE Condizionatori (
  Cod TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  codSerie TEXT COLLATE NOCASE,      -- series code of the options the model belongs to
  Serie TEXT COLLATE NOCASE,
  Modello TEXT,
  TipoCompr TEXT,                    -- sort key; "T" keeps the compressor capacity (water-cooled R410A)
  Indice LONG,                       -- sort key within the series
  Refrigerante SHORT,                -- 0 R22, 1 R134a, 2 R407C, 3 R410A
  PfNom SINGLE, PsNom SINGLE, PaNom SINGLE,   -- nominal capacities and power, kW
  PfNomDual SINGLE, PsNomDual SINGLE, PtNom SINGLE, PatNom SINGLE, PtAggNom SINGLE,
  Compr1 TEXT, NCompr1 SHORT, Compr2 TEXT, NCompr2 SHORT,
  BattIndoorED TEXT, nBattIndoorED SHORT, PortataAriaIndoor SINGLE,  -- m³/h of the unit
  BattOutdoor TEXT, nBattOutdoor SHORT, PortataAriaOutdoor SINGLE,
  tipoCond TEXT, Cond1 TEXT, Cond2 TEXT, NCond1 SHORT, nPiastreCond1 SHORT, nPiastreCond2 SHORT, Dtc SINGLE,
  kCorrPf DOUBLE, kCorrPs DOUBLE, kCorrPa DOUBLE, kCorrPt DOUBLE, kCorrPat DOUBLE, kCorrPtAgg DOUBLE,
  kCorrPfDual SINGLE, kCorrPsDual SINGLE,
  TevMinEst SINGLE, TevMaxEst SINGLE, TcMinEst SINGLE, TcMaxEst SINGLE,   -- 0 in TcMaxEst: the series' limits
  TevMinInv SINGLE, TevMaxInv SINGLE, TcMinInv SINGLE, TcMaxInv SINGLE,
  BattIndoorW TEXT, BattAgg1 TEXT, BattAggFcDual TEXT, nBattAggFcDual SINGLE,
  CodImage TEXT, codDescrizione TEXT,
  Disegno TEXT, DisegnoCond TEXT, DisegnoCond_H TEXT, SiglaCondRemoto TEXT,
  CodUmidificatore TEXT, Umidificatore TEXT, Codbattelet TEXT, Potbattelt SINGLE,
  CodBattGas TEXT, PotBattHotGas SINGLE,
  PnVenttotIndoor SINGLE, PotMaxAssUmidif SINGLE, PnVentIndoor SINGLE, PnVentOutdoor SINGLE,
  PotMaxAssCompr SINGLE, Ncond SINGLE, IMaxAssCompr SINGLE, ISpuntoCompr SINGLE,
  InVenttotIndoor SINGLE, InVentOutdoor SINGLE, CorMaxAssUmidif SINGLE
);
CREATE INDEX "Condizionatori.codSerie" ON Condizionatori (codSerie, Serie);

CREATE TABLE Serie (
  codSerie TEXT NOT NULL COLLATE NOCASE,
  Serie TEXT NOT NULL COLLATE NOCASE,
  TevMinEst SINGLE, TevMaxEst SINGLE, TcMinEst SINGLE, TcMaxEst SINGLE,
  TevMinInv SINGLE, TevMaxInv SINGLE, TcMinInv SINGLE, TcMaxInv SINGLE,
  PRIMARY KEY (codSerie, Serie)
);

CREATE TABLE ImageReport (
  brandt TEXT COLLATE NOCASE,
  CodImage TEXT COLLATE NOCASE,
  DefaultImageGrande BOOLEAN,
  ImageGrande TEXT,                  -- file in Archivi/Image
  Eurovent BOOLEAN
);
