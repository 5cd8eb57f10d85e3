-- Texts database: screen texts, messages, languages, display units, update
-- addresses, download links and the paragraphs of the data sheets.
-- Indexes are named "<table>.<index>"; a declared primary key is "PrimaryKey".

CREATE TABLE TestiVideo (
  Lingua SHORT NOT NULL,
  Form TEXT NOT NULL COLLATE NOCASE,
  d0 TEXT, d1 TEXT, d2 TEXT, d3 TEXT, d4 TEXT, d5 TEXT, d6 TEXT, d7 TEXT, d8 TEXT, d9 TEXT,
  d10 TEXT, d11 TEXT, d12 TEXT, d13 TEXT, d14 TEXT, d15 TEXT, d16 TEXT, d17 TEXT, d18 TEXT, d19 TEXT,
  d20 TEXT, d21 TEXT, d22 TEXT, d23 TEXT, d24 TEXT, d25 TEXT, d26 TEXT, d27 TEXT, d28 TEXT, d29 TEXT,
  d30 TEXT, d31 TEXT, d32 TEXT, d33 TEXT, d34 TEXT, d35 TEXT, d36 TEXT, d37 TEXT, d38 TEXT, d39 TEXT,
  d40 TEXT, d41 TEXT, d42 TEXT, d43 TEXT, d44 TEXT, d45 TEXT, d46 TEXT, d47 TEXT, d48 TEXT, d49 TEXT,
  d50 TEXT, d51 TEXT, d52 TEXT, d53 TEXT, d54 TEXT, d55 TEXT, d56 TEXT, d57 TEXT, d58 TEXT, d59 TEXT,
  d60 TEXT, d61 TEXT, d62 TEXT, d63 TEXT, d64 TEXT, d65 TEXT, d66 TEXT, d67 TEXT, d68 TEXT, d69 TEXT,
  d70 TEXT, d71 TEXT, d72 TEXT, d73 TEXT, d74 TEXT, d75 TEXT, d76 TEXT, d77 TEXT, d78 TEXT, d79 TEXT,
  d80 TEXT, d81 TEXT, d82 TEXT, d83 TEXT, d84 TEXT, d85 TEXT, d86 TEXT, d87 TEXT, d88 TEXT, d89 TEXT,
  d90 TEXT, d91 TEXT, d92 TEXT, d93 TEXT, d94 TEXT, d95 TEXT, d96 TEXT, d97 TEXT, d98 TEXT, d99 TEXT,
  d100 TEXT, d101 TEXT, d102 TEXT, d103 TEXT, d104 TEXT, d105 TEXT, d106 TEXT, d107 TEXT, d108 TEXT,
  d109 TEXT, d110 TEXT, d111 TEXT, d112 TEXT,
  PRIMARY KEY (Lingua, Form)
);

-- Numbered messages (Codice holds numbers and keys such as "5003").
CREATE TABLE Messaggi (
  Codice TEXT NOT NULL COLLATE NOCASE,
  Lingua SHORT NOT NULL,
  Messaggio MEMO,
  Symbol LONG,
  Titolo TEXT,
  VMin SINGLE,
  VMax SINGLE,
  PRIMARY KEY (Codice, Lingua)
);

CREATE TABLE Lingue (
  IDLingua SHORT NOT NULL PRIMARY KEY,
  Lingua TEXT
);

CREATE TABLE LinkDownload (
  Lingua SHORT,
  Link TEXT
);

CREATE TABLE DefaultUM (
  Nome TEXT,
  Indice SHORT,
  Valore BOOLEAN
);

CREATE TABLE LiveUpdate (
  Brandt TEXT,
  URL1 TEXT,
  URL2 TEXT
);

CREATE TABLE SequenzaParagrafi (
  CodDescr TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  LinguaStampa SHORT,
  Par01 TEXT, Par02 TEXT, Par03 TEXT, Par04 TEXT, Par05 TEXT, Par06 TEXT, Par07 TEXT, Par08 TEXT,
  Par09 TEXT, Par10 TEXT, Par11 TEXT, Par12 TEXT, Par13 TEXT, Par14 TEXT, Par15 TEXT
);

CREATE TABLE Paragrafi_2015 (
  Codice TEXT,
  CodParagrafi TEXT,
  Ordinamento LONG
);
