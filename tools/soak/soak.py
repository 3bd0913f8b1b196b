"""Tries hard to break the game. Each case has a number, from which it can be run again by itself."""

import argparse
import collections
import concurrent.futures
import os
import random
import shutil
import sys
import tempfile
from pathlib import Path

import assets
import kills
import monkey
import saves
from game import Failure, Game

# A trial is a generator: it yields what the case is, then runs it, and yields the outcome or raises a `Failure`.
TRIALS = {
    "monkey": (monkey.trial, 27),
    "kills": (kills.trial, 200),
    "saves": (saves.trial, len(saves.CASES)),
    "assets": (assets.trial, 3000),
}
FAILED = "FAILED"


def run_case(name, number, options):
    folder = Path(tempfile.mkdtemp(prefix=f"vantor-{name}-{number}-"))
    steps = TRIALS[name][0](Game(options.programs, folder, options.patience), number, random.Random(number))
    case = next(steps)
    try:
        outcome = next(steps)
    except Failure as failure:
        print(f"{name} {number} ({case}): {failure}\n  kept in {folder}", flush=True)
        return FAILED
    if options.verbose:
        print(f"{name} {number} ({case}): {outcome}", flush=True)
    shutil.rmtree(folder)
    return outcome


def parse_options():
    parser = argparse.ArgumentParser(prog="scripts/soak", description=__doc__)
    parser.add_argument("trials", nargs="*", metavar="TRIAL", help=f"of {', '.join(TRIALS)}; all by default")
    parser.add_argument("--programs", type=Path, required=True, help="the folder of the built programs")
    parser.add_argument("--first", type=int, default=0, help="the number of the first case")
    parser.add_argument("--cases", type=int, help="how many of each trial")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="how many at a time")
    parser.add_argument("--patience", type=float, default=300, help="seconds after which a run counts as hung")
    parser.add_argument("--verbose", action="store_true", help="print the cases that pass too")
    options = parser.parse_args()
    if unknown := set(options.trials) - set(TRIALS):
        parser.error(f"no such trial: {', '.join(sorted(unknown))}")
    return options


def main():
    options = parse_options()
    failed = False
    for name in options.trials or TRIALS:
        numbers = range(options.first, options.first + (options.cases or TRIALS[name][1]))
        with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
            outcomes = collections.Counter(pool.map(lambda number: run_case(name, number, options), numbers))
        for outcome, count in outcomes.most_common():
            print(f"{name}: {count} {outcome}", flush=True)
        failed |= FAILED in outcomes
    return int(failed)


if __name__ == "__main__":
    sys.exit(main())
