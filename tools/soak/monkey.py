"""The driver's monkey, let loose on each kind of player, device and network."""

from game import RETURNING_PLAYER

SECONDS = 300
VIDEO_SECONDS = 30
VIDEO_EVERY = 40  # runs
MID_CAMPAIGN = {**RETURNING_PLAYER, "ZelvoPrefs_TotalLevelsCompleted": 12, "RewardProgress_LevelsCompleted": 3,
                "SavedWorldIndex": 2, "SavedLevelIndex": 2, "PlayerCoins": 1200}
CHAMPION = {**MID_CAMPAIGN, "CharOwned_7": 1, "SelectedCharIndex": 7}

# The preferences, the services' settings and the remote values.
STARTS = {
    "first run": ({}, {}, {}),
    "first run in the EEA": ({}, {"region": "eea"}, {}),
    "mid-campaign": (MID_CAMPAIGN, {}, {}),
    "rich": ({**RETURNING_PLAYER, "PlayerCoins": 100_000}, {"region": "eea"}, {"AdsSettings": {"FirstInterAd": 1}}),
    "low fill": (CHAMPION, {"fill": 0.2}, {}),
    "slow network": (CHAMPION, {"latency": 4, "region": "eea"}, {}),
    "small phone": (CHAMPION, {"memoryMB": 2048, "language": "de"}, {}),
    "last level": ({**CHAMPION, "SavedWorldIndex": 4, "SavedLevelIndex": 4}, {}, {}),
    "offline at first": ({}, {"offline": True}, {}),
}


def trial(game, number, dice):
    start = list(STARTS)[number % len(STARTS)]
    for name, content in zip(("preferences.json", "services.json", "remote-config.json"), STARTS[start]):
        game.write_data(name, content)
    video = number % VIDEO_EVERY == VIDEO_EVERY - 1
    size = dice.choice(("135x240", "108x240", "180x240") if video else ("540x960", "432x960", "720x960"))
    yield f"{start}, {size}"

    options = ("--size", size) if video else ("--size", size, "--no-video")
    seconds = VIDEO_SECONDS if video else SECONDS
    game.play(f"monkey {seconds}\n", number, options).expect_success()
    yield f"played {seconds} s {'with' if video else 'without'} video"
