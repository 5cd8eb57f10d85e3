-- Data-sheet paragraphs of the Dual Fluid (VKDF) and Free Cooling (VKFC)
-- series: the direct-expansion unit's paragraphs with the added water coil,
-- and for Free Cooling the water-cooled condenser instead of the remote one.

INSERT INTO Paragrafi (CodParagrafo, Lingua, Titolo, Testo) VALUES
('BATTERIA_DUAL', 0, 'Batteria aggiuntiva ad acqua refrigerata', 'Seconda batteria a pacco alettato con tubi in rame e alette in alluminio, alimentata da un circuito di acqua refrigerata indipendente, con valvola a tre vie: raffredda l''aria quando l''acqua è disponibile, in alternativa al circuito frigorifero.'),
('BATTERIA_DUAL', 1, 'Additional chilled-water coil', 'Second finned coil with copper tubes and aluminium fins, fed by an independent chilled-water circuit through a three-way valve: it cools the air whenever the water is available, instead of the refrigerant circuit.'),
('BATTERIA_FC', 0, 'Batteria di free cooling', 'Batteria a pacco alettato con tubi in rame e alette in alluminio, percorsa dall''acqua del condensatore tramite valvola a tre vie: con acqua sufficientemente fredda raffredda l''aria senza compressori.'),
('BATTERIA_FC', 1, 'Free-cooling coil', 'Finned coil with copper tubes and aluminium fins, fed with the condenser water through a three-way valve: when the water is cold enough it cools the air without the compressors.'),
('CONDENSATORE_ACQUA', 0, 'Condensatore ad acqua', 'Condensatore a piastre saldobrasate in acciaio inossidabile, isolato, con pressostato differenziale lato acqua.'),
('CONDENSATORE_ACQUA', 1, 'Water-cooled condenser', 'Brazed-plate stainless steel condenser, insulated, with water-side differential pressure switch.');

INSERT INTO SequenzaParagrafi (CodDescr, LinguaStampa, Par01, Par02, Par03, Par04, Par05, Par06, Par07, Par08, Par09) VALUES
('VKDF-STD', 0, 'STRUTTURA', 'COMPRESSORI_INV', 'CIRCUITO_R410A', 'BATTERIA', 'BATTERIA_DUAL', 'VENTILATORI_PLUG', 'FILTRI', 'QUADRO', 'COLLAUDO'),
('VKFC-STD', 0, 'STRUTTURA', 'COMPRESSORI', 'CIRCUITO_R410A', 'BATTERIA', 'BATTERIA_FC', 'CONDENSATORE_ACQUA', 'VENTILATORI_PLUG', 'QUADRO', 'COLLAUDO');

INSERT INTO Paragrafi_2015 (Codice, CodParagrafi, Ordinamento) VALUES
('VKDF-STD', 'STRUTTURA', 1), ('VKDF-STD', 'COMPRESSORI_INV', 2), ('VKDF-STD', 'CIRCUITO_R410A', 3),
('VKDF-STD', 'BATTERIA', 4), ('VKDF-STD', 'BATTERIA_DUAL', 5), ('VKDF-STD', 'VENTILATORI_PLUG', 6),
('VKDF-STD', 'FILTRI', 7), ('VKDF-STD', 'QUADRO', 8), ('VKDF-STD', 'COLLAUDO', 9),
('VKFC-STD', 'STRUTTURA', 1), ('VKFC-STD', 'COMPRESSORI', 2), ('VKFC-STD', 'CIRCUITO_R410A', 3),
('VKFC-STD', 'BATTERIA', 4), ('VKFC-STD', 'BATTERIA_FC', 5), ('VKFC-STD', 'CONDENSATORE_ACQUA', 6),
('VKFC-STD', 'VENTILATORI_PLUG', 7), ('VKFC-STD', 'QUADRO', 8), ('VKFC-STD', 'COLLAUDO', 9);
