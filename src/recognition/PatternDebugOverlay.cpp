/*
 * Turns recognition events into a short, fading log drawn over the game. While the component is
 * enabled, each event is formatted once into a queue that drops its oldest entry when over the
 * limit, and each GUI pass redraws that queue below two header lines. Drawing removes nothing: a
 * faded entry keeps its row until newer ones push it out.
 */
#include "recognition/PatternDebugOverlay.h"

#include <fmt/format.h>

#include <utility>

#include "engine/assets/Fields.h"
#include "engine/core/AppState.h"
#include "engine/core/Format.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/ui/Gui.h"
#include "recognition/LinePatternRecognizer.h"
#include "recognition/MLPatternClassifier.h"

namespace vantor {
namespace {

constexpr float WIDTH_SHARE = 0.92f;
constexpr float TOP = 60;
constexpr float PADDING = 8;
constexpr int LINE_GAP = 10;
// Row 0 holds the title and row 1 the separator, so entries start at row 2.
constexpr int HEADER_LINES = 2;
constexpr std::string_view SEPARATOR = "─────────────────────────────────";

constexpr Color BACKGROUND = BLACK.WithAlpha(0.65f);
constexpr Color RECOGNIZED{0, 1, 0, 1};
constexpr Color UNRECOGNIZED{1, 0, 0, 1};

std::string_view ClassifierStatus() {
    const auto classifier = MLPatternClassifier::Instance();
    if (!classifier) return "ML ✗ NULL";
    return classifier->IsReady() ? "ML ✓ READY" : "ML ✗ NOT READY";
}

}  // namespace

void PatternDebugOverlay::Describe(Fields& fields) {
    fields("_maxLogEntries", _maxLogEntries)("_fontSize", _fontSize)("_entryFadeTime", _entryFadeTime);
    fields.Check(_fontSize > 0, "_fontSize", "must be positive");
    // OnGUI divides by this value.
    fields.Check(_entryFadeTime > 0, "_entryFadeTime", "must be positive");
}

void PatternDebugOverlay::OnEnable() {
    LinePatternRecognizer::OnPatternRecognized().Subscribe(this, &PatternDebugOverlay::Record);
    Gui::Current().OnPass.Subscribe(this, &PatternDebugOverlay::OnGUI);
}

// Leaves the log as it is; since entries age in real time, they go on fading while the overlay is
// disabled.
void PatternDebugOverlay::OnDisable() {
    LinePatternRecognizer::OnPatternRecognized().Unsubscribe(this);
    Gui::Current().OnPass.Unsubscribe(this);
}

void PatternDebugOverlay::Record(std::string_view patternName, float confidence, bool wasML) {
    _log.push_back({fmt::format("{}  {}  ({})", wasML ? "[ML]" : "[Heuristic]", patternName, Format::P0(confidence)),
                    patternName == LinePatternRecognizer::NO_PATTERN ? UNRECOGNIZED : RECOGNIZED, Time::RealNow()});
    // A signed-safe comparison: a limit of zero or less drops the new entry at once, where a plain
    // comparison would turn a negative limit into a huge unsigned one.
    if (std::cmp_greater(_log.size(), _maxLogEntries)) _log.pop_front();
}

void PatternDebugOverlay::OnGUI(Gui& gui) const {
    const Vec2 lineSize(Screen::Size().x * WIDTH_SHARE, _fontSize + LINE_GAP);
    const Vec2 origin((Screen::Size().x - lineSize.x) / 2, TOP);
    const auto line = [&](int index) {
        const Vec2 corner = origin + Vec2(0, lineSize.y * static_cast<float>(index));
        return Rect{corner, corner + lineSize};
    };
    // Sized for a full log, so it does not grow with entries: the defaults give 8 rows of 38
    // pixels plus padding, from y 52 to 372.
    gui.Box({origin - PADDING, line(HEADER_LINES + _maxLogEntries - 1).max + PADDING}, BACKGROUND);

    fmt::memory_buffer title;
    fmt::format_to(fmt::appender(title), "[Pattern Debug]  RAM: {} MB  |  {}", Service<IDevice>().MemoryMegabytes(),
                   ClassifierStatus());
    gui.Label(line(0), {title.data(), title.size()}, _fontSize, WHITE, true);
    gui.Label(line(1), SEPARATOR, _fontSize, WHITE);

    int index = HEADER_LINES;
    for (const LogEntry& entry : _log) {
        // With a fade time of 4, an entry 1 second old gets 0.75, and from 4 seconds on it stays
        // at 0.
        const float alpha = Clamp01(1 - (Time::RealNow() - entry.BornAt) / _entryFadeTime);
        gui.Label(line(index++), entry.Text, _fontSize, entry.Color.WithAlpha(alpha));
    }
}

}  // namespace vantor
