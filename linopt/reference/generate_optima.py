#!/usr/bin/env python3
"""Regenerates the reference problems and their optima.

Writes lpNN.dat in the program's data-file layout and optima.txt with one line
per problem: "<file> optimal <objective>" or "<file> infeasible", as found by
GLPK's glpsol (Debian package glpk-utils). Only this script needs glpsol; the
tests read the files it leaves.

Every variable has finite bounds, so the start on the bounds that the costs
favour is dual feasible; the feasible problems are built around a point inside
the bounds, the infeasible ones ask one row for more than its bounds allow.

    python3 generate_optima.py [folder]
"""
import os
import random
import re
import subprocess
import sys
import tempfile

SIZES = [  # (variables, constraints, infeasible)
    (2, 1, False), (2, 2, False), (3, 2, False), (3, 3, True), (4, 3, False),
    (5, 3, False), (5, 5, False), (6, 4, True), (8, 5, False), (10, 6, False),
    (10, 8, False), (10, 10, True), (12, 8, False), (15, 10, False), (15, 12, False),
    (20, 10, False), (20, 15, True), (25, 15, False), (25, 20, False), (30, 20, False),
    (30, 20, True), (40, 10, False), (45, 5, False), (49, 1, False), (1, 0, False),
    (18, 20, False),
]


def number(v):
    return repr(round(v, 6)) if v != int(v) else str(int(v))


def make_problem(rng, n, m, infeasible):
    cost = [rng.randint(-9, 9) for _ in range(n)]
    lo = [rng.randint(-5, 2) for _ in range(n)]
    hi = [lo[j] + rng.randint(1, 10) for j in range(n)]
    point = [round(rng.uniform(lo[j], hi[j]), 1) for j in range(n)]
    const = rng.randint(-20, 20)
    rows = []
    for _ in range(m):
        a = [rng.randint(-5, 5) if rng.random() < 0.6 else 0 for _ in range(n)]
        if not any(a):
            a[rng.randrange(n)] = rng.choice([-3, -2, -1, 1, 2, 3])
        activity = round(sum(a[j] * point[j] for j in range(n)), 6)
        kind = rng.choice("<=>")
        slack = rng.randint(0, 6)
        b = {"<": activity + slack, "=": activity, ">": activity - slack}[kind]
        rows.append((a, kind, round(b, 6)))
    if infeasible:
        # One row asks for more than the bounds allow.
        i = rng.randrange(m)
        a, _, _ = rows[i]
        most = sum(a[j] * (hi[j] if a[j] > 0 else lo[j]) for j in range(n))
        rows[i] = (a, ">", most + rng.randint(1, 5))
    return cost, const, rows, lo, hi


def data_file(title, cost, const, rows, lo, hi):
    n = len(cost)
    lines = [title, "reference problem for the optimum test", f"{n} {len(rows)}"]
    lines.append(" ".join(number(c) for c in cost))
    lines.append(number(const))
    for a, kind, b in rows:
        lines.append(" ".join(number(v) for v in a) + f" {kind} {number(b)}")
    for j in range(n):
        lines.append(f"{j + 1} {number(lo[j])} {number(hi[j])} x{j + 1}")
    return "\n".join(lines) + "\n"


def model_file(cost, const, rows, lo, hi):
    n = len(cost)
    out = [f"var x{j + 1} >= {number(lo[j])}, <= {number(hi[j])};" for j in range(n)]
    terms = " + ".join(f"({number(cost[j])})*x{j + 1}" for j in range(n))
    out.append(f"minimize z: {terms} + ({number(const)});")
    for i, (a, kind, b) in enumerate(rows):
        lhs = " + ".join(f"({number(a[j])})*x{j + 1}" for j in range(n))
        op = {"<": "<=", "=": "=", ">": ">="}[kind]
        out.append(f"s.t. c{i + 1}: {lhs} {op} {number(b)};")
    out.append("solve;")
    # The objective row's value leaves the constant out: print the sum itself.
    out.append(f'printf "OBJECTIVE %.15g\\n", {terms} + ({number(const)});')
    out.append("end;")
    return "\n".join(out) + "\n"


def solve(model):
    with tempfile.NamedTemporaryFile("w", suffix=".mod", delete=False) as f:
        f.write(model)
        path = f.name
    try:
        text = subprocess.run(["glpsol", "--math", path], capture_output=True, text=True,
                              check=False).stdout
    finally:
        os.unlink(path)
    if "NO PRIMAL FEASIBLE SOLUTION" in text:
        return None
    if not re.search(r"OPTIMAL (LP )?SOLUTION FOUND", text):
        raise RuntimeError("glpsol did not solve the problem:\n" + text)
    return float(re.search(r"OBJECTIVE (\S+)", text).group(1))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    rng = random.Random(20261222)
    table = []
    for k, (n, m, infeasible) in enumerate(SIZES, start=1):
        cost, const, rows, lo, hi = make_problem(rng, n, m, infeasible)
        name = f"lp{k:02d}.dat"
        with open(os.path.join(folder, name), "w") as f:
            f.write(data_file(f"REFERENCE PROBLEM {k}", cost, const, rows, lo, hi))
        value = solve(model_file(cost, const, rows, lo, hi))
        table.append(f"{name} infeasible" if value is None else f"{name} optimal {value!r}")
    with open(os.path.join(folder, "optima.txt"), "w") as f:
        f.write("\n".join(table) + "\n")


if __name__ == "__main__":
    main()
