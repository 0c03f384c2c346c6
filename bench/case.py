"""One benchmark instance, run by each solver in `solvers`."""
from dataclasses import dataclass
from typing import Callable, Optional, Sequence


@dataclass
class Case:
    label: str
    solvers: Sequence[str]
    make_input: Callable[[], bytes]
    target_seconds: Optional[float] = None
