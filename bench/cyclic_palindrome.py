"""Benchmark instances of this subsystem (fixed seeds)."""
import random

from case import FIXED_PRECISION_STRING, UNSYNCHRONISED_STRING, Case


def two_letter_token(length, seed):
    rng = random.Random(seed)
    return bytes(rng.choice(b"ab") for _ in range(length)) + b"\n"


def letter_runs_token(length, longest, seed):
    """Runs of a and of b in turn, each 1 to `longest` bytes long."""
    rng = random.Random(seed)
    out = bytearray()
    letter = 0
    while len(out) < length:
        out += b"ab"[letter:letter + 1] * rng.randint(1, longest)
        letter ^= 1
    return bytes(out[:length]) + b"\n"


def cases():
    hashed = lambda: two_letter_token(1000000, 4)
    # Every probe passes as far as it fits, so the hashed searches pass early
    # and make most of their probes each on its own.
    equal = lambda: b"a" * 1000000 + b"\n"
    alternating = lambda: b"ab" * 500000 + b"\n"
    return [
        Case("1000000 random bytes over a, b", ["cycpal_manacher"],
             lambda: two_letter_token(1000000, 2), FIXED_PRECISION_STRING, 0.1),
        # Long runs and a short period: most centres reach past their first
        # eight pairs, the costliest kinds for Manacher.
        Case("1000000 equal bytes", ["cycpal_manacher"], lambda: b"a" * 1000000 + b"\n",
             FIXED_PRECISION_STRING, 0.1),
        Case("ab repeated 500000 times", ["cycpal_manacher"], lambda: b"ab" * 500000 + b"\n",
             FIXED_PRECISION_STRING, 0.1),
        Case("1000000 bytes in runs of a, b up to 200", ["cycpal_manacher"],
             lambda: letter_runs_token(1000000, 200, 3), FIXED_PRECISION_STRING, 0.1),
        Case("1000000 random bytes over a, b", ["cycpal_hash64", "cycpal_hash_mod"],
             hashed, FIXED_PRECISION_STRING, 1.0),
        Case("1000000 random bytes over a, b", ["cycpal_hash64_capped"], hashed, UNSYNCHRONISED_STRING, 1.0),
        Case("1000000 equal bytes", ["cycpal_hash64", "cycpal_hash_mod"], equal, FIXED_PRECISION_STRING, 1.0),
        Case("1000000 equal bytes", ["cycpal_hash64_capped"], equal, UNSYNCHRONISED_STRING, 1.0),
        Case("a, b alternating, 1000000 bytes", ["cycpal_hash64", "cycpal_hash_mod"], alternating,
             FIXED_PRECISION_STRING, 1.0),
        Case("a, b alternating, 1000000 bytes", ["cycpal_hash64_capped"], alternating, UNSYNCHRONISED_STRING, 1.0),
        # The quadratic worst case of the capped expansion.
        Case("20000 equal bytes", ["cycpal_naive_capped"], lambda: b"a" * 20000 + b"\n", UNSYNCHRONISED_STRING),
    ]
