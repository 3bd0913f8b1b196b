"""Runs the real game under the playtest driver, in a folder that a trial has prepared."""

import json
import os
import subprocess
import time
from dataclasses import dataclass
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
RETURNING_PLAYER = {"PrivacyPolicy": 1, "ZelvoPrefs_PrivacyPolicy": 1, "TutorialComplete": 1}
SANITIZER_REPORTS = ("Sanitizer:", "runtime error:")
LISTENING_SECONDS = 1.5


class Failure(Exception):
    """The game did not stand up to a case."""


@dataclass
class Run:
    status: int
    log: str
    complaint: str  # the driver's reason for failing

    def expect_success(self):
        if self.status != 0:
            raise Failure(self.complaint)


def read_asset(path):
    return json.loads((ASSETS / f"{path}.json").read_text())


def roster():
    scene = json.dumps(read_asset("scenes/Gameplay"))
    return json.JSONDecoder().raw_decode(scene.partition('"_allCharacters": ')[2])[0]


class Game:
    """One installation: `folder` holds its data folder, the assets that replace shipped ones, and its script."""

    def __init__(self, programs, folder, patience):
        self.data = folder / "data"
        self.assets = folder / "assets"
        self._programs = programs
        self._script = folder / "script.playtest"
        self._patience = patience
        self.data.mkdir()
        self.assets.mkdir()

    def write_data(self, name, content):
        """`content` is bytes, or a value to be written as JSON."""
        (self.data / name).write_bytes(content if isinstance(content, bytes) else json.dumps(content).encode())

    def replace_asset(self, name, content):
        (self.assets / name).parent.mkdir(parents=True, exist_ok=True)
        (self.assets / name).write_bytes(content)

    def start(self, script, seed=1, options=("--no-video",)):
        self._script.write_text(script)
        return self._launch("vantor-playtest", "--seed", str(seed), *options, self._script)

    def play(self, script, seed=1, options=("--no-video",)):
        """Raises a `Failure` for a crash, a hang or a sanitizer's report; an orderly exit is the caller's to judge."""
        return self._finish(self.start(script, seed, options))

    def listen(self):
        """As `play`, but the game's own program, which alone has sound, for a moment of the main menu."""
        process = self._launch("vantor", "--scene", "Gameplay")
        log = ""
        while (line := process.stdout.readline()) and "Loaded progress" not in line:
            log += line
        time.sleep(LISTENING_SECONDS)
        process.terminate()
        return self._finish(process, log)

    def _launch(self, program, *arguments):
        command = [self._programs / program, "--data-dir", self.data, "--assets", self.assets, *arguments]
        return subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, errors="replace",
                                env={**os.environ, "SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy"})

    def _finish(self, process, earlier_log=""):
        with process:
            try:
                log, errors = process.communicate(timeout=self._patience)
            except subprocess.TimeoutExpired:
                process.kill()
                raise Failure(f"still running after {self._patience} s") from None
        if process.returncode not in (0, 1) or any(report in errors for report in SANITIZER_REPORTS):
            raise Failure(f"crashed with status {process.returncode}\n{errors}")
        return Run(process.returncode, earlier_log + log, errors.strip().replace(f"{self._script}:", "line "))
