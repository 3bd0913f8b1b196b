"""Kills the game while it saves purchases."""

import json
import time

from game import RETURNING_PLAYER, Failure, read_asset, roster

COINS = 1_000_000
LONGEST_DELAY = 0.001  # seconds from a purchase to the kill: about as long as saving takes


def kill_in_shop(game, fighters, purchase, delay):
    script = "until shown MainMenu\ntap ShopButton\n" + "tap NextButton\ntap BuyButton\n" * (fighters - 1)
    with game.start(script + "wait 1000000\n") as process:
        # The game logs the swap in the frame of the purchase, and saves at the end of that frame.
        swaps = (line for line in process.stdout if "Player swapped" in line)
        if not all(next(swaps, None) for _ in range(purchase)):
            raise Failure(f"the shop was left early: {process.stderr.read()}")
        deadline = time.perf_counter() + delay
        while time.perf_counter() < deadline:  # sleeping is too coarse
            pass
        process.kill()


def trial(game, number, dice):
    costs = [read_asset(fighter)["Price"] for fighter in roster()]
    game.write_data("preferences.json", {**RETURNING_PLAYER, "PlayerCoins": COINS})
    purchase = dice.randrange(1, len(costs))
    yield f"at purchase {purchase}"

    kill_in_shop(game, len(costs), purchase, dice.uniform(0, LONGEST_DELAY) * dice.choice((1, 1, 5)))
    mid_write = any(game.data.glob("*.tmp"))
    try:
        stored = json.loads((game.data / "preferences.json").read_text())
    except (OSError, ValueError) as error:
        raise Failure(f"the preferences do not load: {error}") from None
    owned = [index for index in range(len(costs)) if stored.get(f"CharOwned_{index}") == 1]
    if stored["PlayerCoins"] != COINS - sum(costs[index] for index in owned) or len(owned) < purchase - 1:
        raise Failure(f"{stored['PlayerCoins']} coins are left, with the fighters {owned}")

    game.play(f'until shown "{stored["PlayerCoins"]:,}"\n').expect_success()
    yield "killed in the middle of a write" if mid_write else "killed between writes"
