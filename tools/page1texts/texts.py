# Source of data/texts/report_page1.{en,fr}.txt: the numbered texts and
# lists of page 1 of the calculation report.  Run: python3 texts.py
import os

T = []  # (number, note, en, fr)
def t(n, note, en, fr): T.append((n, note, en, fr))

# Heading and general description.
t(1248, "values: K blanks, application name, version (5)", "(1X,A,A,'  version ',A5)", "(1X,A,A,'  version ',A5)")
t(1263, "no values", "(1X,'DETAILED REPORT OF THE HOUSE CALCULATION')", "(1X,'RAPPORT DÉTAILLÉ DU CALCUL DE LA MAISON')")
t(1251, "values: house file name", "(1X,'House file: ',A)", "(1X,'Fichier de la maison : ',A)")
t(1010, "values: application mode text", "(1X,'Program mode: ',A)", "(1X,'Mode du programme : ',A)")
t(1113, "values: user weather file name", "(1X,'User weather file: ',A)", "(1X,'Fichier météo de l''utilisateur : ',A)")
t(1252, "values: station (and region)", "(1X,'Weather location: ',A,:,', ',A)", "(1X,'Station météo : ',A,:,', ',A)")
t(1249, "values: file id (32), preparer (30), year, month, day, company (32)",
  "(1X,'File: ',A32,'  Prepared by: ',A30/1X,'Entry date: ',I4,'-',I2.2,'-',I2.2,'  Company: ',A32)",
  "(1X,'Dossier : ',A32,'  Préparé par : ',A30/1X,'Date de saisie : ',I4,'-',I2.2,'-',I2.2,'  Entreprise : ',A32)")
t(1250, "values: client (30), street (30), city (32), region (32), postal code (10), telephone (12)",
  "(1X,'Client: ',A30,'  Address: ',A30/1X,'City: ',A32,'  Region: ',A32/1X,'Postal code: ',A10,'  Telephone: ',A12)",
  "(1X,'Client : ',A30,'  Adresse : ',A30/1X,'Ville : ',A32,'  Région : ',A32/1X,'Code postal : ',A10,'  Téléphone : ',A12)")
t(1362, "values: mailing address (30), city (32), region (32), postal code (10)",
  "(1X,'Mailing address: ',A30/1X,'City: ',A32,'  Region: ',A32,'  Postal code: ',A10)",
  "(1X,'Adresse postale : ',A30/1X,'Ville : ',A32,'  Région : ',A32,'  Code postal : ',A10)")
t(1363, "values: lead, house type, storeys", "(/,A1,'House type: ',A,'   Storeys: ',A)", "(/,A1,'Type de maison : ',A,'   Étages : ',A)")
t(1371, "values: plan shape, front orientation", "(1X,'Plan shape: ',A,'   Front faces: ',A)", "(1X,'Forme du plan : ',A,'   Façade orientée : ',A)")
t(1364, "values: year built (text)", "(1X,'Year built: ',A)", "(1X,'Année de construction : ',A)")
t(1368, "values: wall colour, absorptance, roof colour, absorptance",
  "(1X,'Wall colour: ',A,' (absorptance',F6.3,')   Roof colour: ',A,' (absorptance',F6.3,')')",
  "(1X,'Couleur des murs : ',A,' (absorptivité',F6.3,')   Couleur du toit : ',A,' (absorptivité',F6.3,')')")
t(1367, "values: soil, water table", "(1X,'Soil: ',A,'   Water table: ',A)", "(1X,'Sol : ',A,'   Nappe phréatique : ',A)")
t(10146, "the thermal-mass label of texts 2017-2020", "Thermal mass", "Masse thermique")
t(2017, "values: marker, label, category letter", "(A1,A,': ',A1,' - light, wood frame')", "(A1,A,' : ',A1,' - légère, ossature de bois')")
t(2018, "values: marker, label, category letter", "(A1,A,': ',A1,' - medium, wood frame with a masonry floor')", "(A1,A,' : ',A1,' - moyenne, ossature de bois et plancher de maçonnerie')")
t(2019, "values: marker, label, category letter", "(A1,A,': ',A1,' - heavy, masonry walls and floors')", "(A1,A,' : ',A1,' - lourde, murs et planchers de maçonnerie')")
t(2020, "values: marker, label, category letter", "(A1,A,': ',A1,' - very heavy, exposed masonry')", "(A1,A,' : ',A1,' - très lourde, maçonnerie apparente')")
t(1514, "values: effective mass fraction", "(1X,'Effective mass fraction: ',F7.3)", "(1X,'Fraction de masse effective : ',F7.3)")
t(1370, "values: marker, (count, % at home) x 3, internal gains kWh/day",
  "(A1,'Occupants: adults',I3,' (',F5.1,'%)  children',I3,' (',F5.1,'%)  infants',I3,' (',F5.1,'%)'/1X,'Internal gains: ',F8.2,' kWh/day')",
  "(A1,'Occupants : adultes',I3,' (',F5.1,'%)  enfants',I3,' (',F5.1,'%)  bébés',I3,' (',F5.1,'%)'/1X,'Gains internes : ',F8.2,' kWh/jour')")
t(1253, "values: lead, main temperature, mark, basement temperature, mark",
  "(/,A1,'Heating temperatures: main floors',F6.1,A1,'   basement',F6.1,A1)",
  "(/,A1,'Températures de chauffage : étages',F6.1,A1,'   sous-sol',F6.1,A1)")
t(1255, "values: crawl-space temperature, mark", "(1X,'Crawl space heated to',F6.1,A1)", "(1X,'Vide sanitaire chauffé à',F6.1,A1)")
t(1420, "values: mean temperature, mark", "(1X,'Mean crawl-space temperature:',F6.1,A1)", "(1X,'Température moyenne du vide sanitaire :',F6.1,A1)")
t(1254, "no values", "(1X,'Crawl space not heated')", "(1X,'Vide sanitaire non chauffé')")
t(1256, "values: main temperature, mark, allowed rise, mark",
  "(1X,'Main floors set point',F6.1,A1,'   allowed temperature rise',F5.1,A1)",
  "(1X,'Consigne des étages',F6.1,A1,'   hausse de température permise',F5.1,A1)")
t(1359, "values: cooling set point, mark", "(1X,'Cooling set point:',F6.1,A1)", "(1X,'Consigne de climatisation :',F6.1,A1)")
t(1360, "values: cooling set point, mark", "(1X,'Cooling set point (basement cooled):',F6.1,A1)", "(1X,'Consigne de climatisation (sous-sol climatisé) :',F6.1,A1)")
t(1486, "values: marker, three yes/no words (3)",
  "(A1,'Basement: own set point ',A3,'   cooled ',A3,'   heated by the main system ',A3)",
  "(A1,'Sous-sol : consigne propre ',A3,'   climatisé ',A3,'   chauffé par le système principal ',A3)")
t(1517, "values: basement share of the internal gains", "(1X,'Basement share of internal gains:',F6.3)", "(1X,'Part des gains internes au sous-sol :',F6.3)")
t(1487, "values: marker, temperature, mark, temperature, mark",
  "(A1,'Further temperatures:',F7.1,A1,',',F7.1,A1)", "(A1,'Autres températures :',F7.1,A1,',',F7.1,A1)")

# Windows.
t(1016, "values: lead, resistance label (3), length label (2) twice",
  "(/,A1,'WINDOWS: placement (added resistance ',A3,', overhang and offset ',A2,', ',A2,')'/1X,'Name',T35,'Located in',T51,'Count',T58,'Overhang',T68,'  Offset',T78,'    Tilt',T88,'   Value',T98,' Added R')",
  "(/,A1,'FENÊTRES : emplacement (résistance ajoutée ',A3,', débord et décalage ',A2,', ',A2,')'/1X,'Nom',T35,'Située dans',T51,'Nomb.',T58,'  Débord',T68,'Décalage',T78,'Inclin.',T88,'  Valeur',T98,'R ajoutée')")
t(1017, "values: name (32), located in (16), count, overhang, offset, tilt, value, added resistance",
  "(1X,A32,1X,A16,I6,F10.2,F10.2,F10.1,F10.2,F10.3)", "(1X,A32,1X,A16,I6,F10.2,F10.2,F10.1,F10.2,F10.3)")
t(1018, "values: marker, resistance label (3), length label (2) twice, area label (3)",
  "(/,A1,'WINDOWS: thermal values (',A3,'; width and height ',A2,', ',A2,'; area ',A3,')'/1X,'Name',T35,'Code name',T68,'Count',T75,'   Width',T85,'  Height',T95,'    Area',T105,'     RSI',T115,'  SHGC')",
  "(/,A1,'FENÊTRES : valeurs thermiques (',A3,'; largeur et hauteur ',A2,', ',A2,'; aire ',A3,')'/1X,'Nom',T35,'Nom du code',T68,'Nomb.',T75,' Largeur',T85,' Hauteur',T95,'    Aire',T105,'     RSI',T115,'   CGCS')")
t(1019, "values: name (32), code name (32), count, width, height, area, resistance, SHGC",
  "(1X,A32,1X,A32,I6,F10.3,F10.3,F10.2,F10.3,F8.3)", "(1X,A32,1X,A32,I6,F10.3,F10.3,F10.2,F10.3,F8.3)")
t(1474, "the value format of the window code descriptions: energy rating, resistance text (a leading blank: a value text moved to a new line loses its first character)", "(1X,'ER',F6.1,', ',A)", "(1X,'CÉ',F6.1,', ',A)")
t(1482, "values: resistance (RSI)", "('RSI',F6.3)", "('RSI',F6.3)")
t(1483, "values: resistance (R)", "('R',F6.2)", "('R',F6.2)")
t(1382, "values: lead", "(/,A1,'Window codes')", "(/,A1,'Codes de fenêtres')")
t(1383, "values: code name (32), code (32), first description line",
  "(1X,A16,1X,A6,2X,A)", "(1X,A16,1X,A6,2X,A)")
t(1384, "values: further description line", "(1X,T27,A)", "(1X,T27,A)")
t(1480, "values: marker, leakage class, leakage value",
  "(A1,'Window air leakage: ',A,' (',F7.3,')')", "(A1,'Fuite d''air des fenêtres : ',A,' (',F7.3,')')")
t(1392, "no values: the end of the window code list", "(1X)", "(1X)")
t(1385, "values: lead", "(/,A1,'User-defined window codes')", "(/,A1,'Codes de fenêtres définis par l''utilisateur')")
t(1386, "values: number, code (32), description (30), type", "(1X,I3,2X,A32,1X,A30,1X,A)", "(1X,I3,2X,A32,1X,A30,1X,A)")
t(1422, "values: lead, resistance label (8), millimetre label (2)",
  "(/,A1,'User-defined window codes: values (',A8,'; frame width ',A2,')'/1X,'  #',T7,'Code',T40,'  Centre',T50,'    Edge',T60,'   Frame',T70,' F.width',T80,'  SHGC')",
  "(/,A1,'Codes de fenêtres de l''utilisateur : valeurs (',A8,'; largeur du cadre ',A2,')'/1X,'  #',T7,'Code',T40,'  Centre',T50,'    Bord',T60,'   Cadre',T70,' L.cadre',T80,'  CGCS')")
t(1423, "values: number, code (32), centre, edge, frame resistances, frame width, SHGC",
  "(1X,I3,2X,A32,F10.3,F10.3,F10.3,F10.1,F8.3)", "(1X,I3,2X,A32,F10.3,F10.3,F10.3,F10.1,F8.3)")

# Opaque components.
t(1424, "values: lead", "(/,A1,'BUILDING ENVELOPE')", "(/,A1,'ENVELOPPE DU BÂTIMENT')")
t(1023, "values: marker, length label (2), area label (3), resistance label (3)",
  "(/,A1,'CEILINGS',T23,'Type',T57,'Code name',T74,'  Pitch',T84,'Heel ',A2,T94,'Area ',A3,T104,'Eff. ',A3)",
  "(/,A1,'PLAFONDS',T23,'Type',T57,'Nom du code',T74,'  Pente',T84,'Talon ',A2,T94,'Aire ',A3,T104,'Eff. ',A3)")
t(1024, "values: name (32), type, code name (32), pitch (7), heel height, area, resistance",
  "(1X,A20,1X,A,T56,A16,1X,A7,F10.2,F10.2,F10.3)", "(1X,A20,1X,A,T56,A16,1X,A7,F10.2,F10.2,F10.3)")
t(1020, "values: marker, length label (2) twice, area label (3), resistance label (3)",
  "(/,A1,'MAIN WALLS',T19,'Code name',T36,'Lin',T62,'Crn Int',T70,'Height ',A2,T80,'Perim. ',A2,T90,'Area ',A3,T100,'Eff. ',A3)",
  "(/,A1,'MURS PRINCIPAUX',T19,'Nom du code',T36,'Lin',T62,'Coi Int',T70,'Haut. ',A2,T80,'Périm. ',A2,T90,'Aire ',A3,T100,'Eff. ',A3)")
t(1021, "values: name (16), code name (16), lintel (3), type, corners, intersections, height, perimeter, area, resistance",
  "(1X,A16,1X,A16,1X,A3,1X,A,T62,2I4,F10.2,F10.2,F10.2,F10.3)", "(1X,A16,1X,A16,1X,A3,1X,A,T62,2I4,F10.2,F10.2,F10.2,F10.3)")
t(1025, "values: marker, area label (3), resistance label (3)",
  "(/,A1,'EXPOSED FLOORS',T35,'Code name',T67,'Area ',A3,T77,'Eff. ',A3)", "(/,A1,'PLANCHERS EXPOSÉS',T35,'Nom du code',T67,'Aire ',A3,T77,'Eff. ',A3)")
t(1026, "values: name (32), code name (32), area, resistance", "(1X,A32,1X,A32,F10.2,F10.3)", "(1X,A32,1X,A32,F10.2,F10.3)")
t(1428, "values: length label (2) twice, area label (3), resistance label (3)",
  "(1X,'Name',T23,'Located in',T40,'Type',T62,'Width ',A2,T72,'Height ',A2,T82,'Area ',A3,T92,'Eff. ',A3)",
  "(1X,'Nom',T23,'Située dans',T40,'Type',T62,'Larg. ',A2,T72,'Haut. ',A2,T82,'Aire ',A3,T92,'Eff. ',A3)")
t(1028, "values: name (32), located in (16), type, width, height, area, resistance",
  "(1X,A20,1X,A16,1X,A,T62,F10.3,F10.3,F10.2,F10.3)", "(1X,A20,1X,A16,1X,A,T62,F10.3,F10.3,F10.2,F10.3)")
t(1501, "values: code name (32), code (32), first description line", "(1X,A16,1X,A10,2X,A)", "(1X,A16,1X,A10,2X,A)")
t(1502, "values: further description line", "(1X,T31,A)", "(1X,T31,A)")
t(1503, "values: lead", "(/,A1,'Wall codes')", "(/,A1,'Codes des murs')")
t(1504, "values: lead", "(/,A1,'Ceiling codes')", "(/,A1,'Codes des plafonds')")
t(1505, "values: lead", "(/,A1,'Exposed floor codes')", "(/,A1,'Codes des planchers exposés')")
t(1393, "no values: after the ceiling codes", "(1X)", "(1X)")
t(1394, "no values: after the wall codes and after layer details", "(1X)", "(1X)")
t(1395, "no values: after the exposed floor codes", "(1X)", "(1X)")
t(1510, "values: lead", "(/,A1,'User-defined construction codes in use')", "(/,A1,'Codes de construction de l''utilisateur utilisés')")
t(1511, "values: number, code (32), name (30)", "(1X,I3,2X,A32,1X,A30)", "(1X,I3,2X,A32,1X,A30)")

# Foundations.
t(1029, "values: lead", "(/,A1,'FOUNDATIONS')", "(/,A1,'FONDATIONS')")
main_en = "(1X,A,' - ',A,'  volume',F10.2,1X,A3,'  (',A,')'/1X,'  Opening area',F9.2,1X,A3,'   thermal break',F7.2,1X,A3)"
main_fr = "(1X,A,' - ',A,'  volume',F10.2,1X,A3,'  (',A,')'/1X,'  Aire des ouvertures',F9.2,1X,A3,'   bris thermique',F7.2,1X,A3)"
t(2153, "values: label, kind, volume, V, data type, opening area, A, thermal break, R", main_en, main_fr)
t(2184, "values: label, kind, volume, V, data type, opening area, A, thermal break, R", main_en, main_fr)
t(2154, "values: height, L, depth, L, length, L, width, L",
  "(1X,'  Height',F7.2,1X,A2,'  depth',F7.2,1X,A2,'  length',F8.2,1X,A2,'  width',F8.2,1X,A2)",
  "(1X,'  Hauteur',F7.2,1X,A2,'  profondeur',F7.2,1X,A2,'  longueur',F8.2,1X,A2,'  largeur',F8.2,1X,A2)")
t(2155, "values: height, L, depth, L, perimeter, L, floor area, A",
  "(1X,'  Height',F7.2,1X,A2,'  depth',F7.2,1X,A2,'  perimeter',F8.2,1X,A2,'  floor area',F9.2,1X,A3)",
  "(1X,'  Hauteur',F7.2,1X,A2,'  profondeur',F7.2,1X,A2,'  périmètre',F8.2,1X,A2,'  aire du plancher',F9.2,1X,A3)")
t(2178, "values: height, L, depth, L, length, L, width, L",
  "(1X,'  Height',F7.2,1X,A2,'  depth',F7.2,1X,A2,'  length',F8.2,1X,A2,'  width',F8.2,1X,A2)",
  "(1X,'  Hauteur',F7.2,1X,A2,'  profondeur',F7.2,1X,A2,'  longueur',F8.2,1X,A2,'  largeur',F8.2,1X,A2)")
t(2179, "values: height, L, depth, L, perimeter, L, floor area, A",
  "(1X,'  Height',F7.2,1X,A2,'  depth',F7.2,1X,A2,'  perimeter',F8.2,1X,A2,'  floor area',F9.2,1X,A3)",
  "(1X,'  Hauteur',F7.2,1X,A2,'  profondeur',F7.2,1X,A2,'  périmètre',F8.2,1X,A2,'  aire du plancher',F9.2,1X,A3)")
t(2156, "values: interior wall name (32), R value, R, exterior wall text, R value, R, corners, lintel (32), slab text, R value, R, floor-above name (32), R value, R",
  "(1X,'  Interior wall: ',A32,F7.2,1X,A3/1X,'  Exterior wall: ',A,',',F7.2,1X,A3,'   corners',I3,'   lintel ',A32/1X,'  Slab: ',A,',',F7.2,1X,A3/1X,'  Floor above: ',A32,F7.2,1X,A3)",
  "(1X,'  Mur intérieur : ',A32,F7.2,1X,A3/1X,'  Mur extérieur : ',A,',',F7.2,1X,A3,'   coins',I3,'   linteau ',A32/1X,'  Dalle : ',A,',',F7.2,1X,A3/1X,'  Plancher au-dessus : ',A32,F7.2,1X,A3)")
t(2157, "values: label, kind, volume, V, data type, ventilation (10), thermal break, R, skirt, R",
  "(1X,A,' - ',A,'  volume',F10.2,1X,A3,'  (',A,')'/1X,'  Ventilation: ',A10,'  thermal break',F7.2,1X,A3,'  skirt',F7.2,1X,A3)",
  "(1X,A,' - ',A,'  volume',F10.2,1X,A3,'  (',A,')'/1X,'  Ventilation : ',A10,'  bris thermique',F7.2,1X,A3,'  jupe',F7.2,1X,A3)")
t(2158, "values: height, L, length, L, width, L",
  "(1X,'  Height',F7.2,1X,A2,'  length',F8.2,1X,A2,'  width',F8.2,1X,A2)",
  "(1X,'  Hauteur',F7.2,1X,A2,'  longueur',F8.2,1X,A2,'  largeur',F8.2,1X,A2)")
t(2159, "values: height, L, perimeter, L, floor area, A",
  "(1X,'  Height',F7.2,1X,A2,'  perimeter',F8.2,1X,A2,'  floor area',F9.2,1X,A3)",
  "(1X,'  Hauteur',F7.2,1X,A2,'  périmètre',F8.2,1X,A2,'  aire du plancher',F9.2,1X,A3)")
t(2160, "values: wall name (32), R value, R, corners, lintel (32), slab text, R value, R, floor-above name (32), R value, R",
  "(1X,'  Wall: ',A32,F7.2,1X,A3,'   corners',I3,'   lintel ',A32/1X,'  Floor: ',A,',',F7.2,1X,A3/1X,'  Floor above: ',A32,F7.2,1X,A3)",
  "(1X,'  Mur : ',A32,F7.2,1X,A3,'   coins',I3,'   linteau ',A32/1X,'  Plancher : ',A,',',F7.2,1X,A3/1X,'  Plancher au-dessus : ',A32,F7.2,1X,A3)")
t(2161, "values: label, kind, thermal break, R, data type, skirt, R",
  "(1X,A,' - ',A,'  thermal break',F7.2,1X,A3,'  (',A,')  skirt',F7.2,1X,A3)",
  "(1X,A,' - ',A,'  bris thermique',F7.2,1X,A3,'  (',A,')  jupe',F7.2,1X,A3)")
t(2162, "values: length, L, width, L", "(1X,'  Length',F8.2,1X,A2,'  width',F8.2,1X,A2)", "(1X,'  Longueur',F8.2,1X,A2,'  largeur',F8.2,1X,A2)")
t(2163, "values: perimeter, L, area, A", "(1X,'  Perimeter',F8.2,1X,A2,'  area',F9.2,1X,A3)", "(1X,'  Périmètre',F8.2,1X,A2,'  aire',F9.2,1X,A3)")
wo_en = "(1X,'  Walkout dimensions:',4(F8.2,1X,A2)/1X,'                     ',4(F8.2,1X,A2))"
wo_fr = "(1X,'  Dimensions (walkout) :',4(F8.2,1X,A2)/1X,'                       ',4(F8.2,1X,A2))"
for n in (2164, 2165, 2203, 2204):
    t(n, "values: six to eight pairs of a length and L", wo_en, wo_fr)
t(2166, "values: slab text, R value, R", "(1X,'  Slab insulation: ',A,',',F7.2,1X,A3)", "(1X,'  Isolant de la dalle : ',A,',',F7.2,1X,A3)")
t(2177, "values: label, kind, volume, V, data type, opening area, A",
  "(1X,A,' - ',A,'  volume',F10.2,1X,A3,'  (',A,')  opening area',F9.2,1X,A3)",
  "(1X,A,' - ',A,'  volume',F10.2,1X,A3,'  (',A,')  aire des ouvertures',F9.2,1X,A3)")
t(2180, "values: lintel (32), floor-above name (32), R value, R",
  "(1X,'  Lintel: ',A32,'  floor above: ',A32,F7.2,1X,A3)", "(1X,'  Linteau : ',A32,'  plancher au-dessus : ',A32,F7.2,1X,A3)")
t(2181, "values: label, kind, data type", "(1X,A,' - ',A,'  (',A,')')", "(1X,A,' - ',A,'  (',A,')')")
t(2182, "values: label, kind, volume, V, data type, ventilation (10)",
  "(1X,A,' - ',A,'  volume',F10.2,1X,A3,'  (',A,')  ',A10)", "(1X,A,' - ',A,'  volume',F10.2,1X,A3,'  (',A,')  ',A10)")
t(2183, "values: wall name (32), R value, R, lintel (32), floor-above name (32), R value, R",
  "(1X,'  Wall: ',A32,F7.2,1X,A3,'   lintel ',A32/1X,'  Floor above: ',A32,F7.2,1X,A3)",
  "(1X,'  Mur : ',A32,F7.2,1X,A3,'   linteau ',A32/1X,'  Plancher au-dessus : ',A32,F7.2,1X,A3)")
t(2142, "values: marker, identifiers (30) twice, four values",
  "(A1,'  Configuration: ',A30,1X,A30/1X,'  Values:',4F10.3)", "(A1,'  Configuration : ',A30,1X,A30/1X,'  Valeurs :',4F10.3)")
t(1919, "values: foundation name", "(1X,'  Exposed perimeter of ',A)", "(1X,'  Périmètre exposé de ',A)")
t(1920, "values: perimeter, L", "(1X,'    exposed perimeter',F9.2,1X,A2)", "(1X,'    périmètre exposé',F9.2,1X,A2)")
t(1921, "values: perimeter, L, area, A, area, A",
  "(1X,'    exposed perimeter',F9.2,1X,A2,'   areas',F9.2,1X,A3,',',F9.2,1X,A3)",
  "(1X,'    périmètre exposé',F9.2,1X,A2,'   aires',F9.2,1X,A3,',',F9.2,1X,A3)")
t(1923, "values: area, A", "(1X,'    further area',F9.2,1X,A3)", "(1X,'    autre aire',F9.2,1X,A3)")
t(1915, "values: foundation name, A, A, L",
  "(1X,'  Attachments of ',A,':',T50,'Area ',A3,T62,'Area ',A3,T74,'Length ',A2)",
  "(1X,'  Attaches de ',A,' :',T50,'Aire ',A3,T62,'Aire ',A3,T74,'Longueur ',A2)")
t(1916, "values: attached foundation name, three values", "(1X,'    ',A,T48,3F12.2)", "(1X,'    ',A,T48,3F12.2)")
t(10003, "the name of a foundation attached to itself", "this foundation", "cette fondation")
t(2172, "values: marker", "(/,A1,'FOUNDATION CODES')", "(/,A1,'CODES DES FONDATIONS')")
t(2173, "values: list marker", "(A1,'Slab codes')", "(A1,'Codes des dalles')")
t(2174, "values: list marker", "(A1,'Interior wall codes')", "(A1,'Codes des murs intérieurs')")
t(2175, "values: list marker", "(A1,'Crawl-space wall codes')", "(A1,'Codes des murs de vide sanitaire')")
t(2176, "values: list marker", "(A1,'Codes of floors above foundations')", "(A1,'Codes des planchers au-dessus des fondations')")

# Pony walls, headers, lintels.
hdr_en = "(/,A1,'{}',T22,'Fnd',T27,'Foundation',T48,'Code name',T65,'Lin',T69,'Type',T96,'Ht ',A2,T106,'Len ',A2,T116,'Area ',A3,T126,'Eff. ',A3)"
hdr_fr = "(/,A1,'{}',T22,'Fnd',T27,'Fondation',T48,'Nom du code',T65,'Lin',T69,'Type',T96,'Ht ',A2,T106,'Lon ',A2,T116,'Aire ',A3,T126,'Eff. ',A3)"
t(1037, "values: separator, L, L, A, R", hdr_en.format("PONY WALLS"), hdr_fr.format("MURS NAINS"))
t(1049, "values: separator, L, L, A, R", hdr_en.format("FLOOR HEADERS"), hdr_fr.format("SOLIVES DE RIVE"))
t(1048, "values: name (32), foundation number, foundation name, code name (16), lintel (3), type, two integers, two lengths, area, resistance",
  "(1X,A20,I3,2X,A,T48,A16,1X,A3,1X,A,T88,2I4,F10.2,F10.2,F10.2,F10.3)",
  "(1X,A20,I3,2X,A,T48,A16,1X,A3,1X,A,T88,2I4,F10.2,F10.2,F10.2,F10.3)")
t(1043, "values: lead", "(/,A1,'Pony wall codes')", "(/,A1,'Codes des murs nains')")
t(1050, "values: lead", "(/,A1,'Floor header codes')", "(/,A1,'Codes des solives de rive')")
t(1507, "values: marker", "(/,A1,'Lintel codes')", "(/,A1,'Codes des linteaux')")
t(1508, "values: lintel code (32), first description line", "(1X,A3,3X,A)", "(1X,A3,3X,A)")
t(1509, "values: further description line", "(1X,T8,A)", "(1X,T8,A)")
t(1512, "values: lead", "(/,A1,'User-defined lintels')", "(/,A1,'Linteaux de l''utilisateur')")
t(1513, "values: name (32), description (30)", "(1X,A32,1X,A30)", "(1X,A32,1X,A30)")

# Attic.
t(1111, "values: marker", "(A1,'ATTIC')", "(A1,'COMBLES')")
t(2024, "values: gable area, area label, material, resistance, label, material, resistance, label",
  "(1X,'Gable ends:',F9.2,1X,A,'   ',A,F7.2,1X,A,' / ',A,F7.2,1X,A)",
  "(1X,'Pignons :',F9.2,1X,A,'   ',A,F7.2,1X,A,' / ',A,F7.2,1X,A)")
t(2025, "values: roof area, area label", "(1X,'Sloped roof:',F9.2,1X,A)", "(1X,'Toit en pente :',F9.2,1X,A)")
t(2026, "values: material, resistance, label", "(1X,'  Roof material: ',A,F7.2,1X,A)", "(1X,'  Matériau du toit : ',A,F7.2,1X,A)")
t(2027, "values: material, resistance, label", "(1X,'  Roof covering: ',A,F7.2,1X,A)", "(1X,'  Revêtement du toit : ',A,F7.2,1X,A)")
t(2028, "values: attic volume, volume label, air change rate",
  "(1X,'Attic volume:',F9.1,1X,A,'   air changes',F6.2,' /h')", "(1X,'Volume des combles :',F9.1,1X,A,'   renouvellements',F6.2,' /h')")

# Building assemblies.
t(2045, "values: lead", "(/,A1,'BUILDING ASSEMBLIES')", "(/,A1,'ASSEMBLAGES DU BÂTIMENT')")
t(2046, "values: resistance label (8) three times",
  "(1X,'Name',T35,'Code name',T68,' Nominal',T78,'  Layers',T88,'Effective'/1X,T68,A8,T78,A8,T88,A8)",
  "(1X,'Nom',T35,'Nom du code',T68,' Nominal',T78,'  Couches',T88,'Effectif'/1X,T68,A8,T78,A8,T88,A8)")
t(2048, "values: name (32), code name (32), three resistances", "(1X,A32,1X,A32,3F10.3)", "(1X,A32,1X,A32,3F10.3)")
t(2054, "values: marker", "(A1,'Building assemblies: no calculation results')", "(A1,'Assemblages du bâtiment : aucun résultat de calcul')")

# Heat loss by zone.
t(1260, "values: lead", "(/,A1,'HEAT LOSS BY ZONE')", "(/,A1,'DÉPERDITIONS PAR ZONE')")
t(1261, "values: area label (8), resistance label (8), energy label (8)",
  "(1X,'Component',T31,'   Gross',T41,'     Net',T51,'Effective',T62,'Heat loss',T73,'Share of'/1X,T31,A8,T41,A8,T51,A8,T62,A8,T73,'   total')",
  "(1X,'Composant',T31,'    Brut',T41,'     Net',T51,' Effectif',T62,'Déperd.',T73,'Part du'/1X,T31,A8,T41,A8,T51,A8,T62,A8,T73,'   total')")
t(2035, "values: marker", "(A1,'Zone 1: main floors')", "(A1,'Zone 1 : étages')")
t(2036, "values: marker", "(A1,'Zone 2: basement')", "(A1,'Zone 2 : sous-sol')")
t(2037, "values: marker", "(A1,'Zone 3: crawl space')", "(A1,'Zone 3 : vide sanitaire')")
t(2038, "values: name, gross area, net area, resistance, heat loss (10), share",
  "(1X,A,T30,F10.2,F10.2,F10.3,1X,A10,F10.4)", "(1X,A,T30,F10.2,F10.2,F10.3,1X,A10,F10.4)")
t(2039, "values: name, gross area, net area, resistance, heat loss (10), share",
  "(1X,A,T30,F10.2,F10.2,F10.3,1X,A10,F10.4)", "(1X,A,T30,F10.2,F10.2,F10.3,1X,A10,F10.4)")
t(2070, "values: name, gross area, net area, heat loss (10), share",
  "(1X,A,T30,F10.2,F10.2,10X,1X,A10,F10.4)", "(1X,A,T30,F10.2,F10.2,10X,1X,A10,F10.4)")
t(2040, "values: zone number, total heat loss (10), share",
  "(1X,'Zone',I2,' total',T61,A10,F10.4)", "(1X,'Total de la zone',I2,T61,A10,F10.4)")
t(1337, "values: gross area, net area, resistance, heat loss (10)",
  "(1X,'Floors above basements',T30,F10.2,F10.2,F10.3,1X,A10)", "(1X,'Planchers au-dessus des sous-sols',T30,F10.2,F10.2,F10.3,1X,A10)")
t(1265, "values: marker, energy label (8), volume (9), volume label (8), mean air change rate, heat loss (10), share",
  "(/,A1,'Air leakage and ventilation (',A8,'): house volume ',A9,1X,A8,', mean',F6.3,' ach',2X,A10,F10.4)",
  "(/,A1,'Fuites d''air et ventilation (',A8,') : volume ',A9,1X,A8,', moyenne',F6.3,' r/h',2X,A10,F10.4)")

# Describers.
t(10179, "characters 5-7: the not-applicable word of the code descriptions", "    N/A", "    S/O")
t(9016, "no values", "(' A structure code names a structure type with no list for its fourth character.')",
  "(' Un code de structure nomme un type de structure sans liste pour son quatrième caractère.')")
t(9017, "no values", "(' A window or lintel code holds a character outside 0-9 and A-V; it is not described.')",
  "(' Un code de fenêtre ou de linteau contient un caractère hors de 0-9 et A-V; il n''est pas décrit.')")
t(9019, "no values", "(' The code description table is full (480 lines); the rest is left out.')",
  "(' La table des descriptions de codes est pleine (480 lignes); le reste est omis.')")
t(9029, "no values", "(' A construction code holds a character outside 0-9 and A-V; it is not described.')",
  "(' Un code de construction contient un caractère hors de 0-9 et A-V; il n''est pas décrit.')")
t(9030, "no values", "(' The code description table is full (480 lines); the rest is left out.')",
  "(' La table des descriptions de codes est pleine (480 lignes); le reste est omis.')")

L = []  # (number, note, en items, fr items)
def l(n, note, en, fr):
    assert len(en) == len(fr), n
    L.append((n, note, en, fr))

l(2, "soil (GENDES(5))", ["Low conductivity: dry sand", "Normal conductivity: clay or loam", "High conductivity: wet soil"],
  ["Conductivité faible : sable sec", "Conductivité normale : argile ou loam", "Conductivité élevée : sol humide"])
l(4, "exterior foundation wall when the choice has no item of list 675 (item 2)", ["0 - None", "Not specified"], ["0 - Aucun", "Non précisé"])
l(18, "yes and no (first 3 characters are shown)", ["Yes", "No"], ["Oui", "Non"])
l(34, "front orientation (GENDES(69))", ["South", "Southeast", "East", "Northeast", "North", "Northwest", "West", "Southwest"],
  ["Sud", "Sud-est", "Est", "Nord-est", "Nord", "Nord-ouest", "Ouest", "Sud-ouest"])
l(37, "application modes 1 to 4", ["General", "Energy rating", "New-house standard", "Base loads halved"],
  ["Général", "Cote énergétique", "Norme des maisons neuves", "Charges de base réduites de moitié"])
l(62, "pages 7154  house types (GENDES(1)); the house page's single-house list names the same codes",
  ["Single detached", "Double or semi-detached", "Duplex", "Triplex", "Apartment", "Row house, end unit", "Mobile home", "Row house, middle unit",
   "Detached duplex", "Detached triplex", "Attached duplex", "Attached triplex", "Mobile home, multi-section"],
  ["Maison individuelle", "Maison jumelée", "Duplex", "Triplex", "Appartement", "Maison en rangée, unité d'extrémité", "Maison mobile",
   "Maison en rangée, unité centrale", "Duplex isolé", "Triplex isolé", "Duplex attenant", "Triplex attenant", "Maison mobile à sections"])
l(63, "pages 6453  storeys (GENDES(2))", ["One storey", "One and a half storeys", "Two storeys", "Two and a half storeys", "Three storeys", "Split level", "Split entry"],
  ["Un étage", "Un étage et demi", "Deux étages", "Deux étages et demi", "Trois étages", "Paliers multiples", "Entrée à mi-niveau"])
l(64, "year-built categories (GENDES(6) >= 2)", ["Year given", "Before 1946", "1946 to 1960", "1961 to 1977", "1978 to 1983", "1984 to 1995", "1996 to 2005", "2006 and later"],
  ["Année donnée", "Avant 1946", "1946 à 1960", "1961 à 1977", "1978 à 1983", "1984 à 1995", "1996 à 2005", "2006 et après"])
# List 88 (wall and roof absorptances) is the balance's: data/texts/balance.*.txt.
l(174, "user-defined window types (items 1 to 7)", ["Picture", "Hung", "Double hung", "Slider", "Casement", "Awning", "Door"],
  ["Fixe", "À guillotine", "À guillotine double", "Coulissante", "À battant", "À auvent", "Porte"])
l(203, "window air-leakage classes", ["CSA A1", "CSA A2", "CSA A3", "CSA fixed", "User value"], ["CSA A1", "CSA A2", "CSA A3", "CSA fixe", "Valeur usager"])
l(267, "door types", ["Wood, hollow core", "Solid wood", "Steel, fibreglass core", "Steel, polystyrene core", "Steel, medium-density foam core",
                      "Fibreglass, polystyrene core", "Fibreglass, urethane core", "Storm, aluminium", "Storm, wood", "User value"],
  ["Bois, âme creuse", "Bois massif", "Acier, âme de fibre de verre", "Acier, âme de polystyrène", "Acier, âme de mousse",
   "Fibre de verre, âme de polystyrène", "Fibre de verre, âme d'uréthane", "Contre-porte, aluminium", "Contre-porte, bois", "Valeur usager"])
l(413, "lintel code, character 1: members", ["0 - single member", "1 - double member", "2 - triple member"],
  ["0 - membrure simple", "1 - membrure double", "2 - membrure triple"])
l(454, "lintel code, character 2: material", ["0 - wood", "1 - steel"], ["0 - bois", "1 - acier"])
l(453, "lintel code, character 3: insulation beside the lintel",
  ["0 - no insulation", "1 - the wall's cavity insulation", "2 - rigid board, 25 mm", "3 - rigid board, 38 mm", "4 - rigid board, 50 mm",
   "5 - rigid board, 64 mm", "6 - batt, 38 mm", "7 - batt, 64 mm", "8 - batt, 89 mm"],
  ["0 - aucun isolant", "1 - l'isolant de la cavité du mur", "2 - panneau rigide, 25 mm", "3 - panneau rigide, 38 mm", "4 - panneau rigide, 50 mm",
   "5 - panneau rigide, 64 mm", "6 - matelas, 38 mm", "7 - matelas, 64 mm", "8 - matelas, 89 mm"])
l(449, "wall types", ["Main wall", "Wall to a buffered space", "Wall to a garage", "Wall to an attic", "Party wall"],
  ["Mur principal", "Mur vers un espace tampon", "Mur vers un garage", "Mur vers les combles", "Mur mitoyen"])
l(486, "gable-end and roof materials", ["None", "Plywood, 9.5 mm", "Oriented strand board, 11 mm", "Board sheathing, 19 mm", "Fibreboard, 11 mm"],
  ["Aucun", "Contreplaqué, 9,5 mm", "Panneau OSB, 11 mm", "Planches, 19 mm", "Panneau de fibres, 11 mm"])
l(487, "gable-end finishes", ["None", "Wood siding", "Vinyl siding", "Aluminium siding", "Brick", "Stucco"],
  ["Aucun", "Bardage de bois", "Bardage de vinyle", "Bardage d'aluminium", "Brique", "Stuc"])
l(488, "roof coverings", ["None", "Asphalt shingles", "Wood shingles", "Metal roofing", "Clay tile", "Slate"],
  ["Aucun", "Bardeaux d'asphalte", "Bardeaux de bois", "Toiture métallique", "Tuile d'argile", "Ardoise"])
l(501, "foundation kind words (2 crawl space, 3 slab on grade)", ["Basement", "Crawl space", "Slab on grade"], ["Sous-sol", "Vide sanitaire", "Dalle sur sol"])
l(520, "assembly groups (1-6) and doors (7)", ["Ceilings", "Main walls", "Exposed floors", "Floors above basements", "Crawl-space walls",
                                              "Floors above crawl spaces", "DOORS"],
  ["Plafonds", "Murs principaux", "Planchers exposés", "Planchers au-dessus des sous-sols", "Murs de vide sanitaire",
   "Planchers au-dessus des vides sanitaires", "PORTES"])
l(544, "plan shapes", ["Rectangular", "T-shape", "L-shape", "5 or 6 corners", "7 or 8 corners", "9 or 10 corners", "11 or more corners", "Other"],
  ["Rectangulaire", "En T", "En L", "5 ou 6 coins", "7 ou 8 coins", "9 ou 10 coins", "11 coins ou plus", "Autre"])
l(554, "foundation data types", ["Configuration number", "Configuration identifiers"], ["Numéro de configuration", "Identificateurs de configuration"])
l(644, "foundation kinds", ["Not used", "Basement", "Slab on grade", "Open crawl space", "Vented crawl space", "Closed crawl space", "Walkout basement"],
  ["Inutilisé", "Sous-sol", "Dalle sur sol", "Vide sanitaire ouvert", "Vide sanitaire ventilé", "Vide sanitaire fermé", "Sous-sol avec sortie"])
ins_en = ["none", "glass-fibre batt, 65 mm", "glass-fibre batt, 89 mm", "glass-fibre batt, 152 mm", "high-density batt, 140 mm",
          "glass-fibre batt, 202 mm", "extruded polystyrene, 50 mm", "expanded polystyrene, 38 mm", "expanded polystyrene, 76 mm",
          "polyisocyanurate, 19 mm", "polyisocyanurate, 38 mm", "polyisocyanurate, 64 mm", "semi-rigid glass fibre, 25 mm",
          "fibreboard, 19 mm", "mineral fibre board, 50 mm", "expanded polystyrene, 50 mm"]
ins_fr = ["aucun", "matelas de fibre de verre, 65 mm", "matelas de fibre de verre, 89 mm", "matelas de fibre de verre, 152 mm",
          "matelas haute densité, 140 mm", "matelas de fibre de verre, 202 mm", "polystyrène extrudé, 50 mm", "polystyrène expansé, 38 mm",
          "polystyrène expansé, 76 mm", "polyisocyanurate, 19 mm", "polyisocyanurate, 38 mm", "polyisocyanurate, 64 mm",
          "fibre de verre semi-rigide, 25 mm", "panneau de fibres, 19 mm", "panneau de fibre minérale, 50 mm", "polystyrène expansé, 50 mm"]
alf = "0123456789ABCDEFGHIJKLMNOPQRSTUV"
l(671, "foundation insulation (the text from character 5 is the slab text)", [alf[k] + " - " + s for k, s in enumerate(ins_en)],
  [alf[k] + " - " + s for k, s in enumerate(ins_fr)])
l(675, "exterior foundation wall types (items 2 to 11)",
  ["0 - none", "1 - poured concrete, 200 mm", "2 - poured concrete, 250 mm", "3 - concrete block, 200 mm", "4 - concrete block, 250 mm",
   "5 - insulated concrete form, 150 mm", "6 - preserved wood, 38 x 140", "7 - preserved wood, 38 x 89", "8 - stone, 400 mm",
   "9 - brick, 200 mm", "A - concrete, 300 mm"],
  ["0 - aucun", "1 - béton coulé, 200 mm", "2 - béton coulé, 250 mm", "3 - bloc de béton, 200 mm", "4 - bloc de béton, 250 mm",
   "5 - coffrage isolant, 150 mm", "6 - bois traité, 38 x 140", "7 - bois traité, 38 x 89", "8 - pierre, 400 mm",
   "9 - brique, 200 mm", "A - béton, 300 mm"])
l(680, "slab code, character 5: floor finish", ["0 - no finish", "1 - carpet", "2 - wood flooring", "3 - ceramic tile", "4 - vinyl or linoleum"],
  ["0 - aucun fini", "1 - tapis", "2 - plancher de bois", "3 - carreaux de céramique", "4 - vinyle ou linoléum"])
l(681, "pages 6651  water table (GENDES(79))", ["Shallow (5 m)", "Normal (8 m)", "Deep (12 m)"], ["Peu profonde (5 m)", "Normale (8 m)", "Profonde (12 m)"])

HEAD = {"en": "# Page 1 of the calculation report: numbered texts and lists (English).\n# Generated by tools/page1texts/texts.py; edit there.  Format: see data/README.md.\n",
        "fr": "# Page 1 of the calculation report: numbered texts and lists (French).\n# Generated by tools/page1texts/texts.py; edit there.  Format: see data/README.md.\n"}
here = os.path.dirname(os.path.abspath(__file__))
for lang, k in (("en", 2), ("fr", 3)):
    out = [HEAD[lang]]
    for rec in sorted(T):
        out.append("\n@text %d  %s\n|%s\n" % (rec[0], rec[1], rec[k]))
    for rec in sorted(L):
        out.append("\n@list %d  %s\n" % (rec[0], rec[1]))
        for it in rec[k]:
            assert len(it.encode()) <= 64, it
            out.append("|%s\n" % it)
    for rec in T:
        assert len(rec[k].encode()) <= 640, rec[0]
    open(os.path.join(here, "..", "..", "data", "texts", "report_page1.%s.txt" % lang), "w", encoding="utf-8").write("".join(out))
print(len(T), "texts,", len(L), "lists")
