#!/usr/bin/env python3
"""Writes raw seed inputs for every fuzz target into OUT/<target>/, from the
bundled examples (data file + .keys answers) and the transcript folders
(data files + stdin), plus a few hand-made cases. `make fuzz-seeds` merges
them into fuzz/corpus/ with libFuzzer's -merge=1.

A session input is the data file, the line "====", then the keyboard lines.
A typed data-file name that names no file of the case is typed with a "!"
in front, so the session tries that name; the others become the data file.
"""
import hashlib
import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PROGRAMS = ("gridflow", "opsched", "linopt")
SPECIAL = {"stdin", "stdout", "expected", "absent", "args"}


def write(out, target, content):
    folder = os.path.join(out, target)
    os.makedirs(folder, exist_ok=True)
    name = hashlib.sha1(content).hexdigest()
    with open(os.path.join(folder, name), "wb") as f:
        f.write(content)


def session(data, keys):
    return data.rstrip(b"\n") + b"\n====\n" + keys


def typed_names(keys, present):
    """Marks the typed names of data files that are not in the case."""
    lines = []
    for line in keys.split(b"\n"):
        name = line.rstrip(b"\r").decode("latin-1")
        if name.endswith(".dat") and name not in present:
            line = b"!" + line
        lines.append(line)
    return b"\n".join(lines)


def arguments(folder):
    """The "#argument" lines of a case folder's command line (its args)."""
    path = os.path.join(folder, "args")
    if not os.path.exists(path):
        return b""
    words = open(path, "rb").read().split(b"\n")
    return b"".join(b"#argument " + w + b"\n" for w in words if w)


def from_transcripts(out):
    for program in PROGRAMS:
        base = os.path.join(ROOT, program, "transcripts")
        for case in sorted(os.listdir(base)):
            folder = os.path.join(base, case)
            files = [f for f in sorted(os.listdir(folder)) if f not in SPECIAL]
            data_files = [f for f in files if os.path.isfile(os.path.join(folder, f))]
            keys = b""
            if os.path.exists(os.path.join(folder, "stdin")):
                keys = open(os.path.join(folder, "stdin"), "rb").read()
            keys = arguments(folder) + typed_names(keys, set(data_files))
            if os.path.isdir(os.path.join(folder, program + ".prn")):
                keys = b"#spool-blocked\n" + keys
            for name in data_files or [None]:
                data = open(os.path.join(folder, name), "rb").read() if name else b""
                write(out, program + "_session", session(data, keys))
                write(out, program + "_session", session(data, b"#terminal\n" + keys))
                if name:
                    write(out, program + "_reader", data)


def from_examples(out):
    base = os.path.join(ROOT, "examples")
    for keys_name in sorted(os.listdir(base)):
        if not keys_name.endswith(".keys"):
            continue
        program = keys_name.split("_")[0]
        keys = open(os.path.join(base, keys_name), "rb").read()
        for line in keys.decode("latin-1").split("\n"):
            if line.endswith(".dat") and os.path.exists(os.path.join(base, line)):
                data = open(os.path.join(base, line), "rb").read()
                write(out, program + "_session", session(data, keys))
                write(out, program + "_reader", data)
                break
    reference = os.path.join(ROOT, "linopt", "reference")
    for name in sorted(os.listdir(reference)):
        if name.endswith(".dat"):
            data = open(os.path.join(reference, name), "rb").read()
            write(out, "linopt_reader", data)
            write(out, "linopt_session", session(data, b"y\nn\n" + name.encode() + b"\n"))


def number_writer(out):
    values = [1.25, 172.5, 2.675, -0.001, 0.0, -0.0, 1e300, -1e-300, 5e-324, 0.5, 9.5,
              99.995, 1e15 + 5, float("inf"), float("-inf"), float("nan"), 123456.789]
    for v in values:
        for width, decimals in ((0, 2), (7, 2), (11, 4), (8, 0), (17, 3), (20, 15), (40, 20)):
            write(out, "number_writer",
                  struct.pack("<dBBq", v, width, decimals, int(v) if v == v and abs(v) < 1e18 else -7))


def hand_made(out):
    """Command-line arguments, typed names that fail, a terminal console."""
    base = os.path.join(ROOT, "examples")
    cases = {"gridflow": ("fivebus.dat", b"n\n1\n"), "opsched": ("two_unit.dat", b"n\n"),
             "linopt": ("production.dat", b"n\nn\n")}
    for program, (data_name, before) in cases.items():
        data = open(os.path.join(base, data_name), "rb").read()
        for argument in (b"--help", b"--version", b"-x", b"", b"--check", b"--import",
                         b"--export-mps", b"--duals", b"--iteration-limit"):
            keys = b"#argument " + argument + b"\n" + before + b"x.dat\n"
            write(out, program + "_session", session(data, keys))
        for name in (b"!", b"!nosuch.dat", b"!.", b"!nodir/x.dat", b"!" + b"a" * 30):
            if program == "linopt":
                keys = before + name + b"\n"
            elif program == "opsched":
                keys = before + name + b"\ny\nn\n" + data_name.encode() + b"\n1\n3\n3\ny\nn\n"
            else:
                keys = name + b"\n"
            write(out, program + "_session", session(data, keys))
    data = open(os.path.join(base, "fivebus.dat"), "rb").read()
    for keys in (b"#terminal\nfivebus.dat\ny\n1\n3\n4\n6\n\n6\nnodir/v.txt\n7\n",
                 b"fivebus.dat\nn\n5\n1\n0\n1\n300\n2\n1 1.05\n0 0\n3\n2 50\n0 0\n4\n2\n3\n7\n",
                 b"#spool-blocked\nfivebus.dat\ny\n1\n3\n4\n7\n"):
        write(out, "gridflow_session", session(data, keys))


def run_options(out):
    """linopt's options for a dialog's runs (--duals, --iteration-limit N),
    alone and together, on the bundled problems: so the dual report and the
    iteration limit are reached from the seeds."""
    base = os.path.join(ROOT, "examples")
    options = [[b"--duals"], [b"--iteration-limit", b"1"], [b"--iteration-limit=2", b"--duals"],
               [b"--iteration-limit", b"10000"], [b"--iteration-limit", b"0"],
               [b"--iteration-limit", b"x"], [b"--duals", b"--duals"]]
    for name in ("dispatch.dat", "production.dat", "wyndor.dat", "infeasible.dat"):
        data = open(os.path.join(base, name), "rb").read()
        for words in options:
            setup = b"".join(b"#argument " + w + b"\n" for w in words)
            for answers in (b"n\nn\n", b"y\ny\n"):
                write(out, "linopt_session", session(data, setup + answers + b"data.dat\n"))


def tool_modes(out):
    """The inputs of the tool-mode targets: every data file and case as it
    is, and in the surroundings that make a tool fail (a link to a full
    device or to itself, descriptors exhausted, a file-size limit, an output
    that is a folder or under a plain file, standard input as an operand or
    standard output as the output)."""
    base = os.path.join(ROOT, "examples")
    own = {"gridflow": "fivebus.dat", "opsched": "two_unit.dat", "linopt": "production.dat"}
    data = {p: [open(os.path.join(base, own[p]), "rb").read()] for p in PROGRAMS}
    for program in PROGRAMS:
        transcripts = os.path.join(ROOT, program, "transcripts")
        for case in sorted(os.listdir(transcripts)):
            folder = os.path.join(transcripts, case)
            for f in sorted(os.listdir(folder)):
                path = os.path.join(folder, f)
                if f not in SPECIAL and os.path.isfile(path):
                    data[program].append(open(path, "rb").read())
    for name in sorted(os.listdir(base)):
        if name.endswith(".dat"):
            content = open(os.path.join(base, name), "rb").read()
            for p in PROGRAMS:
                data[p].append(content)  # another program's file is refused
    check_setups = [b"", b"#argument -\n", b"#argument data.dat\n#argument -\n",
                    b"#argument nosuch.dat\n", b"#folder x\n#argument x\n",
                    b"#link data.dat full\n", b"#link data.dat read-error\n",
                    b"#link data.dat loop\n", b"#descriptors-exhausted 0\n"]
    for program in PROGRAMS:
        for content in data[program]:
            write(out, program + "_check", content)
            write(out, program + "_check", content.replace(b"\n", b"\r\n"))
        content = data[program][0]
        for setup in check_setups:
            stdin = content if b"#argument -" in setup else b""
            write(out, program + "_check", session(content, setup) + stdin)
    conversion_setups = [b"#argument \n", b"#argument data.dat\n", b"#link out.dat full\n",
                         b"#link out.dat no-create\n", b"#link out.dat loop\n",
                         b"#folder out.dat\n", b"#file out.dat\n#file-size-limit 100\n",
                         b"#file-size-limit 100\n", b"#argument a/x.dat\n",
                         b"#file nodir\n#argument a/x.dat\n", b"#descriptors-exhausted 0\n",
                         b"#link data.dat full\n", b"#argument " + b"o" * 30 + b"\n"]
    cases = [open(os.path.join(base, "case9.m"), "rb").read()]
    standard = os.path.join(ROOT, "gridflow", "standard_cases")
    for name in sorted(os.listdir(standard)):
        if not name.endswith(".md"):
            cases.append(open(os.path.join(standard, name), "rb").read())
    models = [open(os.path.join(base, "wyndor.mps"), "rb").read()]
    for target, inputs in (("gridflow_import", cases), ("linopt_mps_import", models),
                           ("linopt_export_mps", data["linopt"])):
        for content in inputs:
            write(out, target, content)
            write(out, target, content.replace(b"\n", b"\r\n"))
        for setup in conversion_setups:
            write(out, target, session(inputs[0], setup))


def prefixes(keys):
    """The keys cut after each line, so that the input ends at every prompt."""
    lines = keys.split(b"\n")
    return [b"\n".join(lines[:n]) + (b"\n" if n else b"") for n in range(len(lines))]


def surroundings(out):
    """Sessions in surroundings that fail: data files, printers and voltage
    files that are folders, links to a full device or to themselves, a
    file-size limit that cuts the spool part-way, names
    under a plain file, descriptors exhausted; and the end of the keyboard
    input at every prompt of each dialog."""
    base = os.path.join(ROOT, "examples")
    # (data file, keys with the data-file name as "NAME", the answer to the
    # printer question, the spool)
    dialogs = {
        "gridflow": ("fivebus.dat", b"NAME\nPRINT\n1\n3\n4\n6\nv.txt\n7\n", "gridflow.prn"),
        "opsched": ("two_unit.dat", b"PRINT\nNAME\n1\n3\n3\nn\nn\n", "opsched.prn"),
        "linopt": ("production.dat", b"y\nPRINT\nNAME\n", "linopt.prn"),
    }
    failing_names = [
        (b"#link data.dat full\n", b"data.dat"),        # a line without end
        (b"#link data.dat read-error\n", b"data.dat"),  # reading fails
        (b"#link data.dat loop\n", b"data.dat"),        # opening fails
        (b"#folder x.dat\n", b"!x.dat"),                # a folder
        (b"#file nodir\n", b"!a/x.dat"),                # under a plain file
        (b"#folder nodir\n", b"!a/x.dat"),              # missing in a folder
        (b"#descriptors-exhausted 0\n", b"data.dat"),
    ]
    failing_spools = [b"#spool-blocked\n", b"#file-size-limit 700\n"] + [
        b"#link %s %s\n" % (b"SPOOL", target) for target in (b"full", b"no-create", b"loop")
    ]
    for program, (data_name, keys, spool) in dialogs.items():
        data = open(os.path.join(base, data_name), "rb").read()
        plain = keys.replace(b"NAME", b"data.dat").replace(b"PRINT", b"n")
        for cut in prefixes(plain):
            write(out, program + "_session", session(data, cut))
        for setup, name in failing_names:
            typed = keys.replace(b"NAME", name).replace(b"PRINT", b"y")
            write(out, program + "_session", session(data, setup + typed))
        printing = keys.replace(b"NAME", b"data.dat").replace(b"PRINT", b"y")
        for setup in failing_spools:
            setup = setup.replace(b"SPOOL", spool.encode())
            write(out, program + "_session", session(data, setup + printing))
            write(out, program + "_session", session(data, b"#terminal\n" + setup + printing))
    # Descriptors exhausted once the data file is read: the spool (opsched,
    # gridflow) and the voltage file (gridflow) cannot be opened.
    data = open(os.path.join(base, "two_unit.dat"), "rb").read()
    write(out, "opsched_session",
          session(data, b"#descriptors-exhausted 2\ny\ndata.dat\n1\n3\n3\nn\ny\nn\ndata.dat\n"))
    data = open(os.path.join(base, "fivebus.dat"), "rb").read()
    for setup in (b"#descriptors-exhausted 2\n", b"#descriptors-exhausted 6\n",
                  b"#link v.txt full\n", b"#link v.txt no-create\n", b"#link v.txt loop\n",
                  b"#file nodir\n", b"#folder nodir\n"):
        write(out, "gridflow_session",
              session(data, setup + b"data.dat\ny\n1\n3\n4\n6\na/v.txt\n6\nv.txt\n7\n"))
    # The change dialogs, ended at each of their prompts.
    for cut in prefixes(b"data.dat\nn\n5\n1\n300\n2\n1 1.05\n0 0\n3\n2 50\n0 0\n4\n7"):
        write(out, "gridflow_session", session(data, cut))


def main():
    out = sys.argv[1]
    from_transcripts(out)
    from_examples(out)
    hand_made(out)
    surroundings(out)
    run_options(out)
    tool_modes(out)
    number_writer(out)


if __name__ == "__main__":
    main()
