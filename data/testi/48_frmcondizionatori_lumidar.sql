-- Screen texts of the special-variants form (Dual Fluid, Free Cooling, Dual
-- Coils), Italian (0) and English (1): the standard form's texts, with the
-- fields that this form uses otherwise.

INSERT INTO TestiVideo (Lingua, Form, d1, d2, d3, d4, d5, d6, d7, d8, d9, d10, d11, d12, d13, d14, d15, d16, d17, d18, d19, d20, d21, d22, d23, d24, d25, d26, d27, d28, d29, d30, d31, d33, d34, d35, d36, d37, d38, d39, d40, d41, d42, d43, d44, d45, d46, d47, d49, d50, d52, d53, d54, d55, d56, d57, d58, d59, d60, d61, d62, d63, d64, d68, d70, d72, d74, d75, d76, d81, d82, d83, d84, d85, d86, d87, d88, d89, d90, d91, d92, d93, d94, d95, d96, d100, d103, d104, d105, d106, d107, d108, d109, d110, d111, d112)
SELECT Lingua, 'frmCondizionatori_Lumidar', d1, d2, d3, d4, d5, d6, d7, d8, d9, d10, d11, d12, d13, d14, d15, d16, d17, d18, d19, d20, d21, d22, d23, d24, d25, d26, d27, d28, d29, d30, d31, d33, d34, d35, d36, d37, d38, d39, d40, d41, d42, d43, d44, d45, d46, d47, d49, d50, d52, d53, d54, d55, d56, d57, d58, d59, d60, d61, d62, d63, d64, d68, d70, d72, d74, d75, d76, d81, d82, d83, d84, d85, d86, d87, d88, d89, d90, d91, d92, d93, d94, d95, d96, d100, d103, d104, d105, d106, d107, d108, d109, d110, d111, d112
FROM TestiVideo WHERE Form = 'frmCondizionatori';

UPDATE TestiVideo SET
  d1 = 'Con condensazione ad aria', d2 = 'con condensazione ad acqua', d82 = 'Acqua refrigerata',
  d77 = 'Acqua di pozzo', d78 = 'Acqua HT',
  d65 = 'Tutti', d66 = 'Nessuno', d67 = 'Copia', d80 = 'Salva', d48 = 'Stampa', d102 = 'Modello',
  d79 = 'VKT SSL(SV)',
  d90 = 'Batteria elettrica', d105 = 'Hot gas coil', d104 = 'Centrifugo',
  d92 = 'Dual Fluid', d93 = 'Free Cooling', d94 = 'Dual Coils', d95 = 'Backup', d96 = 'In serie',
  d97 = 'Tipo Batteria', d98 = 'Batteria aggiuntiva Dual', d99 = 'Temperatura  FreeCooling [°C]',
  d101 = 'Fluido Batt Aggiuntiva:', d106 = 'Fluido Batt Aggiuntiva:', d103 = 'Batteria Aggiuntiva',
  d110 = 'Batteria Dual Fluid', d111 = 'Batteria Free Cooling', d112 = 'Seconda batteria',
  d73 = 'Fluido condensatore', d71 = 'Fluido batt. acqua refr.', d69 = 'Fluido condizionatore'
WHERE Lingua = 0 AND Form = 'frmCondizionatori_Lumidar';

UPDATE TestiVideo SET
  d1 = 'Air-cooled', d2 = 'Water-cooled', d82 = 'Chilled water',
  d77 = 'Well water', d78 = 'High-temperature water',
  d65 = 'All', d66 = 'None', d67 = 'Copy', d80 = 'Save', d48 = 'Print', d102 = 'Model',
  d79 = 'VKT SSL(SV)',
  d90 = 'Electric heater', d105 = 'Hot gas coil', d104 = 'Centrifugal',
  d92 = 'Dual Fluid', d93 = 'Free Cooling', d94 = 'Dual Coils', d95 = 'Backup', d96 = 'In series',
  d97 = 'Coil type', d98 = 'Dual additional coil', d99 = 'Free-cooling temperature [°C]',
  d101 = 'Additional coil fluid:', d106 = 'Additional coil fluid:', d103 = 'Additional coil',
  d110 = 'Dual Fluid coil', d111 = 'Free-cooling coil', d112 = 'Second coil',
  d73 = 'Condenser fluid', d71 = 'Chilled-water coil fluid', d69 = 'Unit fluid'
WHERE Lingua = 1 AND Form = 'frmCondizionatori_Lumidar';
