"""Benchmark instances of this subsystem (fixed seeds)."""
from case import Case


def cases():
    return []
