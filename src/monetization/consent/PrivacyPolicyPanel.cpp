/*
 * Shows the privacy notice and lets other code wait for its acceptance. The event lives in the
 * application state and not in the panel, so handlers can subscribe before a panel exists.
 * Acceptance is a stored preference: Accept sets it and raises the event, and from then on
 * Subscribe runs its handler at once.
 */
#include "monetization/consent/PrivacyPolicyPanel.h"

#include "engine/assets/Fields.h"
#include "engine/core/AppState.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "monetization/MonetizationInitializeOnLoad.h"
#include "monetization/MonetizationPreferences.h"
#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/support/MonetizationDebugger.h"

namespace vantor {

void PrivacyConfiguration::Describe(Fields& fields) {
    fields("PrivacyPolicyLink", PrivacyPolicyLink)("PanelPath", PanelPath);
}

void PolicyAcceptedEvent::Subscribe(const Tracked* owner, std::function<void()> handler) {
    if (MonetizationPreferences::PrivacyPolicy.Get()) return handler();
    _onPolicyAcceptedCallback.Subscribe(owner, std::move(handler));
}

PolicyAcceptedEvent& PrivacyPolicyPanel::OnPolicyAcceptedEvent() {
    return AppState<PolicyAcceptedEvent>();
}

void PrivacyPolicyPanel::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas).Required("_acceptButton", _acceptButton).Required("_linkButton", _linkButton);
}

void PrivacyPolicyPanel::OnStart() {
    _acceptButton->OnClick.Subscribe(this, &PrivacyPolicyPanel::Accept);
    _linkButton->OnClick.Subscribe(this, &PrivacyPolicyPanel::VisitLink);
    // The debugger gets an object of its own, so it does not hang on the panel's object.
    World::Current().Create("MonetizationDebugger").Add<MonetizationDebugger>();
    AnalyticsManager::SendEvent(AnalyticsManager::PACKAGE_EVENT, "PrivacyPolicy", "Show");
}

void PrivacyPolicyPanel::OnDestroy() {
    // Handlers still waiting here will not be called by a later panel; they would have to
    // subscribe again.
    OnPolicyAcceptedEvent()._onPolicyAcceptedCallback.Clear();
}

void PrivacyPolicyPanel::Accept() {
    // Set before the event is raised, so a handler that checks the preference, or subscribes
    // another handler, already finds the policy accepted.
    MonetizationPreferences::PrivacyPolicy.Set(true);
    OnPolicyAcceptedEvent()._onPolicyAcceptedCallback.Raise();
    // This only hides the panel. The component lives on until something destroys it.
    m_Canvas->SetEnabled(false);
    AnalyticsManager::SendEvent(AnalyticsManager::PACKAGE_EVENT, "PrivacyPolicy", "Accept");
}

void PrivacyPolicyPanel::VisitLink() {
    MonetizationInitializeOnLoad::VisitPrivacyPolicy();
}

}  // namespace vantor
