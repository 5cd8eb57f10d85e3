-- Written by genera_refrigeratori.py: the data-sheet picture of each chiller series,
-- under the series name as picture code.

INSERT INTO ImageReport (brandt, CodImage, DefaultImageGrande, ImageGrande, Eurovent) VALUES
('Orvisel', 'ORA', -1, 'ORA.png', 0),
('Orvisel', 'ORL', -1, 'ORL.png', 0),
('Orvisel', 'ORH', -1, 'ORH.png', 0),
('Orvisel', 'ORF', -1, 'ORF.png', 0),
('Orvisel', 'ORC', -1, 'ORC.png', 0),
('Orvisel', 'ORP', -1, 'ORP.png', 0),
('Orvisel', 'ORR', -1, 'ORR.png', 0),
('Orvisel', 'OWC', -1, 'OWC.png', 0),
('Orvisel', 'OWP', -1, 'OWP.png', 0),
('Orvisel', 'OME', -1, 'OME.png', 0),
('Orvisel', 'OMP', -1, 'OMP.png', 0),
('Orvisel', 'OCA', -1, 'OCA.png', 0),
('Orvisel', 'OCR', -1, 'OCR.png', 0),
('Orvisel', 'OCW', -1, 'OCW.png', 0),
('Orvisel', 'OKA', -1, 'OKA.png', 0),
('Orvisel', 'OKR', -1, 'OKR.png', 0),
('Orvisel', 'OKW', -1, 'OKW.png', 0),
('Orvisel', 'OCB', -1, 'OCB.png', 0);
