#include "monetization/support/SdkCallback.h"

#include "engine/core/AppState.h"

namespace vantor {

namespace {

struct GateState {
    ~GateState() { gate->Close(); }

    // Replaced only while closed, when no SDK thread can be inside the package to read it.
    std::shared_ptr<CallbackGate> gate = std::make_shared<CallbackGate>();
};

}  // namespace

void CallbackGate::Close() {
    _open = false;
    while (const int passing = _passing) _passing.wait(passing);
}

std::shared_ptr<CallbackGate> SdkCallback::CurrentGate() {
    return AppState<GateState>().gate;
}

void SdkCallback::Close() {
    CurrentGate()->Close();
}

void SdkCallback::Open() {
    auto& gate = AppState<GateState>().gate;
    if (!gate->IsOpen()) gate = std::make_shared<CallbackGate>();
}

}  // namespace vantor
