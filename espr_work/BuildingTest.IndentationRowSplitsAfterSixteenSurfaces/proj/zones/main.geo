# geometry of main defined in: /work/wt/i63/espr_work/BuildingTest.IndentationRowSplitsAfterSixteenSurfaces/proj/zones/main.geo
GEN  main    # type, name, descr
       0       17 0.000    # vertices, surfaces, rotation angle
#  X co-ord, Y co-ord, Z co-ord
# no of vertices followed by list of associated vert
   3,   1,   2,   3,
   3,   1,   2,   3,
   3,   1,   2,   3,
   3,   1,   2,   3,
   3,   1,   2,   3,
   3,   1,   2,   3,
   3,   1,   2,   3,
   3,   1,   2,   3,
   3,   1,   2,   3,
   3,   1,   2,   3,
   3,   1,   2,   3,
   3,   1,   2,   3,
   3,   1,   2,   3,
   3,   1,   2,   3,
   3,   1,   2,   3,
   3,   1,   2,   3,
   3,   1,   2,   3,
# unused index
 0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0  
# surfaces indentation (m)
 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000
 0.000
    0    0    0    0  # default insolation distribution
# surface attributes follow: 
# id surface       geom  loc/   mlc db      environment
# no name          type  posn   name        other side
  1, unknown       OPAQ  unknown  unknown      unknown        
  2, unknown       OPAQ  unknown  unknown      unknown        
  3, unknown       OPAQ  unknown  unknown      unknown        
  4, unknown       OPAQ  unknown  unknown      unknown        
  5, unknown       OPAQ  unknown  unknown      unknown        
  6, unknown       OPAQ  unknown  unknown      unknown        
  7, unknown       OPAQ  unknown  unknown      unknown        
  8, unknown       OPAQ  unknown  unknown      unknown        
  9, unknown       OPAQ  unknown  unknown      unknown        
 10, unknown       OPAQ  unknown  unknown      unknown        
 11, unknown       OPAQ  unknown  unknown      unknown        
 12, unknown       OPAQ  unknown  unknown      unknown        
 13, unknown       OPAQ  unknown  unknown      unknown        
 14, unknown       OPAQ  unknown  unknown      unknown        
 15, unknown       OPAQ  unknown  unknown      unknown        
 16, unknown       OPAQ  unknown  unknown      unknown        
 17, unknown       OPAQ  unknown  unknown      unknown        
# base
0   0   0   0   0   0   0.00     
