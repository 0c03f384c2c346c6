"""Benchmark instances of this subsystem (fixed seeds)."""
import random

from case import UNSYNCHRONISED_INTS, Case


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
    large = [
        ("random tree n=200000 K=10", lambda: random_tree_instance(200000, 10, 1)),
        ("path n=200000 K=10", lambda: path_instance(200000, 10, 2)),
        ("star n=200000 K=10", lambda: star_instance(200000, 10, 3)),
    ]
    # Every tree solver reads all its integers through unsynchronised streams.
    floor = UNSYNCHRONISED_INTS
    # The target is pathpack_full's; the unbounded merges run beside it for comparison.
    return [Case(label, ["pathpack_full"], make, floor, 0.5) for label, make in large] + [
        Case(label, ["pathpack_full_slow"], make, floor) for label, make in large
    ] + [
        Case("random tree n=2000 K=1000", ["pathpack_full"], lambda: random_tree_instance(2000, 1000, 4), floor),
        Case("random tree n=60 K=2",
             ["pathpack_search", "pathpack_search_atmost", "pathpack_search_long", "pathpack_pairs"],
             lambda: random_tree_instance(60, 2, 5), floor),
        Case("random tree n=2000 K=20", ["pathpack_greedy"], lambda: random_tree_instance(2000, 20, 6), floor),
        Case("random tree n=30 K=2", ["pathpack_enum"], lambda: random_tree_instance(30, 2, 7), floor),
    ]
