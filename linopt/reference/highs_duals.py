#!/usr/bin/env python3
"""The optimum, shadow prices and reduced costs of linopt data files by HiGHS.

    python3 highs_duals.py LIST

LIST names one data file a line. Each file is in linopt's layout with every
record on one line (two titles; n m; the costs; K; one line per constraint:
coefficients, type, right-hand side; one line per variable: number, XMIN,
XMAX, description). For each file one line is written to standard output:

    FILE infeasible
    FILE optimal OBJECTIVE UNIQUE P1 .. Pm D1 .. Dn

OBJECTIVE includes K. Pi is the change of the optimal cost per unit increase
of b_i and Dj the reduced cost c_j - P A_j, both in the signs of this
minimisation. UNIQUE is 1 when the optimum HiGHS found is a vertex whose m
basic variables (structurals and the logicals of inequality rows) all lie
strictly inside their bounds: its prices are then the only right ones.
Needs SciPy (Debian package python3-scipy).
"""
import sys

from scipy.optimize import linprog

INSIDE = 1e-7  # how far inside its bounds a variable must lie to be basic


def read_problem(path):
    with open(path) as f:
        lines = f.read().splitlines()
    n, m = (int(w) for w in lines[2].split()[:2])
    cost = [float(w) for w in lines[3].split()[:n]]
    const = float(lines[4].split()[0])
    rows = []
    for i in range(m):
        words = lines[5 + i].split()
        rows.append(([float(w) for w in words[:n]], words[n], float(words[n + 1])))
    bounds = []
    for j in range(n):
        words = lines[5 + m + j].split()
        bounds.append((float(words[1]), float(words[2])))
    return cost, const, rows, bounds


def solve(cost, const, rows, bounds):
    n = len(cost)
    a_ub, b_ub, ub_rows, a_eq, b_eq, eq_rows = [], [], [], [], [], []
    for i, (a, kind, b) in enumerate(rows):
        if kind == "=":
            a_eq.append(a), b_eq.append(b), eq_rows.append(i)
        elif kind == "<":
            a_ub.append(a), b_ub.append(b), ub_rows.append((i, 1.0))
        else:  # a x >= b as -a x <= -b
            a_ub.append([-v for v in a]), b_ub.append(-b), ub_rows.append((i, -1.0))
    if n == 0:
        raise ValueError("a problem without variables")  # linprog needs one
    res = linprog(cost, A_ub=a_ub or None, b_ub=b_ub or None, A_eq=a_eq or None,
                  b_eq=b_eq or None, bounds=bounds, method="highs")
    if res.status == 2:
        return None
    if res.status != 0:
        raise RuntimeError(res.message)
    prices = [0.0] * len(rows)
    # A marginal is d(cost)/d(right-hand side as given to linprog); a ">" row
    # was given as -b.
    for k, (i, sign) in enumerate(ub_rows):
        prices[i] = sign * res.ineqlin.marginals[k]
    for k, i in enumerate(eq_rows):
        prices[i] = res.eqlin.marginals[k]
    reduced = [res.lower.marginals[j] + res.upper.marginals[j] for j in range(n)]
    inside = sum(1 for j in range(n)
                 if bounds[j][0] + INSIDE < res.x[j] < bounds[j][1] - INSIDE)
    for k in range(len(ub_rows)):
        if res.ineqlin.residual[k] > INSIDE:
            inside += 1
    return res.fun + const, inside == len(rows), prices, reduced


def main():
    with open(sys.argv[1]) as f:
        paths = [line.strip() for line in f if line.strip()]
    for path in paths:
        result = solve(*read_problem(path))
        if result is None:
            print(path, "infeasible")
            continue
        value, unique, prices, reduced = result
        print(path, "optimal", repr(value), int(unique), *(repr(v) for v in prices + reduced))


if __name__ == "__main__":
    main()
