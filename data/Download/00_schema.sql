-- Releases known to the update check and the one installed.

CREATE TABLE Download (
  NomeDownload TEXT,
  NomeLeggimi TEXT,
  Scaricato BOOLEAN,
  Versione TEXT,
  ordinamento LONG
);
