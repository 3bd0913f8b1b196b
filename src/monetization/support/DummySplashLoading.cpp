/*
 * Once the privacy policy is accepted, fills an image over the loading duration and then loads the
 * next scene.
 */
#include "monetization/support/DummySplashLoading.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "monetization/consent/PrivacyPolicyPanel.h"

namespace vantor {

void DummySplashLoading::Describe(Fields& fields) {
    fields.Required("fillImage", fillImage)("loadingDuration", loadingDuration)("_nextScene", _nextScene);
}

void DummySplashLoading::OnEnable() {
    PrivacyPolicyPanel::OnPolicyAcceptedEvent().Subscribe(this, [this] { Start(LoadSplash()); });
}

void DummySplashLoading::OnDisable() {
    PrivacyPolicyPanel::OnPolicyAcceptedEvent().Unsubscribe(this);
}

Routine DummySplashLoading::LoadSplash() {
    for (float timer = 0; timer < 1;) {
        // A frame of 0.02 seconds with a duration of 2 adds 0.01, so about 100 frames fill the
        // image. A duration of zero or less fills it in one step and avoids the division.
        timer += loadingDuration > 0 ? Time::Delta() / loadingDuration : 1;
        fillImage->SetFillAmount(timer);
        co_await NextFrame();
    }
    Scenes::Current().Load(_nextScene);
}

}  // namespace vantor
