/*
 * Deactivates its object as soon as the run has had a touch. The flag lives in `AppState`, not in
 * the component, so an instance that starts after that touch deactivates its object at once.
 */
#include "monetization/ads/components/AvoidAppOpen.h"

#include "engine/core/AppState.h"
#include "engine/input/Pointer.h"
#include "monetization/ads/AdsManager.h"

namespace vantor {

namespace {

struct FirstTouch {
    bool flag = true;  // it has yet to come
};

}  // namespace

void AvoidAppOpen::OnStart() {
    Object().SetActive(AppState<FirstTouch>().flag);
}

void AvoidAppOpen::OnUpdate() {
    bool& awaited = AppState<FirstTouch>().flag;
    if (!awaited || !Pointer::Current().IsTouching()) return;
    awaited = false;
    Object().SetActive(false);
    AdsManager::ShowAppOpenOnLoad(false);
}

}  // namespace vantor
