"""The scores of the menu, the tutorial and the five worlds. `notation` explains the texts."""

import drums
import instruments
from song import BRIDGE, OPENING, REPRISE, SECTIONS, VERSES, Mix, Song

BACKBEAT = "....x.......x..."
FOUR_ON_THE_FLOOR = "x...x...x...x..."


def menu():
    """Sunny and bouncing: marimba and a toy synthesiser over handclaps, in C major."""
    verse = """E5:3 G5:3 C6 r G5 A5 G5 | E5:3 C5:3 E5:6 r C5 | F5:3 A5:3 C6 r A5 G5 F5 | G5:3 D5:3 G5:6 r:4 |
        E5:3 G5:3 C6 r G5 A5 G5 | E6:3 D6:3 C6:4 A5 G5 E5 | F5:3 A5:3 C6 B5:3 G5:3 D6 | C6:8 r:8"""
    bridge = """r A5 A5 C6:4 A5 G5 F5 | G5:6 D5 G5:4 r:4 | r G5 G5 B5:4 G5 E5 D5 | E5:6 C5 E5:4 r:4 |
        r F5 F5 A5:4 F5 E5 D5 | E5:3 G5:3 B5:6 G5:4 | A5:3 C6:3 A5:6 C6:4 | D6:6 B5 G5:4 r:4"""
    song = Song(114, "C | Am7 | F | G | C | Am7 | F G | C", "F | G | Em7 | Am7 | Dm7 | Em7 | F | G", 1.3)
    song.tune(instruments.marimba, verse, VERSES, Mix(0, echo=0.16))
    song.tune(instruments.toy_lead, bridge, [BRIDGE], Mix(-1, echo=0.2))
    song.tune(instruments.toy_lead, verse, [REPRISE], Mix(-6, pan=0.2), octave=-1)
    song.chords(instruments.electric_piano, "..x-..x...x-.o..", "G3", SECTIONS, Mix(-5, pan=-0.3))
    song.line(instruments.marimba, "0.2.3.2.4.2.3.2.", "F3", [BRIDGE], Mix(-9, pan=0.45))
    song.pad(instruments.warm_pad, "C4", [BRIDGE, REPRISE], Mix(-11, reverb=0.4, pump=0.4))
    song.line(instruments.plucked_bass, "0--0..3.0-.0.2-3", "A1", SECTIONS, Mix(-2, reverb=0))
    song.drum(drums.kick, "x.....x.x.......|x.....x.x.....o.", SECTIONS, Mix(-4, reverb=0))
    song.drum(drums.clap, BACKBEAT, SECTIONS, Mix(-9, reverb=0.3))
    song.drum(drums.shaker, "o.xoo.xoo.xoo.xo", SECTIONS, Mix(-14, pan=0.35))
    song.drum(drums.open_hat, "..x...x...x...x.", [REPRISE], Mix(-16, pan=-0.25))
    song.fill(drums.hand_drum, "x.ox.xox", SECTIONS, Mix(-7, pan=-0.2))
    song.accent(drums.crash, [BRIDGE, REPRISE], Mix(-11))
    return song


def tutorial():
    """Easy-going, to think by: kalimba, ukulele and whistling with a light swing, in F major."""
    verse = """A4 C5 F5:4 E5 F5 A5:4 | F5:4 D5:4 r:4 D5 E5 | F5 D5 Bb4:4 D5 F5 G5:4 | E5:4 C5:4 r:8 |
        A4 C5 F5:4 E5 F5 A5:4 | A5 G5 F5:4 D5:4 r F5 | G5:4 Bb5 G5 E5:4 G5 E5 | F5:8 r:8"""
    bridge = """D5:6 F5 Bb5:4 A5:4 | G5:6 E5 C5:8 | C5:6 E5 A5:4 G5:4 | F5:6 E5 D5:8 |
        Bb4:4 D5:4 G5:6 F5 | E5:4 C5:4 A5:6 G5 | F5:4 D5:4 F5:4 Bb5:4 | G5:12 r:4"""
    song = Song(108, "F | Dm | Bb | C | F | Dm | Gm C | F", "Bb | C | Am | Dm | Gm | Am | Bb | C", 1.2, swing=0.5)
    song.tune(instruments.kalimba, verse, VERSES, Mix(0, reverb=0.25))
    song.tune(instruments.whistle, bridge, [BRIDGE], Mix(-1, reverb=0.35))
    song.tune(instruments.celesta, verse, [REPRISE], Mix(-9, pan=0.35), octave=1)
    song.chords(instruments.ukulele, "x---x-o---o-x-o-", "C4", SECTIONS, Mix(-4, pan=-0.3), strum=0.09)
    song.line(instruments.kalimba, "..2...3...4...3.", "F3", [BRIDGE], Mix(-9, pan=0.4))
    song.line(instruments.round_bass, "0---....2---..0-", "A1", SECTIONS, Mix(-3, reverb=0))
    song.drum(drums.kick, "x.......x.....o.", SECTIONS, Mix(-7, reverb=0))
    song.drum(drums.rim, BACKBEAT, SECTIONS, Mix(-13, reverb=0.3))
    song.drum(drums.shaker, "x.o.x.o.x.o.x.o.", SECTIONS, Mix(-16, pan=0.35))
    song.fill(drums.woodblock, "x.o.x.x.", SECTIONS, Mix(-10, pan=0.25))
    return song


def dojo():
    """The bamboo garden: koto and flute over taiko drums, on the pentatonic scale of D minor."""
    verse = """D5 D5:1 F5:1 G5 A5:4 C6 A5 G5 | A5:3 G5:1 F5 D5:6 r C5 | D5 D5:1 F5:1 G5 F5:4 D5 F5 G5 |
        G5:3 A5:1 G5 C5:6 r:4 | D5 D5:1 F5:1 G5 A5:4 C6 D6:4 | C6:3 A5:1 G5 A5:6 F5 G5 |
        F5:3 G5:1 F5 D5 C5:3 D5:1 G5 F5 | D5:8 r:8"""
    bridge = """A5:6 C6 A5:4 F5:4 | G5:10 A5 G5 F5 | D5:6 F5 G5:4 D6:4 | A5:12 r:4 |
        F5:6 G5 D6:6 C6 | C6:6 A5 F5:6 A5 | G5:4 F5 G5 D6:4 C6:4 | A5:12 r:4"""
    song = Song(122, "Dm | Dm | Bb | C | Dm | F | Bb C | Dm", "F | C | Gm | Dm | Bb | F | Gm | Asus4", 1.8)
    song.tune(instruments.koto, verse, [OPENING], Mix(0, pan=-0.1, echo=0.12))
    song.tune(instruments.bamboo_flute, bridge, [BRIDGE], Mix(0, reverb=0.4, echo=0.15))
    song.tune(instruments.bamboo_flute, verse, [REPRISE], Mix(-1, pan=0.15, reverb=0.35))
    song.tune(instruments.koto, verse, [REPRISE], Mix(-4, pan=-0.3), octave=-1)
    song.line(instruments.koto, "0.2.3.2.4.3.2.3.", "F3", [BRIDGE], Mix(-5, pan=-0.35))
    song.chords(instruments.harp, "..x...x...x..o..", "A3", VERSES, Mix(-8, pan=0.4), strum=0.06)
    song.pad(instruments.warm_pad, "F3", SECTIONS, Mix(-10, reverb=0.4))
    song.line(instruments.plucked_bass, "0--0--0-..0-2-3-", "A1", SECTIONS, Mix(-3, reverb=0))
    song.drum(drums.taiko, "x..o..x.x.......|x..o..x.x...o.o.", SECTIONS, Mix(-3, reverb=0.25))
    song.drum(drums.rim, "....x.......x..o", SECTIONS, Mix(-10, reverb=0.35))
    song.drum(drums.woodblock, "..x....o..x..o..", VERSES, Mix(-14, pan=0.5))
    song.drum(drums.shaker, "x.oox.oox.oox.oo", SECTIONS, Mix(-15, pan=-0.4))
    song.fill(drums.tom, "x.oxx.xx", SECTIONS, Mix(-4, pan=0.2))
    song.accent(drums.gong, VERSES, Mix(-6, reverb=0.3))
    return song


def desert():
    """The sunset canyon: a gallop with twanging guitar, a whistler and trumpets, in E minor."""
    verse = """E4:3 E4:1 B4:6 A4 G4 A4 | B4:3 G4:1 E4:8 r:4 | D4:3 D4:1 A4:6 G4 F#4 G4 | A4:3 F#4:1 D4:8 r:4 |
        C4:3 E4:1 G4:4 C5:4 B4 G4 | A4:3 B4:1 C5:4 E5:4 C5 A4 | B4:6 C5:1 B4:1 A4 G4 F#4 D#4 | B3:8 r:8"""
    bridge = """r:4 A5 B5 C6:6 A5 | B5:6 G5 E5:8 | r:4 F#5 G5 A5:6 D6 | B5:12 r:4 |
        r:4 A5 B5 C6:4 E6:4 | B5:6 G5 E5:6 G5 | G5:4 A5 G5 E5:4 G5:4 | F#5:8 D#5:4 r:4"""
    song = Song(126, "Em | Em | D | D | C | Am | B | B", "Am | Em | D | G | Am | Em | C | B", 2.0)
    song.tune(instruments.twang_guitar, verse, [OPENING], Mix(0, reverb=0.35, echo=0.2))
    song.tune(instruments.whistle, bridge, [BRIDGE], Mix(-1, reverb=0.45, echo=0.25))
    song.tune(instruments.brass, verse, [REPRISE], Mix(-1, reverb=0.35), octave=1)
    song.tune(instruments.twang_guitar, verse, [REPRISE], Mix(-5, pan=0.25, reverb=0.3))
    song.chords(instruments.steel_guitar, "x-oox-oox-oox-oo", "E3", SECTIONS, Mix(-6, pan=-0.4), strum=0.07)
    song.pad(instruments.choir, "G3", [BRIDGE], Mix(-7, reverb=0.5))
    song.line(instruments.plucked_bass, "0--.2-..0--.2-0-", "A1", SECTIONS, Mix(-2, reverb=0))
    song.drum(drums.kick, "x.......x.....o.", SECTIONS, Mix(-5, reverb=0))
    song.drum(drums.snare, "..oox.oo..oox.oo", [BRIDGE, REPRISE], Mix(-9))
    song.drum(drums.woodblock, "x...x...x...x...", VERSES, Mix(-14, pan=0.45))
    song.drum(drums.low_woodblock, "..ox..ox..ox..ox", VERSES, Mix(-14, pan=0.3))
    song.drum(drums.clap, BACKBEAT, [OPENING], Mix(-11, reverb=0.5))
    song.drum(drums.shaker, "o.x.o.x.o.x.o.xo", SECTIONS, Mix(-15, pan=-0.2))
    song.fill(drums.tom, "x.xxx.xx", SECTIONS, Mix(-5))
    song.accent(drums.crash, [REPRISE], Mix(-10))
    return song


def harbor():
    """Neon rooftops at night: pumping synthesisers and a gated snare, in G minor."""
    verse = """D5:3 D5:3 Bb4 D5 G5:4 F5 | G5:3 Eb5:3 Bb4:6 r C5 | D5:3 D5:3 Bb4 D5 F5:4 D5 | C5:3 A4:3 F4:6 Bb4 C5 |
        D5:3 D5:3 Bb4 D5 G5:4 A5 | Bb5:3 G5:3 Eb5:6 F5 G5 | G5:3 Eb5:3 C5 Eb5 G5:4 Eb5 | F#5:6 A5 D5:6 r"""
    bridge = """G5:6 Bb5:6 G5:4 | A5:6 C6:6 A5:4 | A5:6 F5:6 D5:4 | G5 A5 Bb5:8 r:4 |
        G5:6 Bb5:6 Eb6:4 | C6:6 A5:6 C6:4 | D6:6 A5:6 G5:4 | F#5:12 r:4"""
    song = Song(118, "Gm | Eb | Bb | F | Gm | Eb | Cm | D", "Eb | F | Dm | Gm | Eb | F | Dsus4 | D", 2.2)
    song.tune(instruments.neon_lead, verse, VERSES, Mix(0, reverb=0.25, echo=0.3))
    song.tune(instruments.electric_piano, bridge, [BRIDGE], Mix(-1, reverb=0.35, echo=0.4))
    song.tune(instruments.celesta, verse, [REPRISE], Mix(-9, echo=0.3), octave=1)
    song.line(instruments.synth_pluck, "0234023402340432", "F3", [BRIDGE, REPRISE], Mix(-8, pan=0.3, echo=0.4))
    song.pad(instruments.strings, "G3", SECTIONS, Mix(-6, reverb=0.3, pump=0.7))
    song.line(instruments.synth_bass, "0-300-300-300-33", "G1", SECTIONS, Mix(-2, reverb=0, pump=0.45))
    song.drum(drums.kick, FOUR_ON_THE_FLOOR, SECTIONS, Mix(-3, reverb=0))
    song.drum(drums.gated_snare, BACKBEAT, SECTIONS, Mix(-6, reverb=0.1))
    song.drum(drums.hat, "oo.ooo.ooo.ooo.x", SECTIONS, Mix(-17, pan=-0.3))
    song.drum(drums.open_hat, "..x...x...x...x.", VERSES, Mix(-15, pan=0.25))
    song.fill(drums.tom, "x.x.xxxx", [OPENING, REPRISE], Mix(-6, reverb=0.4))
    song.fill(drums.riser, "x...........", [BRIDGE], Mix(-10))
    song.accent(drums.crash, SECTIONS, Mix(-11))
    return song


def glacier():
    """The snowy peak: celesta, harp and sleigh bells in a wide space, over a broken beat, in B minor."""
    verse = """F#5 B5 C#6 D6:4 C#6 B5 F#5 | G5:4 B5:4 F#5:8 | F#5 A5 D6 E6:4 D6 A5 F#5 | E5:4 A5:4 C#6:8 |
        F#5 B5 C#6 D6:4 E6 F#6:4 | D6:4 B5:4 G5:6 A5 | B5:4 G5 E5 G5:4 B5:4 | C#6:6 A5 F#5:8"""
    bridge = """B4:8 D5:4 G5:4 | E5:12 C#5:4 | C#5:8 F#5:4 A5:4 | F#5:12 D5:4 |
        D5:8 G5:4 B5:4 | A5:8 E5:4 A5:4 | G5:6 F#5 E5:4 G5:4 | F#5:8 A#5:4 r:4"""
    song = Song(134, "Bm | Gmaj7 | D | A | Bm | Gmaj7 | Em | F#m", "G | A | F#m | Bm | G | A | Em | F#", 2.8)
    song.tune(instruments.celesta, verse, VERSES, Mix(0, reverb=0.35, echo=0.15))
    song.tune(instruments.strings, bridge, [BRIDGE], Mix(0, reverb=0.4))
    song.tune(instruments.strings, verse, [REPRISE], Mix(-6, reverb=0.4), octave=-1)
    song.line(instruments.harp, "0.2.3.2.4.2.3.2.", "E3", VERSES, Mix(-6, pan=-0.4, reverb=0.3))
    song.line(instruments.celesta, "3.2.4.3.5.4.3.2.", "E4", [BRIDGE], Mix(-8, pan=0.4, reverb=0.4))
    song.pad(instruments.choir, "A3", SECTIONS, Mix(-9, reverb=0.6))
    song.line(instruments.round_bass, "0-----0---0---3-", "A1", SECTIONS, Mix(-2, reverb=0))
    song.drum(drums.kick, "x.....o...x.....|x.....o...x..o..", SECTIONS, Mix(-4, reverb=0))
    song.drum(drums.snare, "....x.......x...|....x....o..x..o", VERSES, Mix(-8, reverb=0.3))
    song.drum(drums.clap, "........x.......", [BRIDGE], Mix(-8, reverb=0.7))
    song.drum(drums.sleigh_bells, "x.o.x.o.x.o.x.oo", SECTIONS, Mix(-13, pan=0.3))
    song.fill(drums.riser, "x..............", SECTIONS, Mix(-13, reverb=0.5))
    song.accent(drums.crash, SECTIONS, Mix(-12, reverb=0.4))
    return song


def volcano():
    """The finale: brass and choir over chugging guitars and war drums, in C minor."""
    verse = """C5:3 C5:3 G4 C5 D5 Eb5:4 | D5:3 Eb5:3 D5 C5:4 G4:4 | C5:3 C5:3 Ab4 C5 Eb5 Ab5:4 | F5:6 Eb5 D5:4 Bb4:4 |
        C5:3 C5:3 G4 C5 Eb5 G5:4 | G5:3 Bb5:3 G5 Eb5:4 G5:4 | Ab5:3 G5:3 F5 C5:4 F5:4 | G5:6 D5 B4:4 r:4"""
    bridge = """Eb5:8 Ab5:6 G5 | F5:8 Bb5:6 Ab5 | G5:6 F5 D5:4 F5:4 | Eb5:6 F5 G5:8 |
        Ab5:8 C6:6 Bb5 | Ab5:8 F5:4 Ab5:4 | G5:8 C6:8 | B5:12 r:4"""
    song = Song(152, "Cm | Cm | Ab | Bb | Cm | Eb | Fm | G", "Ab | Bb | Gm | Cm | Ab | Db | Gsus4 | G", 1.9)
    song.tune(instruments.brass, verse, VERSES, Mix(0, reverb=0.3))
    song.tune(instruments.brass, verse, [REPRISE], Mix(-5, pan=-0.2, reverb=0.3), octave=-1)
    song.tune(instruments.neon_lead, bridge, [BRIDGE], Mix(0, reverb=0.3, echo=0.25))
    song.line(instruments.power_chord, "0--0--000-000-00", "E2", VERSES, Mix(-4, reverb=0.08))
    song.line(instruments.power_chord, "0-----0-----0-00", "E2", [BRIDGE], Mix(-5, reverb=0.15))
    song.line(instruments.synth_pluck, "3202320232024323", "G3", [REPRISE], Mix(-11, pan=0.4))
    song.pad(instruments.choir, "C4", [BRIDGE, REPRISE], Mix(-7, reverb=0.5))
    song.line(instruments.synth_bass, "0-0-0-0-0-0-0-3-", "G1", SECTIONS, Mix(-3, reverb=0))
    song.drum(drums.kick, "x..x..x.x.x.....|x..x..x.x.x...xx", VERSES, Mix(-4, reverb=0))
    song.drum(drums.taiko, "x.....x.....x.oo", [BRIDGE], Mix(-2, reverb=0.3))
    song.drum(drums.snare, BACKBEAT, VERSES, Mix(-5, reverb=0.25))
    song.drum(drums.gated_snare, "........x.......", [BRIDGE], Mix(-5))
    song.drum(drums.open_hat, "x.o.x.o.x.o.x.o.", SECTIONS, Mix(-15, pan=0.3))
    song.fill(drums.tom, "xoxoxxxx", SECTIONS, Mix(-4, pan=-0.2))
    song.accent(drums.crash, SECTIONS, Mix(-8))
    return song


SONGS = (menu, tutorial, dojo, desert, harbor, glacier, volcano)
