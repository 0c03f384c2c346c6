"""Benchmark instances of this subsystem (fixed seeds)."""
import random

from case import PLAIN_INTS, UNSYNCHRONISED_INTS, Case


def instance(a, b):
    return f"{len(a)}\n{' '.join(map(str, a))}\n{len(b)}\n{' '.join(map(str, b))}\n".encode()


def wide_values(seed, length):
    rng = random.Random(seed)
    return [rng.randint(-2**31, 2**31 - 1) for _ in range(length)]


def binary_values(seed, length, zeros=None):
    """A random 0/1 sequence; with `zeros`, exactly that many zeros."""
    rng = random.Random(seed)
    if zeros is None:
        return [rng.randint(0, 1) for _ in range(length)]
    values = [0] * zeros + [1] * (length - zeros)
    rng.shuffle(values)
    return values


def cases():
    million = 1000000
    random_pairs = lambda: instance(binary_values(7, million), binary_values(8, million))
    return [
        Case("cubic n=m=4999, wide random values", ["lcnds_cubic"],
             lambda: instance(wide_values(1, 4999), wide_values(2, 4999)), UNSYNCHRONISED_INTS, 0.5),
        Case("cubic n=m=1000, all values equal", ["lcnds_cubic"],
             lambda: instance([7] * 1000, [7] * 1000), UNSYNCHRONISED_INTS, 1.0),
        Case("0/1 n=m=5000, random", ["lcnds01_table"],
             lambda: instance(binary_values(3, 5000), binary_values(4, 5000)), UNSYNCHRONISED_INTS, 0.5),
        Case("0/1 n=m=1e6, 200000 zeros each", ["lcnds01_linear"],
             lambda: instance(binary_values(5, million, 200000), binary_values(6, million, 200000)),
             UNSYNCHRONISED_INTS, 0.5),
        Case("0/1 n=m=1e6, random", ["lcnds01_bsearch", "lcnds01_bsearch_noempty"], random_pairs,
             UNSYNCHRONISED_INTS),
        Case("0/1 n=m=1e6, random", ["lcnds01_count", "lcnds01_samecut"], random_pairs, PLAIN_INTS),
    ]
