#!/usr/bin/python3
"""An independent load flow to check gridflow --solve against.

A short polar Newton-Raphson with NumPy and SciPy, written from the branch
model of the MATPOWER case format (the pi model with series r + jx, total
charging b split b/2 to each end, an ideal transformer of ratio tau*e^(j
theta) at the from end; bus shunts Gs + jBs in MW and Mvar at 1 pu), on the
reduced Jacobian of the PV and PQ buses, factored by SciPy's sparse LU. It
shares no code with gridflow and reads the case file itself.

  reference_flow.py CASE.m RESULTS.json [--q-limit-rule] [--published VM VA]

compares gridflow's results (--results) with its own solution from the
case's voltages: every bus voltage to 1e-6 pu and its angle to 1e-5 degree.
With --q-limit-rule, the results (of --q-limits) are instead checked
against the final-state rule: every generator of a PV bus within its limits
at its set-point, or at a limit with its voltage on the side the limit
explains. With --published VM VA, the results are compared with the case's
own voltages (a published solution) to VM pu and VA degrees. Exit status 0
when all agree; 1 with one line for each difference.
"""
import json
import re
import sys

import numpy as np
import scipy.sparse as sp
import scipy.sparse.linalg as spla

TOLERANCE = 1e-10  # pu, largest mismatch
VM_AGREE = 1e-6  # pu
VA_AGREE = 1e-5  # degrees
Q_MARGIN = 1e-4  # Mvar: at a limit or within it
V_MARGIN = 1e-7  # pu: at the set-point or on a side of it


def matrix(text, name):
    """The rows of `mpc.NAME = [ ... ];`, comments and blank rows left out."""
    found = re.search(r"mpc\." + name + r"\s*=\s*\[(.*?)\]", text, re.S)
    rows = []
    for line in found.group(1).split("\n"):
        line = line.split("%")[0]
        for part in line.split(";"):
            values = part.replace(",", " ").split()
            if values:
                rows.append([float(v) for v in values])
    return rows


def read_case(path):
    text = open(path, encoding="latin-1").read()
    base = float(re.search(r"mpc\.baseMVA\s*=\s*([0-9.eE+-]+)", text).group(1))
    return base, matrix(text, "bus"), matrix(text, "gen"), matrix(text, "branch")


def solve(path):
    base, buses, gens, branches = read_case(path)
    n = len(buses)
    index = {int(b[0]): i for i, b in enumerate(buses)}
    kind = [int(b[1]) for b in buses]
    vm = np.array([b[7] for b in buses])
    va = np.radians([b[8] for b in buses])
    s_bus = np.array([-(b[2] + 1j * b[3]) for b in buses]) / base
    y_shunt = np.array([b[4] + 1j * b[5] for b in buses]) / base
    has_gen = [False] * n
    v_set = [None] * n
    for g in gens:
        i = index[int(g[0])]
        if g[7] > 0 and kind[i] != 4:
            s_bus[i] += (g[1] + 1j * g[2]) / base
            has_gen[i] = True
            if v_set[i] is None:
                v_set[i] = g[5]
    for i in range(n):
        if kind[i] in (2, 3) and not has_gen[i]:
            kind[i] = 1
        if kind[i] in (2, 3):
            vm[i] = v_set[i]
    rows, cols, vals = [], [], []
    for br in branches:
        f, t = index[int(br[0])], index[int(br[1])]
        if br[10] <= 0 or kind[f] == 4 or kind[t] == 4:
            continue
        ys = 1 / (br[2] + 1j * br[3])
        tau = br[8] if br[8] != 0 else 1.0
        tap = tau * np.exp(1j * np.radians(br[9]))
        ytt = ys + 1j * br[4] / 2
        rows += [f, f, t, t]
        cols += [f, t, f, t]
        vals += [ytt / tau**2, -ys / np.conj(tap), -ys / tap, ytt]
    rows += list(range(n))
    cols += list(range(n))
    vals += list(y_shunt)
    ybus = sp.csr_matrix((vals, (rows, cols)), shape=(n, n))
    # Islands without a reference bus are left out, as isolated buses are.
    count, label = sp.csgraph.connected_components(ybus != 0, directed=False)
    live = set(label[i] for i in range(n) if kind[i] == 3)
    pv = [i for i in range(n) if kind[i] == 2 and label[i] in live]
    pq = [i for i in range(n) if kind[i] == 1 and label[i] in live]
    pvpq = pv + pq
    v = vm * np.exp(1j * va)
    for _ in range(30):
        current = ybus @ v
        mis = v * np.conj(current) - s_bus
        f = np.concatenate([mis[pvpq].real, mis[pq].imag])
        if np.max(np.abs(f)) < TOLERANCE:
            break
        diag_v = sp.diags(v)
        diag_i = sp.diags(current)
        diag_vn = sp.diags(v / np.abs(v))
        ds_dva = 1j * diag_v @ np.conj(diag_i - ybus @ diag_v)
        ds_dvm = diag_v @ np.conj(ybus @ diag_vn) + np.conj(diag_i) @ diag_vn
        ds_dva, ds_dvm = sp.csr_matrix(ds_dva), sp.csr_matrix(ds_dvm)
        jac = sp.vstack([
            sp.hstack([ds_dva[pvpq][:, pvpq].real, ds_dvm[pvpq][:, pq].real]),
            sp.hstack([ds_dva[pq][:, pvpq].imag, ds_dvm[pq][:, pq].imag]),
        ]).tocsc()
        dx = spla.spsolve(jac, f)
        va[pvpq] -= dx[: len(pvpq)]
        vm[pq] -= dx[len(pvpq):]
        v = vm * np.exp(1j * va)
    else:
        sys.exit(f"{path}: the reference did not converge")
    return buses, gens, vm, np.degrees(va), kind, v_set


def main():
    path, results_path = sys.argv[1], sys.argv[2]
    results = json.load(open(results_path))
    differences = []
    buses = results["buses"]
    if "--q-limit-rule" in sys.argv:
        _, gens, _, _, kind, v_set = solve_setup_only(path)
        by_bus = {b["bus"]: b for b in buses}
        for g, row in zip(results["generators"], gens):
            bus = by_bus[g["bus"]]
            if not g["in_service"] or bus["islanded"] or bus["type"] == "ref":
                continue
            q, q_max, q_min, vs, vm = g["qg"], row[3], row[4], row[5], bus["vm"]
            if q > q_max + Q_MARGIN or q < q_min - Q_MARGIN:
                differences.append(f"generator at bus {g['bus']}: {q} Mvar outside {q_min}..{q_max}")
            elif abs(vm - vs) <= V_MARGIN:
                pass
            elif abs(q - q_max) <= Q_MARGIN and vm < vs:
                pass
            elif abs(q - q_min) <= Q_MARGIN and vm > vs:
                pass
            else:
                differences.append(f"generator at bus {g['bus']}: {q} Mvar, {vm} pu against "
                                   f"set-point {vs}, limits {q_min}..{q_max}")
    elif "--published" in sys.argv:
        at = sys.argv.index("--published")
        vm_agree, va_agree = float(sys.argv[at + 1]), float(sys.argv[at + 2])
        _, case_buses, _, _ = read_case(path)
        for b, row in zip(buses, case_buses):
            if abs(b["vm"] - row[7]) > vm_agree or abs(b["va"] - row[8]) > va_agree:
                differences.append(f"bus {b['bus']}: {b['vm']} pu {b['va']} deg, published "
                                   f"{row[7]} pu {row[8]} deg")
    else:
        case_buses, _, vm, va, kind, _ = solve(path)
        for i, b in enumerate(buses):
            if b["islanded"]:
                continue
            if abs(b["vm"] - vm[i]) > VM_AGREE or abs(b["va"] - va[i]) > VA_AGREE:
                differences.append(f"bus {b['bus']}: gridflow {b['vm']} pu {b['va']} deg, "
                                   f"reference {vm[i]} pu {va[i]} deg")
    for d in differences[:20]:
        print(f"{path}: {d}")
    return 1 if differences else 0


def solve_setup_only(path):
    """The case's generators and bus kinds, without a solution."""
    base, buses, gens, branches = read_case(path)
    return buses, gens, None, None, None, None


if __name__ == "__main__":
    sys.exit(main())
