#pragma once

#include <functional>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace vantor {

class Button;
class Canvas;

class PrivacyConfiguration final : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string PrivacyPolicyLink;
    std::string PanelPath;  // of the template with the `PrivacyPolicyPanel`
};

/// An event that has happened for good once the privacy policy is accepted.
class PolicyAcceptedEvent {
public:
    /// If the policy has been accepted, `handler` runs inside this call and is not kept.
    void Subscribe(const Tracked* owner, std::function<void()> handler);
    void Unsubscribe(const Tracked* owner) { _onPolicyAcceptedCallback.Unsubscribe(owner); }

private:
    friend class PrivacyPolicyPanel;

    Event<> _onPolicyAcceptedCallback;
};

/// The package's own privacy notice, for a game that has not had the policy accepted before it starts the package.
class PrivacyPolicyPanel final : public Component {
public:
    /// Its waiting handlers are dropped when a panel is destroyed.
    static PolicyAcceptedEvent& OnPolicyAcceptedEvent();

    void Describe(Fields& fields) override;

    void Accept();
    void VisitLink();

private:
    void OnStart() override;
    void OnDestroy() override;

    Handle<Canvas> m_Canvas;
    Handle<Button> _acceptButton;
    Handle<Button> _linkButton;
};

}  // namespace vantor
