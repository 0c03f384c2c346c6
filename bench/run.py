#!/usr/bin/env python3
"""Benchmarks of the efficient solvers on large generated instances.

Every instance comes from a fixed seed, so runs are comparable. For each
solver and instance it prints the wall time and the peak resident memory of
the solver process. Build the optimised configuration first (build/release).

    bench/run.py [--bin DIR] [subsystem ...]
"""
import argparse
import importlib
import os
import subprocess
import sys
import tempfile
import time

SUBSYSTEMS = ["tree_paths", "cyclic_palindrome", "common_subsequence", "address_range"]


def measure(binary, input_path):
    """Runs binary with input_path on stdin; returns (wall seconds, peak RSS in MiB, first output bytes, exit code).

    The peak comes from GNU time, a small process of its own: a child forked
    straight from this interpreter would report the interpreter's own
    high-water mark, which Linux carries across exec.
    """
    with open(input_path, "rb") as stdin, tempfile.TemporaryFile() as stdout, \
            tempfile.NamedTemporaryFile("r") as peak:
        start = time.perf_counter()
        code = subprocess.call(["/usr/bin/time", "-q", "-f", "%M", "-o", peak.name, binary],
                               stdin=stdin, stdout=stdout, stderr=subprocess.DEVNULL)
        wall = time.perf_counter() - start
        peak_kib = int(peak.read().strip().splitlines()[-1] or 0)
        stdout.seek(0)
        answer = stdout.read(60).decode("latin-1").strip()
    return wall, peak_kib / 1024.0, answer, code


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", default=os.path.join(os.path.dirname(__file__), "..", "build", "release", "bin"))
    parser.add_argument("subsystems", nargs="*", default=SUBSYSTEMS)
    args = parser.parse_args()
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

    print(f"{'solver':24} {'instance':48} {'wall s':>8} {'peak MiB':>9} {'target s':>8}  answer")
    with tempfile.TemporaryDirectory() as scratch:
        for name in args.subsystems:
            module = importlib.import_module(name)
            for case in module.cases():
                input_path = os.path.join(scratch, "instance")
                with open(input_path, "wb") as f:
                    f.write(case.make_input())
                for solver in case.solvers:
                    wall, peak, answer, code = measure(os.path.join(args.bin, solver), input_path)
                    status = "" if code == 0 else f"  (exit {code})"
                    target = f"{case.target_seconds:.2f}" if case.target_seconds else "-"
                    print(f"{solver:24} {case.label:48} {wall:8.3f} {peak:9.1f} {target:>8}  {answer[:24]}{status}",
                          flush=True)


if __name__ == "__main__":
    main()
