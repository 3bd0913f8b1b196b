#include "monetization/ads/components/AvoidAppOpen.h"

#include "engine/core/AppState.h"
#include "engine/input/Pointer.h"
#include "monetization/ads/AdsManager.h"

namespace vantor {

namespace {

struct FirstTouch {
    bool awaited = true;
};

}  // namespace

void AvoidAppOpen::OnStart() {
    Object().SetActive(AppState<FirstTouch>().awaited);
}

void AvoidAppOpen::OnUpdate() {
    bool& awaited = AppState<FirstTouch>().awaited;
    if (!awaited || !Pointer::Current().IsTouching()) return;
    awaited = false;
    Object().SetActive(false);
    AdsManager::ShowAppOpenOnLoad(false);
}

}  // namespace vantor
