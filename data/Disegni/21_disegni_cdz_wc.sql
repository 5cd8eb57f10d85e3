-- Drawings of the VKH, VKL and VKR units: the indoor unit of the air-cooled series of the
-- same frame. Written by data/Refrigeratori/genera_condizionatori_wc.py.

INSERT INTO Unit_Disegni (Cod, FileDisegno, FileDisegno2) VALUES
('D-VKH08', 'VKC_unita.png', NULL),
('D-VKH13', 'VKC_unita.png', NULL),
('D-VKH20', 'VKC_unita.png', NULL),
('D-VKH32', 'VKC_unita.png', NULL),
('D-VKH40', 'VKC_unita.png', NULL),
('D-VKR06', 'VKA_unita.png', NULL),
('D-VKR10', 'VKA_unita.png', NULL),
('D-VKR16', 'VKA_unita.png', NULL),
('D-VKR25', 'VKA_unita.png', NULL),
('D-VKR40', 'VKA_unita.png', NULL),
('D-VKL06', 'VKA_unita.png', NULL),
('D-VKL10', 'VKA_unita.png', NULL),
('D-VKL16', 'VKA_unita.png', NULL),
('D-VKL25', 'VKA_unita.png', NULL);

-- The print language of each drawing, set by the print command.
INSERT INTO Disegni (Cod, Lingua) VALUES
('D-VKH08', 0),
('D-VKH13', 0),
('D-VKH20', 0),
('D-VKH32', 0),
('D-VKH40', 0),
('D-VKR06', 0),
('D-VKR10', 0),
('D-VKR16', 0),
('D-VKR25', 0),
('D-VKR40', 0),
('D-VKL06', 0),
('D-VKL10', 0),
('D-VKL16', 0),
('D-VKL25', 0);
