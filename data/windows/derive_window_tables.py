#!/usr/bin/env python3
"""Derive the six window property tables (window_tables.txt).

The centre-of-glass U-values come from a one-dimensional glazing model:
outdoor film, panes, gas gaps, indoor film.  Each gap conducts by
radiation between its two faces and by gas conduction/convection with the
Nusselt correlations of EN 673 / ISO 10292 (vertical) and their
horizontal, heat-flow-upward form; the boundary conditions are those of
the NFRC 100 winter rating (outdoor film 26 W/m2K, indoor convective film
3.0 W/m2K vertical and 4.5 W/m2K horizontal, plus indoor radiation).  Gas
properties are the EN 673 values (gas fills are 90 % gas and 10 % air).
The results reproduce the centre-of-glass U-values of the ASHRAE Handbook
of Fundamentals, ch. 15, Table 4 to within about 0.1 W/m2K (for example
double clear glass with 12.7 mm air: 2.72 here, 2.73 there; single glass
5.74 against 5.91).

Solar heat gain coefficients, frame U-values, frame heights and the edge
coefficients are representative figures (see README.md); this script only
lays them out in the order of the tables.

Run:  python3 derive_window_tables.py > window_tables.txt
"""
import math

SIGMA = 5.67e-8
TM = 275.0          # mean temperature of the gaps, K (NFRC 100 winter)
TI = 288.0          # indoor glass surface, K (for the indoor radiation)
H_OUT = 26.0
H_IN_CONV = {False: 3.0, True: 4.5}
E_CLEAR = 0.837
PANE_R = 0.003      # 3 mm glass, conductivity 1.0 W/mK
DT_TOTAL = 15.0     # temperature difference across the gaps, K

# Gas properties at 10 C (EN 673): conductivity, viscosity, density, cp.
GASES = {
    "air": (2.496e-2, 1.761e-5, 1.232, 1008.0),
    "argon": (1.684e-2, 2.164e-5, 1.699, 519.0),
    "krypton": (0.900e-2, 2.400e-5, 3.560, 245.0),
}


def gas(name):
    if name == "air":
        return GASES["air"]
    g, a = GASES[name], GASES["air"]
    return tuple(0.9 * x + 0.1 * y for x, y in zip(g, a))


# Space character 0..6: gap width (mm) and gas.
SPACES = [(13, "air"), (13, "argon"), (6, "air"), (9, "air"),
          (10, "krypton"), (16, "argon"), (19, "air")]

# Glass character 1..8: number of gaps, inner layer is a film, outer
# surface-2 emissivity (reflective glass), storm sash (gap fixed at 40 mm
# of air), uncoated SHGC, coating-effect factor (tinted and reflective
# glass blunt the effect of low-e coatings).
GLASSES = [
    dict(gaps=0, film=False, e2=E_CLEAR, storm=False, shgc=0.86, k=1.0),   # 1 single clear
    dict(gaps=1, film=False, e2=E_CLEAR, storm=False, shgc=0.77, k=1.0),   # 2 double clear
    dict(gaps=2, film=False, e2=E_CLEAR, storm=False, shgc=0.69, k=1.0),   # 3 triple clear
    dict(gaps=2, film=True, e2=E_CLEAR, storm=False, shgc=0.71, k=1.0),    # 4 double with suspended film
    dict(gaps=1, film=False, e2=E_CLEAR, storm=True, shgc=0.76, k=1.0),    # 5 single with storm sash
    dict(gaps=1, film=False, e2=E_CLEAR, storm=False, shgc=0.55, k=0.7),   # 6 double, tinted outer pane
    dict(gaps=1, film=False, e2=0.60, storm=False, shgc=0.42, k=0.55),     # 7 double, reflective outer pane
    dict(gaps=2, film=False, e2=E_CLEAR, storm=False, shgc=0.52, k=0.7),   # 8 triple, tinted outer pane
]

# Coating character 0..B: emissivity of the low-e face, where it goes
# ("each" gap, "one" gap, "none"), room-side coating emissivity, SHGC
# multiplier of the first coating.
COATINGS = [
    (E_CLEAR, "none", E_CLEAR, 1.00),  # 0 uncoated
    (0.35, "each", E_CLEAR, 0.96),     # 1 hard coat, e 0.35
    (0.20, "each", E_CLEAR, 0.93),     # 2 hard coat, e 0.20, high solar gain
    (0.10, "each", E_CLEAR, 0.88),     # 3 soft coat, e 0.10, high solar gain
    (0.05, "each", E_CLEAR, 0.72),     # 4 soft coat, e 0.05, moderate solar gain
    (0.03, "each", E_CLEAR, 0.50),     # 5 soft coat, e 0.03, low solar gain
    (0.20, "one", E_CLEAR, 0.93),      # 6 as 2, outer gap only
    (0.10, "one", E_CLEAR, 0.88),      # 7 as 3, outer gap only
    (0.05, "one", E_CLEAR, 0.72),      # 8 as 4, outer gap only
    (0.03, "one", E_CLEAR, 0.50),      # 9 as 5, outer gap only
    (0.50, "one", E_CLEAR, 0.55),      # A reflective solar-control coating
    (0.05, "each", 0.15, 0.72 * 0.97), # B as 4, plus a room-side coating e 0.15
]


def gap_conductance(width_mm, gasname, e1, e2, dt, horizontal):
    lam, mu, rho, cp = gas(gasname)
    s = width_mm / 1000.0
    gr = 9.81 * s ** 3 * dt * rho ** 2 / (TM * mu ** 2)
    pr = mu * cp / lam
    a, n = (0.16, 0.28) if horizontal else (0.035, 0.38)
    nu = max(1.0, a * (gr * pr) ** n)
    hg = nu * lam / s
    hr = 4 * SIGMA * TM ** 3 / (1 / e1 + 1 / e2 - 1)
    return hg + hr


def centre_u(glass, space, coating, horizontal):
    g = GLASSES[glass - 1]
    width, gname = SPACES[space - 1]
    e_low, where, e_room, _ = COATINGS[coating - 1]
    if g["storm"]:
        width, gname = 40, "air"
    n = g["gaps"]
    panes = n + 1 - (1 if g["film"] else 0)
    r = 1 / H_OUT + panes * PANE_R
    for k in range(n):
        # Outer face of the gap: surface 2 of the outer pane for gap 1.
        e_out = g["e2"] if k == 0 else E_CLEAR
        coated = where == "each" or (where == "one" and k == 0)
        e_in = e_low if coated else E_CLEAR
        if where == "one" and coating == 11 and k == 0:  # reflective coat on surface 2
            e_out, e_in = min(e_out, e_low), E_CLEAR
        r += 1 / gap_conductance(width, gname, e_out, e_in, DT_TOTAL / n, horizontal)
    e_inside = e_room
    if n == 0 and where != "none":
        e_inside = min(e_low, e_room) if coating != 11 else E_CLEAR
    h_in = H_IN_CONV[horizontal] + e_inside * 4 * SIGMA * TI ** 3
    r += 1 / h_in
    return 1 / r


def centre_shgc(glass, coating):
    g = GLASSES[glass - 1]
    e_low, where, e_room, m = COATINGS[coating - 1]
    s = g["shgc"]
    if where == "none":
        return s
    count = 1 if where == "one" or g["gaps"] == 0 else g["gaps"]
    for k in range(count):
        mk = m if k == 0 else 1 - (1 - m) * 0.45
        s *= 1 - (1 - mk) * g["k"]
    return s


def cavity_width(space, glass):
    g = GLASSES[glass - 1]
    if g["storm"]:
        return 40.0
    return float(SPACES[space - 1][0] * g["gaps"])


# Frames 0..6: frame U (W/m2K) of a casement with a conductive spacer in a
# narrow unit, and the frame height (mm) of that casement.
FRAMES = [(10.5, 60), (5.7, 70), (2.6, 95), (2.9, 95), (2.5, 100), (1.8, 105), (2.0, 90)]
# Window types 1..7 (characters 0..6): factors on frame U and height.
TYPE_U = [0.90, 1.00, 1.05, 1.03, 1.10, 1.05, 1.08]
TYPE_H = [0.65, 1.00, 0.95, 0.95, 1.05, 1.15, 1.15]
# Insulating spacer: frame U factor, metal frames (0, 1) and the others.
SPACER_FACTOR = {True: 0.97, False: 0.92}
WIDE_FACTOR = 0.90
WIDE_EXTRA_MM = 10

EGUVAL = [(1.266, 0.842, -0.027), (0.681, 0.916, -0.020),
          (0.353, 0.961, -0.016), (0.450, 0.940, -0.018)]


def fmt(values, width=7, dec=3):
    return " ".join(f"{v:{width}.{dec}f}" for v in values)


def main():
    print("# Window property tables: see README.md in this folder for the meaning")
    print("# of every code character, the sources and the derivation.")
    print("# Data lines: the leading indexes of a table, a colon, then the values")
    print("# along its last index.  Generated by derive_window_tables.py.")
    print()
    print("table CGUVAL 14 8 12")
    print("# centre-of-glass U, W/m2K: row (space 1-7 vertical, 8-14 horizontal),")
    print("# glass 1-8 : coating 1-12 (characters 0..B)")
    for glass in range(1, 9):
        for row in range(1, 15):
            horizontal = row > 7
            space = row - 7 if horizontal else row
            vals = [centre_u(glass, space, c, horizontal) for c in range(1, 13)]
            print(f"{row} {glass} : " + fmt(vals))
    print()
    print("table EGUVAL 4 3")
    print("# edge-of-glass U = a + b*Ucg + c*Ucg^2 by spacer 1-4 : a b c")
    for s, (a, b, c) in enumerate(EGUVAL, 1):
        print(f"{s} : {a:7.3f} {b:7.3f} {c:7.3f}")
    print()
    print("table GCAWID 7 8")
    print("# total gas width of the sealed unit, mm: space 1-7 : glass 1-8")
    for space in range(1, 8):
        print(f"{space} : " + fmt([cavity_width(space, g) for g in range(1, 9)], 5, 1))
    print()
    print("table FRAMEU 4 7 7")
    print("# frame U, W/m2K: variant (1 narrow unit/conductive spacer, 2 narrow/")
    print("# insulating, 3 wide/conductive, 4 wide/insulating), frame 1-7 : type 1-7")
    for frame in range(1, 8):
        base, _ = FRAMES[frame - 1]
        for variant in range(1, 5):
            f = 1.0
            if variant in (2, 4):
                f *= SPACER_FACTOR[frame <= 2]
            if variant in (3, 4):
                f *= WIDE_FACTOR
            print(f"{variant} {frame} : " + fmt([base * f * t for t in TYPE_U], 6, 2))
    print()
    print("table FRAMEH 2 7 7")
    print("# frame height, mm: class (1 narrow unit, 2 wide), frame 1-7 : type 1-7")
    for frame in range(1, 8):
        _, h = FRAMES[frame - 1]
        for cls in (1, 2):
            extra = WIDE_EXTRA_MM if cls == 2 else 0
            print(f"{cls} {frame} : " + fmt([round(h * t) + extra for t in TYPE_H], 5, 0))
    print()
    print("table CGSHGC 8 12")
    print("# centre-of-glass SHGC: glass 1-8 : coating 1-12")
    for glass in range(1, 9):
        print(f"{glass} : " + fmt([centre_shgc(glass, c) for c in range(1, 13)]))


if __name__ == "__main__":
    main()
