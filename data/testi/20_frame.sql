-- Languages, screen texts and messages of the application frame (main menu,
-- unit-type chooser, units form, password form), and the display units shipped as default.
-- Language 0 is Italian, language 1 English.

INSERT INTO Lingue (IDLingua, Lingua) VALUES (0, 'ITALIANO');
INSERT INTO Lingue (IDLingua, Lingua) VALUES (1, 'ENGLISH');

INSERT INTO TestiVideo (Lingua, Form, d3, d4, d5, d6, d10, d11, d12, d13, d14, d21, d22, d23, d24, d25, d26, d27,
                        d28, d29, d48, d70)
VALUES (0, 'frmPrincipaleAGE', 'Refrigeratori e pompe di calore', 'Versione 1.0', 'Link download', 'Esci',
        'ITALIANO', 'ENGLISH', 'DEUTSCH', 'FRANÇAIS', 'ESPAÑOL', 'Condizionatori autonomi monoblocco',
        'Belvanta - Condizionatori', 'Una flessibilità totale', 'per risposte ad alta specificità', 'RUSSIAN',
        'Unità di misura', 'E'' disponibile un aggiornamento del software. Effettuare il download?', 'SI', 'NO',
        '© Orvisel. Tutti i diritti riservati.', 'Orvisel - Menù principale');
INSERT INTO TestiVideo (Lingua, Form, d3, d4, d5, d6, d10, d11, d12, d13, d14, d21, d22, d23, d24, d25, d26, d27,
                        d28, d29, d48, d70)
VALUES (1, 'frmPrincipaleAGE', 'Chillers and heat pumps', 'Version 1.0', 'Download link', 'Exit',
        'ITALIANO', 'ENGLISH', 'DEUTSCH', 'FRANÇAIS', 'ESPAÑOL', 'Packaged air conditioners',
        'Belvanta - Air conditioners', 'Total flexibility', 'for highly specific answers', 'RUSSIAN',
        'Units of measure', 'A software update is available. Download it?', 'YES', 'NO',
        '© Orvisel. All rights reserved.', 'Orvisel - Main menu');

INSERT INTO TestiVideo (Lingua, Form, d0, d1, d2, d3, d4, d5, d6, d7, d8, d70)
VALUES (0, 'FrmFiltro', 'Selezione tipo unità', 'Con condensazione ad aria', 'Acqua refrigerata',
        'Con condensazione ad acqua', 'Standard', 'Dual Fluid', 'Free Cooling', 'Dual Coils', 'Conferma',
        'Tipo di unità');
INSERT INTO TestiVideo (Lingua, Form, d0, d1, d2, d3, d4, d5, d6, d7, d8, d70)
VALUES (1, 'FrmFiltro', 'Unit type selection', 'Air-cooled condensing', 'Chilled water',
        'Water-cooled condensing', 'Standard', 'Dual Fluid', 'Free Cooling', 'Dual Coils', 'Confirm',
        'Unit type');

INSERT INTO TestiVideo (Lingua, Form, d0, d1, d2, d3, d4, d5, d6, d7, d70)
VALUES (0, 'frmUnits', 'Portata aria', 'Potenza', 'Portata liquido', 'Perdita di carico aria',
        'Perdita di carico liquido', 'Temperatura', 'Velocità aria', 'Conferma', 'Unità di misura');
INSERT INTO TestiVideo (Lingua, Form, d0, d1, d2, d3, d4, d5, d6, d7, d70)
VALUES (1, 'frmUnits', 'Air flow', 'Capacity', 'Liquid flow', 'Air pressure drop',
        'Liquid pressure drop', 'Temperature', 'Air speed', 'Confirm', 'Units');

INSERT INTO TestiVideo (Lingua, Form, d0, d1, d2)
VALUES (0, 'frmPassword', 'Inserire la password', 'OK', 'Allineamento');
INSERT INTO TestiVideo (Lingua, Form, d0, d1, d2)
VALUES (1, 'frmPassword', 'Insert your password', 'OK', 'Calibration');

-- 5003: confirm in the unit-type chooser with no type chosen (shown with the
-- caller's buttons). 5004: the chosen display units could not be stored.
-- 5005: a password typed cannot be checked, the catalogue being unreadable.
INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo)
VALUES ('5003', 0, 'Scegliere un tipo di unità nell''elenco.', 48, 'Orvisel');
INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo)
VALUES ('5003', 1, 'Choose a unit type in the list.', 48, 'Orvisel');
INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo)
VALUES ('5004', 0, 'Impossibile salvare le unità di misura scelte.', 48, 'Orvisel');
INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo)
VALUES ('5004', 1, 'The chosen units of measure cannot be saved.', 48, 'Orvisel');
INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo)
VALUES ('5005', 0, 'Impossibile verificare la password: il catalogo delle unità non si può leggere.', 48, 'Orvisel');
INSERT INTO Messaggi (Codice, Lingua, Messaggio, Symbol, Titolo)
VALUES ('5005', 1, 'The password cannot be checked: the unit catalogue cannot be read.', 48, 'Orvisel');

-- Display units shipped: m³/h, kW, l/s, Pa, kPa, °C, m/s.
INSERT INTO DefaultUM (Nome, Indice, Valore) VALUES ('optAirFlowUM', 1, -1);
INSERT INTO DefaultUM (Nome, Indice, Valore) VALUES ('optCapUM', 1, -1);
INSERT INTO DefaultUM (Nome, Indice, Valore) VALUES ('optLiquidFlowUM', 1, -1);
INSERT INTO DefaultUM (Nome, Indice, Valore) VALUES ('optdpAirUM', 1, -1);
INSERT INTO DefaultUM (Nome, Indice, Valore) VALUES ('optdpLiqUM', 1, -1);
INSERT INTO DefaultUM (Nome, Indice, Valore) VALUES ('optTemp', 1, -1);
INSERT INTO DefaultUM (Nome, Indice, Valore) VALUES ('optVel', 1, -1);
