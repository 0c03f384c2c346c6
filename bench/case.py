"""One benchmark instance, run by each solver in `solvers`.

`floor` is the read_floor mode that applies these solvers' stream set-up and
extractions (bench/read_floor.cpp lists the modes); solvers of one instance
that read it differently go in separate cases that share `make_input`.
"""
from dataclasses import dataclass
from typing import Callable, Optional, Sequence

UNSYNCHRONISED_INTS = "unsynchronised-ints"
PLAIN_INTS = "plain-ints"
FIXED_PRECISION_STRING = "fixed-precision-string"
UNSYNCHRONISED_STRING = "unsynchronised-string"
PLAIN_ADDRESSES = "plain-addresses"
UNSYNCHRONISED_ADDRESSES_U64_HEADER = "unsynchronised-addresses-u64-header"


@dataclass
class Case:
    label: str
    solvers: Sequence[str]
    make_input: Callable[[], bytes]
    floor: str
    target_seconds: Optional[float] = None
