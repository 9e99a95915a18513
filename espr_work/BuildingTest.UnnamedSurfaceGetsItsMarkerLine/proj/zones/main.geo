# geometry of main defined in: /work/wt/i63/espr_work/BuildingTest.UnnamedSurfaceGetsItsMarkerLine/proj/zones/main.geo
GEN  main    # type, name, descr
       0        1 0.000    # vertices, surfaces, rotation angle
#  X co-ord, Y co-ord, Z co-ord
# no of vertices followed by list of associated vert
   3,   1,   2,   3,
# unused index
 0  
# surfaces indentation (m)
0.000 
    0    0    0    0  # default insolation distribution
# surface attributes follow: 
# id surface       geom  loc/   mlc db      environment
# no name          type  posn   name        other side
 Surf-1
  1,               OPAQ  unknown  unknown      unknown        
# base
0   0   0   0   0   0   0.00     
