-- Drawings: the files of each drawing code and the print language of a drawing.

CREATE TABLE Unit_Disegni (
  Cod TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  FileDisegno TEXT,
  FileDisegno2 TEXT
);

CREATE TABLE Disegni (
  Cod TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  Lingua SHORT
);
