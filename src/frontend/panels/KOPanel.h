#pragma once

#include "frontend/UIPanel.h"

namespace vantor {

/// The knock-out overlay: shown on each kill, it tells the flow when its time is up. Another kill starts it over.
class KOPanel final : public UIPanel {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow() override;
    void OnHide() override;

    Routine Display();

    float _displayDuration = 2;  // game seconds
    RoutineHandle _routine;
};

}  // namespace vantor
