# geometry of main defined in: /work/wt/i63/espr_work/BuildingTest.GeometryFileOfOneZone/proj/zones/main.geo
GEN  main  main floor  # type, name, descr
       4        1 -90.000    # vertices, surfaces, rotation angle
#  X co-ord, Y co-ord, Z co-ord
    0.00000  0.00000  0.00000   # vert 1  
    4.00000  0.00000  0.00000   # vert 2  
    4.00000  0.00000  2.50000   # vert 3  
    0.00000  0.00000  2.50000   # vert 4  
# no of vertices followed by list of associated vert
   4,   1,   4,   3,   2,
# unused index
 0  
# surfaces indentation (m)
0.000 
    3    1    2    3  # default insolation distribution
# surface attributes follow: 
# id surface       geom  loc/   mlc db      environment
# no name          type  posn   name        other side
  1, south         OPAQ  VERT  ext_wall     EXTERIOR       
# base
1   0   0   0   0   0   10.00    
