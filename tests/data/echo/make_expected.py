#!/usr/bin/env python3
"""Writes the expected echo files of the default L and double-Z frames of the
worked example, and the expected result rows of all four frame tabs (steel E 210000 MPa, at 0.012 mm/(m K), pipe 114.3 x 3.6,
10 -> 100 degC), computed independently of the program: the frames are built
from their drawings, every element matrix is the textbook T' k T formed in
doubles, and the system is solved exactly in rational arithmetic.

    python3 make_expected.py        # writes L/, U/, Z/ and 2Z/ beside this script

The files were checked by hand against the drawings (coordinates, supports,
loads) and against equilibrium (the member forces at every free node sum to
its load)."""

import math
import os
from fractions import Fraction

PI = Fraction("3.14159265358979323846264338327950288419716939937510")

E_MPA, AT, DT = 210000.0, 0.012, 90.0
DZ, GR = 114.3, 3.6


def exact_double(x):
    return float(Fraction(x))


inner = Fraction(DZ) - 2 * Fraction(GR)
squares = Fraction(DZ) ** 2 - inner ** 2
A = exact_double(PI * squares / 4 / 10**6)
J = exact_double(PI * (Fraction(DZ) ** 4 - inner ** 4) / 64 / 10**6 / 10**6)
FT = exact_double(Fraction(E_MPA) * Fraction(AT) * Fraction(DT) * PI * squares / 4 / 10**6)
E = E_MPA * 1000


def fixed(value, width, decimals):
    text = "%.*f" % (decimals, value)
    if text.startswith("-") and text.strip("-0.") == "":
        text = text[1:]
    return text.rjust(width)


def integer(value, width=0):
    return str(value).rjust(width)


def scientific(value):
    mantissa, exponent = ("%.14E" % abs(value)).split("E")
    exponent = int(exponent)
    return ("-" if value < 0 else " ") + mantissa + "E" + ("-" if exponent < 0 else "+") + "%04d" % abs(exponent)


def solve(nodes, fixed_flags, loads, elements):
    """nodes: [(x, y)], fixed_flags: [(fx, fy, fr)], loads: [(Fx, Fy)],
    elements: [(n1, n2)] from 1. Returns displacements and (N, T, M1, M2)."""
    n = 3 * len(nodes)
    K = [[Fraction(0)] * n for _ in range(n)]
    mats = []
    for (p, q) in elements:
        (xp, yp), (xq, yq) = nodes[p - 1], nodes[q - 1]
        L = math.hypot(xq - xp, yq - yp)
        c, s = (xq - xp) / L, (yq - yp) / L
        a, EJ = A * E / L, E * J
        k = [[0.0] * 6 for _ in range(6)]
        k[0][0] = k[3][3] = a
        k[0][3] = k[3][0] = -a
        beam = {(1, 1): 12 * EJ / L**3, (1, 2): 6 * EJ / L**2, (1, 4): -12 * EJ / L**3, (1, 5): 6 * EJ / L**2,
                (2, 2): 4 * EJ / L, (2, 4): -6 * EJ / L**2, (2, 5): 2 * EJ / L,
                (4, 4): 12 * EJ / L**3, (4, 5): -6 * EJ / L**2, (5, 5): 4 * EJ / L}
        for (r, t), v in beam.items():
            k[r][t] = k[t][r] = v
        T = [[0.0] * 6 for _ in range(6)]
        for e in (0, 3):
            T[e][e], T[e][e + 1], T[e + 1][e], T[e + 1][e + 1], T[e + 2][e + 2] = c, s, -s, c, 1.0
        kT = [[sum(k[r][m] * T[m][t] for m in range(6)) for t in range(6)] for r in range(6)]
        Kg = [[sum(T[m][r] * kT[m][t] for m in range(6)) for t in range(6)] for r in range(6)]
        g = [3 * p - 3, 3 * p - 2, 3 * p - 1, 3 * q - 3, 3 * q - 2, 3 * q - 1]
        for r in range(6):
            for t in range(6):
                K[g[r]][g[t]] += Fraction(Kg[r][t])
        mats.append((k, T, g))
    F = [Fraction(0)] * n
    held = [False] * n
    for i, (flags, load) in enumerate(zip(fixed_flags, loads)):
        for d in range(3):
            held[3 * i + d] = bool(flags[d])
        F[3 * i], F[3 * i + 1] = Fraction(load[0]), Fraction(load[1])
    free = [i for i in range(n) if not held[i]]
    M = [[K[r][t] for t in free] + [F[r]] for r in free]
    m = len(free)
    for col in range(m):  # exact Gauss-Jordan
        piv = next(r for r in range(col, m) if M[r][col] != 0)
        M[col], M[piv] = M[piv], M[col]
        for r in range(m):
            if r != col and M[r][col] != 0:
                f = M[r][col] / M[col][col]
                M[r] = [x - f * y for x, y in zip(M[r], M[col])]
    u = [Fraction(0)] * n
    for idx, r in enumerate(free):
        u[r] = M[idx][m] / M[idx][idx]
    forces = []
    for (k, T, g) in mats:
        ue = [u[i] for i in g]
        Tu = [sum(Fraction(T[r][t]) * ue[t] for t in range(6)) for r in range(6)]
        f = [sum(Fraction(k[r][t]) * Tu[t] for t in range(6)) for r in range(6)]
        forces.append((f[3], -f[4], -f[2], -f[5]))
    return [float(x) for x in u], [tuple(float(x) for x in fe) for fe in forces]


def largest_stress(forces):
    """The largest |(|N| - |Ft|) / A| + |M / W| over the element ends, kN/m2,
    with the signed reference of its end."""
    W = 2000 * J / DZ
    best, ref, lines = 0.0, 0, []
    for e, (N, T, M1, M2) in enumerate(forces, 1):
        sn = abs(abs(abs(N) - abs(FT)) / A)
        for moment, r in ((M1, -e), (M2, e)):
            bend = abs(moment / W)
            lines.append(integer(e, 4) + fixed(sn / 1000, 12, 3) + " + " + fixed(bend / 1000, 12, 3) + " = " +
                         fixed((sn + bend) / 1000, 12, 3))
            if sn + bend > best:
                best, ref = sn + bend, r
    return best, ref, lines


def whole(value):
    return fixed(value, 0, 0)


def grouped(value):
    text = whole(value)
    for i in range(len(text) - 3, 0, -3):
        text = text[:i] + " " + text[i:]
    return text


def write_rows(folder, rows, name="rows.txt"):
    """The eight rows of the tab's result table, one a line, as shown with
    "." as the decimal separator."""
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
        f.write("".join(r + "\n" for r in rows))


def common_rows(sigma):
    """Rows 4, 5 and 8 from the largest stress in kN/m2."""
    mpa = sigma / 1000
    stress = fixed(mpa, 0, 3) if mpa <= 99 else grouped(mpa)
    sigma0 = E_MPA * AT * DT
    return stress, whole(0.1 * sigma / 120), whole((1 - sigma / sigma0) * 100)


def one_anchor_rows(folder, nodes, flags, loads, total):
    """Rows of the U and Z tabs: the force at the first fixed point and the
    X movement of node 3."""
    elements = [(e, e + 1) for e in range(1, len(nodes))]
    u, forces = solve(nodes, flags, loads, elements)
    stress, use, reduction = common_rows(largest_stress(forces)[0])
    N1 = forces[0][0]
    write_rows(folder, ["", grouped((FT - N1) * 1000), whole(u[6] * 1000), stress, use, fixed(total, 0, 1),
                        whole(100 - (FT - N1) * 100 / FT), reduction])


def write(folder, header, nodes, flags, loads, held_points):
    elements = [(e, e + 1) for e in range(1, len(nodes))]
    u, forces = solve(nodes, flags, loads, elements)
    os.makedirs(folder, exist_ok=True)
    lines = [header, "współrzędne węzłów  -> nr ws1 ws2"]
    lines += [integer(i + 1, 5) + fixed(x, 12, 3) + fixed(y, 12, 3) for i, (x, y) in enumerate(nodes)]
    lines += ["materiał  E A J",
              fixed(E, 12, 0) + " " + fixed(A, 16, 7) + " " + scientific(J) + " " +
              "".join("%d " % e for e in range(1, len(elements) + 1)),
              "elementy -> nrElem w1 w2"]
    lines += [integer(e, 5) + integer(a, 5) + integer(b, 5) for e, (a, b) in enumerate(elements, 1)]
    lines += ["brzegowe warunki -> 1ss 2ss 3ss lista"]
    kinds = [("1 1 1 ", (1, 1, 1)), ("0 0 1 ", (0, 0, 1))] + ([("1 1 0 ", (1, 1, 0))] if held_points else [])
    for text, want in kinds:
        lines.append(text + "".join(integer(i + 1, 4) for i, f in enumerate(flags) if tuple(f) == want))
    lines.append("punktowe  obciążenia węzłów -> 1ss 2ss 3ss lista")
    for i, (fx, fy) in enumerate(loads):
        if fx != 0 or fy != 0:
            lines.append(fixed(fx, 12, 4) + fixed(fy, 12, 4) + fixed(0.0, 12, 4) + integer(i + 1, 4))
    with open(os.path.join(folder, "DaneMes.WXD"), "wb") as f:
        f.write("".join(l + "\r\n" for l in lines).encode("cp1250"))

    out = ["W.".rjust(4) + " " + "PRZEM1[m]".rjust(10) + " " + "PRZEM2[m]".rjust(10) + " " + "OBR.[rad]".rjust(10)]
    for i in range(len(nodes)):
        out.append(integer(i + 1, 4) + " " + " ".join(fixed(u[3 * i + d], 10, 6) for d in range(3)))
    out.append("EL.".rjust(4) + " " + "N [kN]".rjust(12) + " " + "T [kN]".rjust(12) + "W1".rjust(4) + " " +
               "M1[kNm]".rjust(12) + "W2".rjust(4) + " " + "M2[kNm]".rjust(12))
    for e, ((a, b), (N, T, M1, M2)) in enumerate(zip(elements, forces), 1):
        out.append(integer(e, 4) + " " + fixed(N, 12, 3) + " " + fixed(T, 12, 3) + integer(a, 4) + " " +
                   fixed(M1, 12, 3) + integer(b, 4) + " " + fixed(M2, 12, 3))
    with open(os.path.join(folder, "WYNIKI.TXT"), "wb") as f:
        f.write("".join(l + "\r\n" for l in out).encode("cp1250"))

    best, ref, stress = largest_stress(forces)
    stress += ["", integer(ref, 4) + fixed(best / 1000, 12, 3) + "MPa"]
    with open(os.path.join(folder, "Naprezenia.TXT"), "wb") as f:
        f.write("".join(l + "\r\n" for l in stress).encode("cp1250"))
    return u, forces, best


here = os.path.dirname(os.path.abspath(__file__))

def l_frame(beta_deg, L1, ls, L2, lp):
    """Nodes, supports and loads of the L bend."""
    beta = beta_deg * math.pi / 180
    sinus, cosinus = math.sin(beta), math.cos(beta)
    H, xk, hh, xs = cosinus * L1, sinus * L1, cosinus * ls, sinus * ls
    return ([(0.0, H), (xk - xs, hh), (xk, 0.0), (xk + lp, 0.0), (xk + L2, 0.0)],
            [(1, 1, 1), (0, 0, 1), (0, 0, 0), (0, 0, 1), (1, 1, 1)],
            [(0, 0), (0, 0), (-FT + sinus * FT, -cosinus * FT), (0, 0), (0, 0)])


def l_rows(u, forces, sigma, L1, L2):
    """The L tab's rows, and whether row 7 comes from the first leg's force."""
    N1, N4 = forces[0][0], forces[3][0]
    stress, use, reduction = common_rows(sigma)
    smaller = N4 if abs(N4) <= abs(N1) else N1
    return [grouped((FT - N1) * 1000), grouped((FT - N4) * 1000), whole(-u[6] * 1000), stress, use,
            fixed(L1 + L2, 0, 1), whole(100 - (FT - smaller) * 100 / FT), reduction], smaller is N1


def double_z_frame(ls, H, B, L1, L2):
    """Nodes, supports and loads of the double Z."""
    u = L1 - B / 2
    v = u - ls
    return ([(0.0, 0.0), (v, 0.0), (u, 0.0), (u, H), (u + B / 2, H), (u + B, H), (u + B, 0.0), (u + B + ls, 0.0),
             (L1 + L2, 0.0)],
            [(1, 1, 1), (0, 0, 1), (0, 0, 0), (0, 0, 0), (1, 1, 0), (0, 0, 0), (0, 0, 0), (0, 0, 1), (1, 1, 1)],
            [(0, 0), (0, 0), (FT, -FT), (-FT, FT), (0, 0), (FT, FT), (-FT, -FT), (0, 0), (0, 0)])


def double_z_rows(u, forces, sigma, H, L1, L2):
    N1, N8 = forces[0][0], forces[7][0]
    stress, use, reduction = common_rows(sigma)
    # The effectiveness at the more heavily loaded fixed point.
    smaller = N8 if abs(N8) <= abs(N1) else N1
    return [grouped((FT - N1) * 1000), grouped((FT - N8) * 1000), whole(u[6] * 1000) + " ; " + whole(-u[18] * 1000),
            stress, use, fixed(L1 + L2 + 2 * H, 0, 1), whole(100 - (FT - smaller) * 100 / FT), reduction]


def solved(nodes, flags, loads):
    """Displacements, member forces and the largest stress, without echo files."""
    u, forces = solve(nodes, flags, loads, [(e, e + 1) for e in range(1, len(nodes))])
    return u, forces, largest_stress(forces)[0]


# L bend: beta 60, L1 30, ls 4, L2 20, lp 5.
u, forces, sigma = write(os.path.join(here, "L"), "WeloxDane Wygenerowany kompensator L", *l_frame(60, 30.0, 4.0, 20.0, 5.0),
                         False)
write_rows(os.path.join(here, "L"), l_rows(u, forces, sigma, 30.0, 20.0)[0])

# U loop: ls 4, H 4, B 2, L 50.
ls, H, B, L = 4.0, 4.0, 2.0, 50.0
a = (L - B) / 2
one_anchor_rows(os.path.join(here, "U"),
                [(0.0, 0.0), (a - ls, 0.0), (a, 0.0), (a, H), (a + B, H), (a + B, 0.0), (a + B + ls, 0.0), (L, 0.0)],
                [(1, 1, 1), (0, 0, 1), (0, 0, 0), (0, 0, 0), (0, 0, 0), (0, 0, 0), (0, 0, 1), (1, 1, 1)],
                [(0, 0), (0, 0), (FT, -FT), (-FT, FT), (FT, FT), (-FT, -FT), (0, 0), (0, 0)], 2 * H + L)

# Z offset: ls 4, H 4, L 50.
ls, H, L = 4.0, 4.0, 50.0
m = L / 2 - ls
one_anchor_rows(os.path.join(here, "Z"),
                [(0.0, H), (m, H), (L / 2, H), (L / 2, 0.0), (L - m, 0.0), (L, 0.0)],
                [(1, 1, 1), (0, 0, 1), (0, 0, 0), (0, 0, 0), (0, 0, 1), (1, 1, 1)],
                [(0, 0), (0, 0), (FT, FT), (-FT, -FT), (0, 0), (0, 0)], L + H)

# Double Z: ls 4, H 4, B 2, L1 50, L2 50.
u, forces, sigma = write(os.path.join(here, "2Z"), "WeloxDane Wygenerowany kompensator 2Z",
                         *double_z_frame(4.0, 4.0, 2.0, 50.0, 50.0), True)
write_rows(os.path.join(here, "2Z"), double_z_rows(u, forces, sigma, 4.0, 50.0, 50.0))

# Frames that are not symmetric, so that a row taken from the wrong anchor,
# the wrong end or the wrong leg shows: rows only, "rows_asymmetric.txt".
# L: beta 40, L1 50, ls 3, L2 8, lp 2; row 7 from the first leg's force.
rows, from_first_leg = l_rows(*solved(*l_frame(40, 50.0, 3.0, 8.0, 2.0)), 50.0, 8.0)
assert from_first_leg, "this L frame is meant to take row 7 from the first leg"
write_rows(os.path.join(here, "L"), rows, "rows_asymmetric.txt")
# Double Z: ls 3, H 5, B 3, L1 20, L2 60.
write_rows(os.path.join(here, "2Z"), double_z_rows(*solved(*double_z_frame(3.0, 5.0, 3.0, 20.0, 60.0)), 5.0, 20.0, 60.0),
           "rows_asymmetric.txt")
# Double Z with a short first span against a long second one, and the same
# frame the other way round: the fixed points carry very different forces,
# and row 7 is that of the more heavily loaded one both ways.
# "rows_lopsided.txt": ls 0.2, H 0.4, B 0.4, L1 0.6, L2 99; "rows_mirrored.txt":
# L1 99, L2 0.6.
for name, (L1, L2) in (("rows_lopsided.txt", (0.6, 99.0)), ("rows_mirrored.txt", (99.0, 0.6))):
    write_rows(os.path.join(here, "2Z"), double_z_rows(*solved(*double_z_frame(0.2, 0.4, 0.4, L1, L2)), 0.4, L1, L2),
               name)
