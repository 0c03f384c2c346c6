"""Benchmark instances of this subsystem (fixed seeds)."""
import random

from case import FIXED_PRECISION_STRING, UNSYNCHRONISED_STRING, Case


def two_letter_token(length, seed):
    rng = random.Random(seed)
    return bytes(rng.choice(b"ab") for _ in range(length)) + b"\n"


def cases():
    hashed = lambda: two_letter_token(1000000, 4)
    return [
        Case("1000000 random bytes over a, b", ["cycpal_manacher"],
             lambda: two_letter_token(1000000, 2), FIXED_PRECISION_STRING, 0.1),
        Case("1000000 random bytes over a, b", ["cycpal_hash64", "cycpal_hash_mod"],
             hashed, FIXED_PRECISION_STRING, 1.0),
        Case("1000000 random bytes over a, b", ["cycpal_hash64_capped"], hashed, UNSYNCHRONISED_STRING, 1.0),
        # The quadratic worst case of the capped expansion.
        Case("20000 equal bytes", ["cycpal_naive_capped"], lambda: b"a" * 20000 + b"\n", UNSYNCHRONISED_STRING),
    ]
