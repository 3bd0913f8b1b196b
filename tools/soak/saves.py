"""Nonsense in the files of the data folder. The game must start, and be played through its menus and a fight."""

import json

from game import RETURNING_PLAYER

PREFERENCE_KEYS = [
    "PlayerCoins", "SelectedCharIndex", "CharOwned_0", "CharOwned_1", "SavedWorldIndex", "SavedLevelIndex",
    "TutorialComplete", "PrivacyPolicy", "Rated", "UseLogs", "Settings_Music", "Settings_Sound", "Settings_Haptics",
    "DailyReward_DayIndex", "DailyReward_LastClaimDate", "RewardProgress_LevelsCompleted", "RewardProgress_QueueIndex",
    "ZelvoPrefs_PrivacyPolicy", "ZelvoPrefs_ConsentEuropeanArea", "ZelvoPrefs_SessionCount",
    "ZelvoPrefs_TotalLevelsCompleted", "ZelvoPrefs_HasUserConsent_UMP", "ZelvoPrefs_PersonalizedAds",
    "IABTCF_PurposeConsents", "IABTCF_gdprApplies", "ImpressionCount", "revenue_add", "revenue_add_OnImpression",
]
SERVICE_KEYS = ["region", "fill", "latency", "offline", "memoryMB", "language"]
REMOTE_KEYS = ["AdsSettings", "Taichi_Enabled", "Taichi_MaxValue", "Taichi_AdImpressionCount"]
ADS_KEYS = ["ShowInternetPopup", "UseAdmobCollapsible", "DelayInterstitialOnRewardedAd", "DisableMaxOn2GBDevices",
            "NextInterstitialDelay", "RateUsAfterLevel", "FirstInterAd", "showBanner", "showInter", "showAppOpen"]

# Negative and huge as each kind that is stored, and the kinds that are not.
VALUES = [-1, -2**31, 2**31 - 1, 10**30, -0.5, 3e38, "", "nonsense", "-1", "1e308", "nan",
          "9999-12-31T23:59:59.9999999+14:00", None, [1], {"a": 1}]
GARBAGE = [b"", b"{", b"null", b"[1, 2]", b'{"a": 1e999}', b"\xff\xfe\x00\x01" * 64, b'{"\xc3": "\xed\xa0\x80"}',
           b'{"a": ' + b"[" * 200_000 + b"]" * 200_000 + b"}"]

PLAYER = {**RETURNING_PLAYER, "PlayerCoins": 2000, "CharOwned_7": 1, "SelectedCharIndex": 7}
REMOTE = {"AdsSettings": {"FirstInterAd": 1}, "Taichi_Enabled": True}
GOOD = {"preferences.json": PLAYER, "services.json": {"region": "eea"}, "remote-config.json": REMOTE}
SCRIPT = "reach-fight\nbot on\nwait 25\nreach-fight\nbot off\nrestart\nmonkey 20\n"


def list_cases():
    """Each case is a file, what is wrong with it, and its content."""
    for value in VALUES:
        for file, keys in zip(GOOD, (PREFERENCE_KEYS, SERVICE_KEYS, REMOTE_KEYS)):
            for key in keys:
                yield file, f"{key} = {json.dumps(value)}", {**GOOD[file], key: value}
        for key in ADS_KEYS:
            settings = {**REMOTE["AdsSettings"], key: value}
            yield "remote-config.json", f"{key} = {json.dumps(value)}", {**REMOTE, "AdsSettings": settings}
        yield "preferences.json", f"every key = {json.dumps(value)}", dict.fromkeys(PREFERENCE_KEYS, value)
    for content in GARBAGE:
        for file in GOOD:
            yield file, repr(content[:16]), content


CASES = list(list_cases())
STRIDE = 101  # shares no factor with the number of cases: a short run is a fair sample, and a full one has them all
assert len(CASES) % STRIDE != 0


def trial(game, number, dice):
    file, fault, content = CASES[number * STRIDE % len(CASES)]
    yield f"{file}: {fault}"

    for name, good in GOOD.items():
        game.write_data(name, content if name == file else good)
    game.play(SCRIPT, number).expect_success()
    yield f"played with a bad {file}"
