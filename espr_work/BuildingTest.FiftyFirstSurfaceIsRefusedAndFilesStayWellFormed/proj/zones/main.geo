# geometry of main defined in: /work/wt/i63/espr_work/BuildingTest.FiftyFirstSurfaceIsRefusedAndFilesStayWellFormed/proj/zones/main.geo
GEN  main    # type, name, descr
       3       50 0.000    # vertices, surfaces, rotation angle
#  X co-ord, Y co-ord, Z co-ord
    0.00000  0.00000  0.00000   # vert 1  
    0.00000  0.00000  0.00000   # vert 2  
    1.00000  1.00000  0.00000   # vert 3  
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
 0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0  
# surfaces indentation (m)
 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000
 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000
    0    0    0    0  # default insolation distribution
# surface attributes follow: 
# id surface       geom  loc/   mlc db      environment
# no name          type  posn   name        other side
  1, s1            OPAQ  VERT  c            EXTERIOR       
  2, s2            OPAQ  VERT  c            EXTERIOR       
  3, s3            OPAQ  VERT  c            EXTERIOR       
  4, s4            OPAQ  VERT  c            EXTERIOR       
  5, s5            OPAQ  VERT  c            EXTERIOR       
  6, s6            OPAQ  VERT  c            EXTERIOR       
  7, s7            OPAQ  VERT  c            EXTERIOR       
  8, s8            OPAQ  VERT  c            EXTERIOR       
  9, s9            OPAQ  VERT  c            EXTERIOR       
 10, s10           OPAQ  VERT  c            EXTERIOR       
 11, s11           OPAQ  VERT  c            EXTERIOR       
 12, s12           OPAQ  VERT  c            EXTERIOR       
 13, s13           OPAQ  VERT  c            EXTERIOR       
 14, s14           OPAQ  VERT  c            EXTERIOR       
 15, s15           OPAQ  VERT  c            EXTERIOR       
 16, s16           OPAQ  VERT  c            EXTERIOR       
 17, s17           OPAQ  VERT  c            EXTERIOR       
 18, s18           OPAQ  VERT  c            EXTERIOR       
 19, s19           OPAQ  VERT  c            EXTERIOR       
 20, s20           OPAQ  VERT  c            EXTERIOR       
 21, s21           OPAQ  VERT  c            EXTERIOR       
 22, s22           OPAQ  VERT  c            EXTERIOR       
 23, s23           OPAQ  VERT  c            EXTERIOR       
 24, s24           OPAQ  VERT  c            EXTERIOR       
 25, s25           OPAQ  VERT  c            EXTERIOR       
 26, s26           OPAQ  VERT  c            EXTERIOR       
 27, s27           OPAQ  VERT  c            EXTERIOR       
 28, s28           OPAQ  VERT  c            EXTERIOR       
 29, s29           OPAQ  VERT  c            EXTERIOR       
 30, s30           OPAQ  VERT  c            EXTERIOR       
 31, s31           OPAQ  VERT  c            EXTERIOR       
 32, s32           OPAQ  VERT  c            EXTERIOR       
 33, s33           OPAQ  VERT  c            EXTERIOR       
 34, s34           OPAQ  VERT  c            EXTERIOR       
 35, s35           OPAQ  VERT  c            EXTERIOR       
 36, s36           OPAQ  VERT  c            EXTERIOR       
 37, s37           OPAQ  VERT  c            EXTERIOR       
 38, s38           OPAQ  VERT  c            EXTERIOR       
 39, s39           OPAQ  VERT  c            EXTERIOR       
 40, s40           OPAQ  VERT  c            EXTERIOR       
 41, s41           OPAQ  VERT  c            EXTERIOR       
 42, s42           OPAQ  VERT  c            EXTERIOR       
 43, s43           OPAQ  VERT  c            EXTERIOR       
 44, s44           OPAQ  VERT  c            EXTERIOR       
 45, s45           OPAQ  VERT  c            EXTERIOR       
 46, s46           OPAQ  VERT  c            EXTERIOR       
 47, s47           OPAQ  VERT  c            EXTERIOR       
 48, s48           OPAQ  VERT  c            EXTERIOR       
 49, s49           OPAQ  VERT  c            EXTERIOR       
 50, s50           OPAQ  VERT  c            EXTERIOR       
# base
0   0   0   0   0   0   0.00     
