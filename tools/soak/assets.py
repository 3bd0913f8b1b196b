"""Breaks one asset at a time. The game must run, or stop with one error that names a file."""

import functools
import json
import random
import re

from game import ASSETS, RETURNING_PLAYER, Failure, read_asset, roster

NAMES_A_FILE = re.compile(r"[\w/]+\.(json|svg|png|glsl|ogg|onnx)\b")
SCRIPT_GAVE_UP = re.compile(r": (not so after|nothing of|there is no way on|the tutorial's hand|after \d)(?!.*broken)")
OTHER_KINDS = ["*.svg", "*.png", "*.glsl", "*.onnx", "audio/sfx/*.ogg", "audio/music/menu.ogg"]
OTHER_KIND_EVERY = 10  # cases
NAMED_BY_AUTHOR = ("children", "patch", "shapes", "palette", "states")
TOOLS_ONLY = "portraits/studio/"
STILLS = ("--stills", "--size", "108x192")

LESSON = "until log Step\n" + "trace\nwait 3.5\n" * 6 + "screenshot {shot}\nreach-fight\n"
TOUR = """until shown MainMenu
wait 5
screenshot {shot}
tap ShopButton
wait 0.5
tap NextButton
screenshot {shot}
tap CloseButton
reach-fight
bot on
wait 2
screenshot {shot}
wait 20
screenshot {shot}
bot off
monkey 5
"""


def members(node, path=()):
    """The path to each value below `node`."""
    children = node.items() if isinstance(node, dict) else enumerate(node) if isinstance(node, list) else ()
    for key, child in children:
        yield (*path, key), child
        yield from members(child, (*path, key))


@functools.cache
def documents():
    names = sorted(file.relative_to(ASSETS).with_suffix("").as_posix() for file in ASSETS.rglob("*.json"))
    return {name: read_asset(name) for name in names if not name.startswith(TOOLS_ONLY)}


@functools.cache
def fields():
    """Every place in every document, grouped by what it means, so that a rare field is picked as often as any."""
    groups = {}
    for name, document in documents().items():
        for path, _ in members(document):
            if isinstance(path[-1], str) or path[-1] == 0:
                component = path[-path[::-1].index("components"):][:1] if "components" in path[:-1] else ()
                key = next(key for key in reversed(path) if isinstance(key, str))
                is_named_by_author = len(path) > 1 and path[-2] in NAMED_BY_AUTHOR
                meaning = (component or document.get("type"), path[-2] if is_named_by_author else key, path[-1] == 0)
                groups.setdefault(meaning, []).append((name, path))
    return random.Random(0).sample(list(groups.values()), len(groups))


@functools.cache
def reached_from(name):
    """The asset and all that it refers to, however indirectly."""
    reached, pending = set(), [name]
    while pending:
        if (name := pending.pop()) not in reached:
            reached.add(name)
            pending += [value for _, value in members(documents().get(name)) if isinstance(value, str)]
    return reached


def with_numbers(value, number):
    return [with_numbers(item, number) for item in value] if isinstance(value, list) else number


def is_numeric(value):
    return type(value) in (int, float) or (isinstance(value, list) and value and all(map(is_numeric, value)))


def changes_to(value):
    """The ways to break a value, those most likely to get past the loader first."""
    if is_numeric(value):
        changes = [("set", with_numbers(value, number)) for number in (0, 999_999, -1, 1e-30, 2**31 - 1)]
    elif isinstance(value, list):
        changes = [("emptied", []), ("given a gap", [None, *value]), ("cut short", value[:len(value) // 2])]
    else:
        changes = [("emptied", type(value)() if value is not None else 0)]
    return [("removed", None), *changes, ("retyped", 7 if isinstance(value, str) else "text")]


def break_field(number, dice):
    """Goes through all groups of fields, round after round, and takes the changes in turn."""
    groups = fields()
    name, path = dice.choice(groups[number % len(groups)])
    document = parent = read_asset(name)
    for key in path[:-1]:
        parent = parent[key]

    changes = changes_to(parent[path[-1]])
    change, parent[path[-1]] = changes[number // len(groups) % len(changes)]
    if change == "removed":
        del parent[path[-1]]
    elif change == "set":
        change = f"set to {json.dumps(parent[path[-1]])[:40]}"
    return f"{name}.json", f"{'.'.join(map(str, path))} {change}", json.dumps(document).encode()


def break_bytes(pattern, dice):
    file = dice.choice(sorted(ASSETS.rglob(pattern)))
    content = file.read_bytes()
    at = dice.randrange(len(content) if dice.random() < 0.5 else min(len(content), 200))
    changes = {f"cut to {at} bytes": content[:at],
               f"zeroed at {at}": content[:at] + bytes(8) + content[at + 8:],
               f"garbled at {at}": content[:at] + dice.randbytes(8) + content[at + 8:]}
    if file.suffix in (".svg", ".glsl") and (numbers := list(re.finditer(rb"\d+", content))):
        number = dice.choice(numbers[:dice.choice((8, len(numbers)))])
        for digits in (b"0", b"999999999"):
            changes[f"{int(digits)} at {number.start()}"] = content[:number.start()] + digits + content[number.end():]
    change = dice.choice(list(changes))
    return file.relative_to(ASSETS).as_posix(), change, changes[change]


def player_who_meets(file, dice):
    """Preferences that put the file on show, if it belongs to a level or a fighter."""
    def pick(choices):
        users = [key for key, asset in choices.items() if file.removesuffix(".json") in reached_from(asset)]
        return dice.choice(users or list(choices))

    worlds = read_asset("worlds/Campaign")["_worlds"]
    levels = {(w, n): level for w, world in enumerate(worlds) for n, level in enumerate(read_asset(world)["Levels"])}
    world, level = pick(levels)
    fighter = pick(dict(enumerate(roster())))
    return {**RETURNING_PLAYER, "SavedWorldIndex": world, "SavedLevelIndex": level, "SelectedCharIndex": fighter,
            f"CharOwned_{fighter}": 1, "RewardProgress_LevelsCompleted": dice.choice((0, 4))}


def may_upset_drawing(file, change):
    """Drawing takes most of a run's time, so it is left out for a field of the game's logic that is merely gone."""
    document = documents().get(file.removesuffix(".json"))
    return not document or " set to " in change or document.get("type") in ("Mesh", "Material")


def judge(run):
    errors = [line for line in run.log.splitlines() if line.startswith("error: ")]
    if any("Exception in" in error for error in errors):
        raise Failure(next(error for error in errors if "Exception in" in error))
    if run.status == 0:
        return "ran"
    if SCRIPT_GAVE_UP.search(run.complaint):
        return "ran, but could not be played through"
    if not NAMES_A_FILE.search("\n".join([*errors[-1:], run.complaint])):
        raise Failure(f"stopped without naming a file: {errors[-1:]} {run.complaint}")
    return "stopped, naming the fault"


def trial(game, number, dice):
    patterns = [*OTHER_KINDS, "*.json"]
    if number % OTHER_KIND_EVERY == 0:
        file, change, content = break_bytes(patterns[number // OTHER_KIND_EVERY % len(patterns)], dice)
    else:
        file, change, content = break_field(number - number // OTHER_KIND_EVERY - 1, dice)
    yield f"{file}: {change}"

    game.replace_asset(file, content)
    in_lesson = "tutorial" in file.lower()
    game.write_data("preferences.json", {**player_who_meets(file, dice), "TutorialComplete": int(not in_lesson)})
    script = (LESSON if in_lesson else TOUR).format(shot=game.data / "shot.png")
    options = ("--keep-going", *(STILLS if may_upset_drawing(file, change) else ["--no-video"]))
    yield judge(game.listen() if file.endswith(".ogg") else game.play(script, number, options))
