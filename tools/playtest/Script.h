#pragma once

#include <filesystem>
#include <istream>
#include <string>
#include <vector>

#include "playtest/Bot.h"
#include "playtest/Driver.h"

namespace vantor {

/// The words of one line of a script, taken from the front. Whatever does not fit throws a `PlaytestFailure`.
class Words {
public:
    /// Splits at blanks; double quotes keep a text together, and `#` outside them begins a comment.
    explicit Words(std::string_view line);

    bool IsEmpty() const { return _next == _words.size(); }

    std::string Text();
    float Number();
    float NumberOr(float fallback) { return IsEmpty() ? fallback : Number(); }

    /// "on" or "off".
    bool Switch();

    /// "X,Y".
    Vec2 Pair();

    void ExpectEnd() const;

private:
    std::vector<std::string> _words;
    std::size_t _next = 0;
};

/// Carries out playtest scripts, one command a line. docs/playtests.md lists the commands.
class Script : public Tracked {
public:
    explicit Script(Driver& driver);

    /// Throws a `PlaytestFailure` that names the line and the reason.
    void Run(std::istream& lines, const std::filesystem::path& file);
    void RunFile(const std::filesystem::path& file);

private:
    void Execute(Words& words, const std::filesystem::path& file);
    void Repeat(Words& words, const std::filesystem::path& file);
    void Until(Words& words);
    void Tap(const std::string& name);
    void DrawStroke(Words& words);
    void ReachFight();
    void TraceHand();
    void Draw(FingerStroke& stroke);
    Vec2 ScreenPosition(Words& words) const;

    Driver& _driver;
    Bot _bot;
    int _monkeys = 0;  // so that each has dice of its own
};

}  // namespace vantor
