#!/usr/bin/env python3
"""Line coverage of some source files restricted to the functions that a
program links: the functions left in LINKED (the program built with each
function in a section of its own and linked with --gc-sections, so the
linker drops every function that nothing reachable from main refers to).
A function that main can reach, but a fuzz target cannot, still counts.

    linked_lines.py [--missed] LINKED PROFILE OBJECT... -- SOURCE...

Prints "covered total" (lines with a count, of the lines of those
functions), from the same per-line counts that llvm-cov show gives; with
--missed, first every line of them that no input reached.
"""
import json
import re
import subprocess
import sys

LLVM_COV = "llvm-cov-14"
LINE = re.compile(r"^\s*(\d+)\|\s*([0-9.]+[kMGTPE]?)?\|")


def linked_functions(program):
    out = subprocess.run(["nm", "--defined-only", program], check=True, capture_output=True,
                         text=True).stdout
    names = set()
    for line in out.splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[1] in "TtWw":
            names.add(parts[2])
    return names


def main():
    args = sys.argv[1:]
    show_missed = args[0] == "--missed"
    if show_missed:
        args = args[1:]
    split = args.index("--")
    linked, profile, objects, sources = args[0], args[1], args[2:split], args[split + 1:]
    names = linked_functions(linked)
    cov_args = ["-instr-profile=" + profile, objects[0]]
    for obj in objects[1:]:
        cov_args += ["-object", obj]
    exported = json.loads(subprocess.run(
        [LLVM_COV, "export", "-format=text"] + cov_args + sources, check=True,
        capture_output=True, text=True).stdout)
    # The lines of every linked function, per source file.
    wanted = {}
    for function in exported["data"][0]["functions"]:
        # A function local to its file is named "file.cpp:mangled name".
        if function["name"].split(":")[-1] not in names:
            continue
        for region in function["regions"]:
            start, end, file_id = region[0], region[2], region[5]
            filename = function["filenames"][file_id]
            if filename in sources:
                wanted.setdefault(filename, set()).update(range(start, end + 1))
    shown = subprocess.run(
        [LLVM_COV, "show", "-show-instantiations=false"] + cov_args + sources, check=True,
        capture_output=True, text=True).stdout
    covered = total = 0
    current = None
    for line in shown.splitlines():
        if line.endswith(":") and line[:-1] in sources:
            current = line[:-1]
            continue
        match = LINE.match(line)
        if not match or current is None or match.group(2) is None:
            continue
        if int(match.group(1)) in wanted.get(current, ()):
            total += 1
            covered += match.group(2) != "0"
            if show_missed and match.group(2) == "0":
                print("%s:%s" % (current, line))
    print(covered, total)


if __name__ == "__main__":
    main()
