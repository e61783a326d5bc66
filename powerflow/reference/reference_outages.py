#!/usr/bin/python3
"""gridflow --contingencies checked outage by outage against reference_flow.py.

  reference_outages.py CASE.m OUTAGES.csv

For every line of OUTAGES.csv (the --results of gridflow --contingencies),
solves the case with that branch row out by the reference load flow of
reference_flow.py (its own Newton-Raphson, which leaves out an island
without a reference bus) and works out here, from the reference voltages and
the branch model, what the line reports: the lowest and highest voltage and
their buses, the buses outside V min..V max, the highest loading (MVA at
either end over rate A) and its branch, the branches above 100 %, and the
buses cut off with their load. Voltages agree to 1e-6 pu, loadings to 1e-4
percent; a named bus or branch must be one at that figure. Exit status 0
when every outage agrees, 1 with one line for each difference.
"""
import csv
import sys

import numpy as np

import reference_flow as rf

VM_AGREE = 1e-6  # pu
LOADING_AGREE = 1e-4  # percent


def figures(base, buses, branches, vm, va, live):
    """What an outage line reports, from the reference solution."""
    index = {int(b[0]): i for i, b in enumerate(buses)}
    v = vm * np.exp(1j * np.radians(va))
    loading = {}
    for k, br in enumerate(branches):
        f, t = index[int(br[0])], index[int(br[1])]
        if br[10] <= 0 or not live[f] or br[5] <= 0:
            continue
        ys = 1 / (br[2] + 1j * br[3])
        tau = br[8] if br[8] != 0 else 1.0
        tap = tau * np.exp(1j * np.radians(br[9]))
        ytt = ys + 1j * br[4] / 2
        i_f = ytt / tau**2 * v[f] - ys / np.conj(tap) * v[t]
        i_t = -ys / tap * v[f] + ytt * v[t]
        mva = max(abs(v[f] * np.conj(i_f)), abs(v[t] * np.conj(i_t))) * base
        loading[k] = mva / br[5] * 100
    solved = [i for i in range(len(buses)) if live[i]]
    outside = sum(1 for i in solved if vm[i] < buses[i][12] or vm[i] > buses[i][11])
    return {
        "min_vm": min(vm[i] for i in solved),
        "max_vm": max(vm[i] for i in solved),
        "vm": {int(buses[i][0]): vm[i] for i in solved},
        "violations": outside,
        "loading": loading,
        "overloads": sum(1 for x in loading.values() if x > 100),
    }


def main():
    path, outages_path = sys.argv[1], sys.argv[2]
    base, buses, gens, branches = rf.read_case(path)
    differences = []
    for line in csv.DictReader(open(outages_path)):
        k = int(line["outage"]) - 1
        without = [list(b) for b in branches]
        without[k][10] = 0
        # The reference reads its case through read_case: give it the case
        # with the branch out.
        rf.read_case = lambda _path, w=without: (base, buses, gens, w)
        _, _, vm, va, kind, _ = rf.solve(path)
        live = reference_islands(base, buses, gens, without, kind)
        want = figures(base, buses, without, vm, va, live)
        name = f"outage {k + 1}"
        cut = [i for i in range(len(buses)) if not live[i] and kind[i] != 4]
        if int(line["islanded_buses"]) != len(cut):
            differences.append(f"{name}: {line['islanded_buses']} buses islanded, reference {len(cut)}")
        lost = sum(buses[i][2] for i in cut)
        if abs(float(line["lost_load_mw"]) - lost) > 1e-9:
            differences.append(f"{name}: lost load {line['lost_load_mw']} MW, reference {lost}")
        if line["status"] == "diverged":
            differences.append(f"{name}: diverged, the reference converged")
            continue
        for what in ("min_vm", "max_vm"):
            got, bus = float(line[what]), int(line[what + "_bus"])
            if abs(got - want[what]) > VM_AGREE or abs(want["vm"][bus] - want[what]) > VM_AGREE:
                differences.append(f"{name}: {what} {got} at bus {bus}, reference {want[what]}")
        if int(line["voltage_violations"]) != want["violations"]:
            differences.append(f"{name}: {line['voltage_violations']} voltage violations, "
                               f"reference {want['violations']}")
        if int(line["overloads"]) != want["overloads"]:
            differences.append(f"{name}: {line['overloads']} overloads, reference {want['overloads']}")
        if want["loading"]:
            top = max(want["loading"].values())
            got = float(line["max_loading"])
            named = [j for j, x in want["loading"].items() if abs(x - top) <= LOADING_AGREE and
                     (int(branches[j][0]), int(branches[j][1])) ==
                     (int(line["max_loading_from"]), int(line["max_loading_to"]))]
            if abs(got - top) > LOADING_AGREE or not named:
                differences.append(f"{name}: loading {got} on {line['max_loading_from']}-"
                                   f"{line['max_loading_to']}, reference {top}")
        elif line["max_loading"] != "":
            differences.append(f"{name}: a loading where no branch has a rating")
    for d in differences[:20]:
        print(f"{path}: {d}")
    return 1 if differences else 0


def reference_islands(base, buses, gens, branches, kind):
    """Per bus, whether it is in an island with a reference bus."""
    import scipy.sparse as sp
    n = len(buses)
    index = {int(b[0]): i for i, b in enumerate(buses)}
    rows, cols = list(range(n)), list(range(n))
    for br in branches:
        f, t = index[int(br[0])], index[int(br[1])]
        if br[10] > 0 and kind[f] != 4 and kind[t] != 4:
            rows.append(f)
            cols.append(t)
    graph = sp.csr_matrix((np.ones(len(rows)), (rows, cols)), shape=(n, n))
    _, label = sp.csgraph.connected_components(graph, directed=False)
    live = set(label[i] for i in range(n) if kind[i] == 3)
    return [kind[i] != 4 and label[i] in live for i in range(n)]


if __name__ == "__main__":
    sys.exit(main())
