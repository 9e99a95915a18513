# geometry of attic defined in: /work/wt/i63/espr_work/RunTest.HostileTitleRunsNoShell/data/espr/user/x___touch_pwned__rm_-rf__/zones/attic.geo
GEN  attic    # type, name, descr
       0        0 0.000    # vertices, surfaces, rotation angle
#  X co-ord, Y co-ord, Z co-ord
# no of vertices followed by list of associated vert
# unused index

# surfaces indentation (m)

    0    0    0    0  # default insolation distribution
# surface attributes follow: 
# id surface       geom  loc/   mlc db      environment
# no name          type  posn   name        other side
# base
0   0   0   0   0   0   0.00     
