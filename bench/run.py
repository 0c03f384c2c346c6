#!/usr/bin/env python3
"""Benchmarks of the efficient solvers on large generated instances.

Every instance comes from a fixed seed, so runs are comparable. Each solver
runs --runs times on its instance, in turn with the project's read floor
(bench/read_floor.cpp: the solver's stream set-up and extractions applied to
every token, nothing else). For each solver it prints the median wall time,
the median peak resident memory, the floor's median wall time and the ratio
solver / floor, the median over the runs of each solver run against the floor
run beside it. The ratio means the same on any machine; the absolute times
only inform. Build the optimised configuration first (build/release).

    bench/run.py [--bin DIR] [--floor PROGRAM] [--runs N] [subsystem ...]
"""
import argparse
import importlib
import os
import statistics
import subprocess
import sys
import tempfile
import time

SUBSYSTEMS = ["tree_paths", "cyclic_palindrome", "common_subsequence", "address_range"]
GNU_TIME = "/usr/bin/time"


def measure(command, input_path):
    """Runs command with input_path on stdin; returns (wall seconds, peak RSS in MiB, first output bytes, exit code).

    The peak comes from GNU time, a small process of its own: a child forked
    straight from this interpreter would report the interpreter's own
    high-water mark, which Linux carries across exec.
    """
    with open(input_path, "rb") as stdin, tempfile.TemporaryFile() as stdout, \
            tempfile.NamedTemporaryFile("r") as peak:
        start = time.perf_counter()
        code = subprocess.call([GNU_TIME, "-q", "-f", "%M", "-o", peak.name] + command,
                               stdin=stdin, stdout=stdout, stderr=subprocess.DEVNULL)
        wall = time.perf_counter() - start
        peak_kib = int(peak.read().strip().splitlines()[-1] or 0)
        stdout.seek(0)
        answer = stdout.read(60).decode("latin-1").strip()
    return wall, peak_kib / 1024.0, answer, code


def measure_in_turn(solver, floor, input_path, runs):
    """Runs solver and floor alternately, `runs` times each.

    Returns (median solver wall, median solver peak, median floor wall,
    median ratio, the solver's answer, its first non-zero exit code or 0,
    the floor's first non-zero exit code or 0).
    """
    walls, peaks, floor_walls, ratios = [], [], [], []
    answer, code, floor_code = "", 0, 0
    for _ in range(runs):
        wall, peak, answer, run_code = measure([solver], input_path)
        floor_wall, _, _, floor_run_code = measure(floor, input_path)
        code = code or run_code
        floor_code = floor_code or floor_run_code
        walls.append(wall)
        peaks.append(peak)
        floor_walls.append(floor_wall)
        ratios.append(wall / floor_wall)
    return (statistics.median(walls), statistics.median(peaks), statistics.median(floor_walls),
            statistics.median(ratios), answer, code, floor_code)


RELEASE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build", "release"))


def default_floor(bin_dir):
    """The floor of the build that holds bin_dir, else the release build's."""
    beside = os.path.normpath(os.path.join(bin_dir, "..", "bench", "read_floor"))
    return beside if os.access(beside, os.X_OK) else os.path.join(RELEASE, "bench", "read_floor")


def positive(text):
    value = int(text)
    if value < 1:
        raise argparse.ArgumentTypeError("must be at least 1")
    return value


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", metavar="DIR", default=os.path.join(RELEASE, "bin"),
                        help="folder of the solvers (default: build/release/bin)")
    parser.add_argument("--floor", metavar="PROGRAM",
                        help="the read floor (default: DIR/../bench/read_floor, else build/release's)")
    parser.add_argument("--runs", metavar="N", type=positive, default=5,
                        help="runs of each solver and of the floor (default: 5)")
    parser.add_argument("subsystems", nargs="*", metavar="subsystem",
                        help=f"any of {', '.join(SUBSYSTEMS)} (default: all)")
    args = parser.parse_args()
    unknown = [name for name in args.subsystems if name not in SUBSYSTEMS]
    if unknown:
        parser.error(f"unknown subsystem {', '.join(unknown)}; choose from {', '.join(SUBSYSTEMS)}")
    floor_program = args.floor or default_floor(args.bin)
    if not os.access(floor_program, os.X_OK):
        sys.exit(f"run.py: no read floor at {floor_program}: build the target read_floor, or name it with --floor")
    if not os.access(GNU_TIME, os.X_OK):
        sys.exit(f"run.py: GNU time ({GNU_TIME}) is needed for the peak memory")
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

    print(f"median of {args.runs} runs each, solver and read floor in turn; ratio = solver / floor")
    print(f"{'solver':24} {'instance':40} {'wall s':>8} {'peak MiB':>9} {'floor s':>8} {'ratio':>7} "
          f"{'target s':>8}  answer")
    instances = {}
    with tempfile.TemporaryDirectory() as scratch:
        for name in args.subsystems or SUBSYSTEMS:
            module = importlib.import_module(name)
            for case in module.cases():
                # Cases that differ only in their floor share one instance.
                if case.make_input not in instances:
                    instances[case.make_input] = os.path.join(scratch, f"instance{len(instances)}")
                    with open(instances[case.make_input], "wb") as f:
                        f.write(case.make_input())
                input_path = instances[case.make_input]
                target = f"{case.target_seconds:.2f}" if case.target_seconds else "-"
                for solver in case.solvers:
                    binary = os.path.join(args.bin, solver)
                    if not os.access(binary, os.X_OK):
                        print(f"{solver:24} {case.label:40}   (not in {args.bin})", flush=True)
                        continue
                    wall, peak, floor_wall, ratio, answer, code, floor_code = measure_in_turn(
                        binary, [floor_program, case.floor], input_path, args.runs)
                    status = "" if code == 0 else f"  (exit {code})"
                    if floor_code != 0:
                        status += f"  (floor exit {floor_code})"
                    print(f"{solver:24} {case.label:40} {wall:8.3f} {peak:9.1f} {floor_wall:8.3f} {ratio:7.2f} "
                          f"{target:>8}  {answer[:24]}{status}", flush=True)


if __name__ == "__main__":
    main()
