-- Texts of the data-sheet paragraphs by paragraph code and language (0
-- Italian, 1 English). The paragraph codes of a unit come from
-- SequenzaParagrafi (Par01..Par15) through Paragrafi_2015, in its order.

CREATE TABLE Paragrafi (
  CodParagrafo TEXT NOT NULL COLLATE NOCASE,
  Lingua SHORT NOT NULL,
  Titolo TEXT,
  Testo MEMO,
  PRIMARY KEY (CodParagrafo, Lingua)
);

INSERT INTO Paragrafi VALUES
('STRUTTURA', 0, 'Struttura', 'Pannellatura in lamiera zincata verniciata a polveri, isolata internamente con materassino fonoassorbente; pannelli frontali asportabili per la manutenzione.'),
('STRUTTURA', 1, 'Cabinet', 'Galvanised steel panels, powder painted and lined inside with sound-absorbing insulation; front panels removable for maintenance.'),
('COMPRESSORI', 0, 'Compressori', 'Compressori ermetici scroll montati su supporti antivibranti, con protezione termica interna e resistenza del carter.'),
('COMPRESSORI', 1, 'Compressors', 'Hermetic scroll compressors on anti-vibration mounts, with internal thermal protection and crankcase heater.'),
('BATTERIA', 0, 'Batteria evaporante', 'Batteria a pacco alettato con tubi in rame e alette in alluminio, bacinella di raccolta condensa in acciaio inossidabile.'),
('BATTERIA', 1, 'Evaporator coil', 'Finned coil with copper tubes and aluminium fins, stainless steel condensate tray.'),
('VENTILATORI', 0, 'Ventilatori', 'Ventilatori centrifughi a doppia aspirazione direttamente accoppiati, bilanciati staticamente e dinamicamente.'),
('VENTILATORI', 1, 'Fans', 'Double-inlet centrifugal fans, direct driven, statically and dynamically balanced.'),
('FILTRI', 0, 'Filtri', 'Filtri aria rigenerabili in fibra sintetica, classe G4, estraibili dal fronte.'),
('FILTRI', 1, 'Filters', 'Washable synthetic-fibre air filters, class G4, removable from the front.'),
('QUADRO', 0, 'Quadro elettrico', 'Quadro elettrico a norme EN 60204-1 con sezionatore generale, protezioni dei motori e microprocessore di controllo.'),
('QUADRO', 1, 'Electrical panel', 'Electrical panel to EN 60204-1 with main isolator, motor protections and microprocessor control.');
