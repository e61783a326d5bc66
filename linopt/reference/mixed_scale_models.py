#!/usr/bin/env python3
"""Writes random linopt data files whose coefficients mix scales.

    python3 mixed_scale_models.py FOLDER COUNT [SEED]

Writes FOLDER/m1.dat .. FOLDER/mCOUNT.dat and FOLDER/list, one file name a
line, as reference/highs_duals.py reads it. Each problem has 2 to 8
variables and 1 to 5 rows of mixed types; coefficients are 0, 0.5, 1, 2 or
1000 with either sign, every bound is given (0, -4 or -99000 below, 7, 9 or
99000 above), the right-hand sides are small. Entries such as
-0.001 / 1000.001 then fall just below linopt's tolerance of 1.0E-6 in a
pivot, and a bound of 99000 or a coefficient of 1000 makes them count: the
problems on which the method can report a point that is not the optimum.
The same SEED (default 1) gives the same files on every machine.
"""
import os
import random
import sys

COEFFICIENTS = [0, 0, 0, 0.5, -0.5, 1, -1, 2, -2, 1000, -1000]
COSTS = [1, 2, 5, -1, -2, 0.5]
LOWER = [0, 0, -4, -99000]
UPPER = [7, 9, 99000]
RIGHT_HAND_SIDES = [0, 0, 0, 1, -1, 10]


def number(v):
    return str(int(v)) if v == int(v) else repr(float(v))


def model(rng, k):
    n = rng.randint(2, 8)
    m = rng.randint(1, 5)
    cost = [rng.choice(COSTS) for _ in range(n)]
    bounds = []
    for _ in range(n):
        low = rng.choice(LOWER)
        bounds.append((low, max(low, rng.choice(UPPER))))
    lines = ["M%d" % k, "mixed scales", "%d %d" % (n, m), " ".join(number(c) for c in cost), "0"]
    for _ in range(m):
        a = [rng.choice(COEFFICIENTS) for _ in range(n)]
        if not any(a):
            a[0] = 1
        kind = rng.choice("<=>")
        b = rng.choice(RIGHT_HAND_SIDES)
        lines.append(" ".join(number(v) for v in a) + " %s %s" % (kind, number(b)))
    for j, (low, high) in enumerate(bounds):
        lines.append("%d %s %s v%d" % (j + 1, number(low), number(high), j + 1))
    return "\n".join(lines) + "\n"


def main():
    folder, count = sys.argv[1], int(sys.argv[2])
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    names = []
    for k in range(1, count + 1):
        name = os.path.join(folder, "m%d.dat" % k)
        with open(name, "w") as f:
            f.write(model(rng, k))
        names.append(name)
    with open(os.path.join(folder, "list"), "w") as f:
        f.write("\n".join(names) + "\n")


if __name__ == "__main__":
    main()
