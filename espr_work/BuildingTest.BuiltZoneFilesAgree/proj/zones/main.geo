# geometry of main defined in: /work/wt/i63/espr_work/BuildingTest.BuiltZoneFilesAgree/proj/zones/main.geo
GEN  main    # type, name, descr
      12        7 0.000    # vertices, surfaces, rotation angle
#  X co-ord, Y co-ord, Z co-ord
    0.00000  0.00000  0.00000   # vert 1  
    4.00000  0.00000  0.00000   # vert 2  
    4.00000  0.00000  2.50000   # vert 3  
    0.00000  0.00000  2.50000   # vert 4  
    4.00000  3.00000  0.00000   # vert 5  
    4.00000  3.00000  2.50000   # vert 6  
    0.00000  3.00000  0.00000   # vert 7  
    0.00000  3.00000  2.50000   # vert 8  
    1.00000  0.00000  1.00000   # vert 9  
    2.00000  0.00000  1.00000   # vert 10 
    2.00000  0.00000  2.00000   # vert 11 
    1.00000  0.00000  2.00000   # vert 12 
# no of vertices followed by list of associated vert
  11,   1,   4,   3,   2,   1,  10,  11,  12,   9,  10,   1,
   5,   2,   3,   6,   5,   2,
   5,   5,   6,   8,   7,   5,
   5,   7,   8,   4,   1,   7,
   5,   4,   8,   6,   3,   4,
   5,   7,   1,   2,   5,   7,
   4,   9,  12,  11,  10,
# unused index
 0   0   0   0   0   0   0  
# surfaces indentation (m)
0.000 0.000 0.000 0.000 0.000 0.000 0.000 
    0    0    0    0  # default insolation distribution
# surface attributes follow: 
# id surface       geom  loc/   mlc db      environment
# no name          type  posn   name        other side
  1, south         OPAQ  VERT  ext_wall     EXTERIOR       
  2, east          OPAQ  VERT  ext_wall     EXTERIOR       
  3, north         OPAQ  VERT  ext_wall     EXTERIOR       
  4, west          OPAQ  VERT  ext_wall     EXTERIOR       
  5, ceiling       OPAQ  CEIL  ext_wall     EXTERIOR       
  6, floor         OPAQ  FLOR  ext_wall     EXTERIOR       
  7, window        TRAN  VERT  window       EXTERIOR       
# base
0   0   0   0   0   0   0.00     
