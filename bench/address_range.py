"""Benchmark instances of this subsystem (fixed seeds)."""
import random

from case import PLAIN_ADDRESSES, UNSYNCHRONISED_ADDRESSES_U64_HEADER, Case

USED = 1000000
RANGE_SIZE = 300000  # the largest range that zorv_sorted still lists
TOP = "255.255.255.255.255.255.255.255"  # 2^64 - 1, read alike by all eight programs
# zorv_sorted_scan reads n and x as unsigned 64-bit through unsynchronised streams.
FAST = ["zorv_sorted_edges", "zorv_hash_up", "zorv_hash_down"]
SCAN = ["zorv_sorted_scan"]


def dotted(value):
    return ".".join(str((value >> shift) & 255) for shift in (24, 16, 8, 0))


def instance(used, a, b):
    return ("%d 1\n" % len(used) + "\n".join(used) + "\n%s %s\n" % (a, b)).encode()


def narrow():
    """1000000 used four-group addresses; a range of 300000 addresses in the
    middle of them, used at every other address but for one free pair at its
    centre, so that both hash walks pass half of it."""
    rng = random.Random(4)
    base = 11 << 24
    inside = [base + offset for offset in range(0, RANGE_SIZE, 2) if offset != RANGE_SIZE // 2]
    outside = [rng.randrange(10 << 24, 14 << 24) for _ in range(USED - len(inside))]
    outside = [v for v in outside if not base <= v < base + RANGE_SIZE]
    while len(inside) + len(outside) < USED:
        outside.append(rng.randrange(12 << 24, 14 << 24))
    used = [dotted(v) for v in inside + outside]
    rng.shuffle(used)
    return instance(used, dotted(base), dotted(base + RANGE_SIZE - 1))


def whole_space():
    """1000000 random four-group addresses and the range of all 2^64 addresses."""
    rng = random.Random(5)
    return instance([dotted(rng.getrandbits(32)) for _ in range(USED)], "0", TOP)


def cases():
    return [
        Case("1M used, 4 groups, narrow range", ["zorv_sorted"], narrow, PLAIN_ADDRESSES, 1.0),
        Case("1M used, 4 groups, narrow range", FAST, narrow, PLAIN_ADDRESSES, 1.5),
        Case("1M used, 4 groups, narrow range", SCAN, narrow, UNSYNCHRONISED_ADDRESSES_U64_HEADER, 1.5),
        Case("1M used, 4 groups, whole address space", ["zorv_sorted"] + FAST, whole_space, PLAIN_ADDRESSES, 1.5),
        Case("1M used, 4 groups, whole address space", SCAN, whole_space, UNSYNCHRONISED_ADDRESSES_U64_HEADER,
             1.5),
    ]
