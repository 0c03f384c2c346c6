"""Benchmark instances of this subsystem (fixed seeds)."""
import random

from case import Case


def random_tree_instance(n, k, seed):
    """A random recursive tree (each vertex hangs off an earlier one), values in [-10^9, 10^9]."""
    rng = random.Random(seed)
    lines = [f"{n} {k}", " ".join(str(rng.randint(-10**9, 10**9)) for _ in range(n))]
    lines += [f"{rng.randint(1, v - 1)} {v}" for v in range(2, n + 1)]
    return ("\n".join(lines) + "\n").encode()


def path_instance(n, k, seed):
    """Vertex 1 at one end: the recursion runs n deep."""
    rng = random.Random(seed)
    lines = [f"{n} {k}", " ".join(str(rng.randint(-10**9, 10**9)) for _ in range(n))]
    lines += [f"{v - 1} {v}" for v in range(2, n + 1)]
    return ("\n".join(lines) + "\n").encode()


def star_instance(n, k, seed):
    """One vertex with n-1 children: n-1 merges into one vertex's tables."""
    rng = random.Random(seed)
    lines = [f"{n} {k}", " ".join(str(rng.randint(-10**9, 10**9)) for _ in range(n))]
    lines += [f"1 {v}" for v in range(2, n + 1)]
    return ("\n".join(lines) + "\n").encode()


def cases():
    return [
        Case("random tree n=200000 K=10", ["pathpack_full", "pathpack_full_slow"],
             lambda: random_tree_instance(200000, 10, 1), 0.5),
        Case("path n=200000 K=10", ["pathpack_full", "pathpack_full_slow"], lambda: path_instance(200000, 10, 2), 0.5),
        Case("star n=200000 K=10", ["pathpack_full", "pathpack_full_slow"], lambda: star_instance(200000, 10, 3), 0.5),
        Case("random tree n=2000 K=1000", ["pathpack_full"], lambda: random_tree_instance(2000, 1000, 4)),
        Case("random tree n=300 K=2", ["pathpack_search", "pathpack_greedy", "pathpack_pairs"],
             lambda: random_tree_instance(300, 2, 5)),
    ]
