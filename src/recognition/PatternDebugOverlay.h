#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace vantor {

class Gui;

/// A development tool that lists every fighter's latest recognitions on the screen while it is enabled, under a line
/// with the device's memory and the classifier's status.
class PatternDebugOverlay final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    struct LogEntry {
        std::string Text;
        vantor::Color Color;
        float BornAt = 0;  // real time
    };

    void OnEnable() override;
    void OnDisable() override;

    void Record(std::string_view patternName, float confidence, bool wasML);
    void OnGUI(Gui& gui) const;

    int _maxLogEntries = 6;
    int _fontSize = 28;        // pixels
    float _entryFadeTime = 4;  // real seconds

    std::deque<LogEntry> _log;  // oldest first
};

}  // namespace vantor
