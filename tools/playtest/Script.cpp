/*
 * Reads a script line by line, splits each line into words and runs the command that the first
 * word names. Commands take their arguments from the front of the same Words, and whatever is left
 * over fails the line. Failures are exceptions, and Run puts the file, the line number and the
 * line before the reason. A script and the files it includes share the driver and one bot, so a
 * finger held down, a bot switched on or an offline device carries over from line to line.
 */
#include "playtest/Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>

#include "battle/level/LevelManager.h"
#include "playtest/Autopilot.h"
#include "playtest/Monkey.h"
#include "playtest/Shown.h"

namespace vantor {
namespace {

constexpr float DEFAULT_PATIENCE = 30;  // seconds

// The whole text must be the number: 12x fails, and 3.5 fails as an int because the parse stops at
// the point. Empty and overflowing texts fail too.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

float ToNumber(std::string_view text) {
    const auto number = ParseNumber<float>(text);
    // from_chars also reads inf and nan as floats, so they are turned away here.
    if (!number || !std::isfinite(*number)) throw PlaytestFailure(fmt::format("'{}' is not a number", text));
    return *number;
}

void ExpectStored(Words& words) {
    const std::string key = words.Text();
    const float expected = words.Number();
    if (!Prefs().HasKey(key)) throw PlaytestFailure("there is no such preference");
    const float stored = Prefs().GetFloat(key, static_cast<float>(Prefs().GetInt(key)));
    if (stored != expected) throw PlaytestFailure(fmt::format("it is {}", stored));
}

/// There is one while a level of the campaign is played or waits to be.
LevelManager& Campaign() {
    const Handle<LevelManager> levels = LevelManager::Instance();
    if (!levels) throw PlaytestFailure("there is no campaign");
    return *levels;
}

int LevelsOfTheWorldPlayed() {
    const WorldDefinition* world = Campaign().CurrentWorld();
    if (!world) throw PlaytestFailure("no world of the campaign is played");
    return static_cast<int>(world->Levels.size());
}

/// Counts through the worlds as the assets list them.
void ExpectSavedLevel(Words& words) {
    const float expected = words.Number();
    const auto worlds = Campaign().Worlds();
    const int savedWorld = Prefs().GetInt(LevelManager::PREF_WORLD);
    // The stored level counts from 0 within its world. With worlds of 10 and 12 levels, saved
    // world 1 and saved level 4 give 4 + 1 + 10 = 15.
    int level = Prefs().GetInt(LevelManager::PREF_LEVEL) + 1;
    for (int world = 0; world < savedWorld && world < static_cast<int>(worlds.size()); ++world) {
        level += static_cast<int>(worlds[world]->Levels.size());
    }
    if (static_cast<float>(level) != expected) throw PlaytestFailure(fmt::format("it is level {}", level));
}

void SetPreference(Words& words) {
    const std::string key = words.Text();
    const std::string value = words.Text();
    // The first kind that fits wins: 5 is stored as an integer, 0.5 and 99999999999 as floats, and
    // other text as a string. Quotes do not change this, since Words has dropped them.
    if (const auto integer = ParseNumber<int>(value)) return Prefs().SetInt(key, *integer);
    if (const auto real = ParseNumber<float>(value)) return Prefs().SetFloat(key, *real);
    Prefs().SetString(key, value);
}

}  // namespace

Words::Words(std::string_view line) {
    constexpr std::string_view BLANKS = " \t\r";
    // A # counts only where a word would begin, so a#b is one word. The line tap "Play now" # go
    // gives the words tap and Play now.
    for (std::size_t at = line.find_first_not_of(BLANKS); at < line.size() && line[at] != '#';) {
        const bool quoted = line[at] == '"';
        const std::size_t end = quoted ? line.find('"', ++at) : std::min(line.find_first_of(BLANKS, at), line.size());
        if (end == std::string_view::npos) throw PlaytestFailure("a quote is not closed");
        _words.emplace_back(line.substr(at, end - at));
        at = line.find_first_not_of(BLANKS, end + (quoted ? 1 : 0));
    }
}

std::string Words::Text() {
    if (IsEmpty()) throw PlaytestFailure("an argument is missing");
    return _words[_next++];
}

float Words::Number() {
    return ToNumber(Text());
}

bool Words::Switch() {
    const std::string word = Text();
    if (word != "on" && word != "off") throw PlaytestFailure("expected on or off, not '" + word + "'");
    return word == "on";
}

Vec2 Words::Pair() {
    const std::string word = Text();
    const std::size_t comma = word.find(',');
    if (comma == std::string::npos) throw PlaytestFailure("expected X,Y, not '" + word + "'");
    // The split is at the first comma, so 1,2,3 fails on 2,3. A blank after the comma fails too,
    // as it ends the word.
    return {ToNumber(word.substr(0, comma)), ToNumber(word.substr(comma + 1))};
}

void Words::ExpectEnd() const {
    if (!IsEmpty()) throw PlaytestFailure("unexpected '" + _words[_next] + "'");
}

Script::Script(Driver& driver) : _driver(driver), _bot(driver.Seed()) {
    _bot.SetEnabled(false);
    _driver.BeforeFrame.Subscribe(this, [this] { _bot.Update(Driver::FRAME); });
}

void Script::RunFile(const std::filesystem::path& file) {
    std::ifstream lines(file);
    if (!lines) throw PlaytestFailure("cannot read " + file.string());
    Run(lines, file);
}

void Script::Run(std::istream& lines, const std::filesystem::path& file) {
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        try {
            Words words(line);
            if (!words.IsEmpty()) Execute(words, file);
            // Checked once the command has run, so its effects have taken place before a surplus
            // word fails the line.
            words.ExpectEnd();
        } catch (const std::exception& error) {
            // A failure in an included file passes through here once for each file, and the
            // outermost comes first: a:3: include b: b:7: tap Play: nothing of that name is shown.
            throw PlaytestFailure(fmt::format("{}:{}: {}: {}", file.string(), number, line, error.what()));
        }
    }
}

void Script::Execute(Words& words, const std::filesystem::path& file) {
    // Built anew for each line, because the entries refer to this call's words and file. The
    // monkey command adds a running count to the seed: with seed 7 the first monkey gets 7 and the
    // next 8.
    const std::map<std::string_view, std::function<void()>> commands{
        {"wait", [&] { _driver.Wait(words.Number()); }},
        {"until", [&] { Until(words); }},
        {"tap", [&] { Tap(words.Text()); }},
        {"press", [&] { _driver.Press(ScreenPosition(words)); }},
        {"move", [&] { _driver.Move(ScreenPosition(words)); }},
        {"release", [&] { _driver.Release(); }},
        {"stroke", [&] { DrawStroke(words); }},
        {"trace", [&] { TraceHand(); }},
        {"reach-fight", [&] { ReachFight(); }},
        {"bot", [&] { _bot.SetEnabled(words.Switch()); }},
        {"monkey", [&] { Monkey(_driver, _driver.Seed() + _monkeys++).Play(words.Number()); }},
        {"screenshot", [&] { _driver.Screenshot(words.Text()); }},
        {"gizmos", [&] { _driver.GetGame().SetShowsGizmos(words.Switch()); }},
        {"background", [&] { Engine::Current().SetInBackground(true); }},
        {"foreground", [&] { Engine::Current().SetInBackground(false); }},
        {"offline", [&] { _driver.GetGame().Device().SetOffline(true); }},
        {"online", [&] { _driver.GetGame().Device().SetOffline(false); }},
        {"restart", [&] { _driver.Restart(); }},
        {"preference", [&] { SetPreference(words); }},
        {"stored", [&] { ExpectStored(words); }},
        {"saved-level", [&] { ExpectSavedLevel(words); }},
        {"include", [&] { RunFile(file.parent_path() / words.Text()); }},
        {"repeat", [&] { Repeat(words, file); }},
    };
    const auto command = commands.find(words.Text());
    if (command == commands.end()) throw PlaytestFailure("unknown command");
    command->second();
}

void Script::Repeat(Words& words, const std::filesystem::path& file) {
    const std::string each = words.Text();
    if (each != "levels" && each != "worlds") throw PlaytestFailure("expected levels or worlds, not '" + each + "'");
    const std::filesystem::path steps = file.parent_path() / words.Text();
    // The count is taken before the first run, so steps that lead into another world do not change
    // it.
    const int times = each == "levels" ? LevelsOfTheWorldPlayed() : static_cast<int>(Campaign().Worlds().size());
    for (int time = 0; time < times; ++time) RunFile(steps);
}

void Script::Until(Words& words) {
    const std::string what = words.Text();
    const std::string text = words.Text();
    const float seconds = words.NumberOr(DEFAULT_PATIENCE);
    const std::map<std::string_view, std::function<bool()>> conditions{
        {"shown", [&] { return IsShown(text); }},
        {"gone", [&] { return !IsShown(text); }},
        {"log", [&] { return _driver.FindInLog(text); }},
    };
    const auto condition = conditions.find(what);
    if (condition == conditions.end()) throw PlaytestFailure("expected shown, gone or log, not '" + what + "'");
    if (!_driver.WaitUntil(condition->second, seconds))
        throw PlaytestFailure(fmt::format("not so after {} s", seconds));
}

void Script::Tap(const std::string& name) {
    const std::optional<Vec2> center = CenterOfShown(name);
    if (!center) throw PlaytestFailure("nothing of that name is shown");
    _driver.Tap(*center);
}

void Script::DrawStroke(Words& words) {
    const std::string limb = words.Text();
    const float seconds = words.Number();
    // The first pair is required, the rest are optional. Each is measured from the limb, not from
    // the point before.
    std::vector<Vec2> offsets{words.Pair()};
    while (!words.IsEmpty()) offsets.push_back(words.Pair());

    auto stroke = FingerStroke::From(limb, offsets, seconds);
    if (!stroke) throw PlaytestFailure("no player with such a limb is shown");
    Draw(*stroke);
}

void Script::ReachFight() {
    if (!Autopilot(_driver).ReachFight()) throw PlaytestFailure("there is no way on to a fight");
}

void Script::TraceHand() {
    std::optional<FingerStroke> stroke;
    // The condition stores what it finds, so the stroke drawn is the very one that ended the wait.
    if (!_driver.WaitUntil([&] { return (stroke = FingerStroke::AfterHand()).has_value(); }, DEFAULT_PATIENCE)) {
        throw PlaytestFailure("the tutorial's hand shows no stroke");
    }
    Draw(*stroke);
}

void Script::Draw(FingerStroke& stroke) {
    while (stroke.Advance(Driver::FRAME)) _driver.Step();
    // Advance posts the Up in the call that returns false, and the loop runs no frame after it, so
    // this step lets the game take it in.
    _driver.Step();
}

Vec2 Script::ScreenPosition(Words& words) const {
    // x is read in a statement of its own, since the arguments of one call have no fixed order and
    // the two numbers could change places.
    const float x = words.Number();
    return Vec2(x, words.Number()) * _driver.ScreenSize();
}

}  // namespace vantor
