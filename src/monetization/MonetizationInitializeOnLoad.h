#pragma once

#include "engine/assets/Asset.h"

namespace vantor {

class SDKConfiguration final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Starts the package after the first scene. Off for a game that starts it itself.
    bool AutoInitialize = true;
};

/// The package's start-up: the privacy notice, a second's pause, the network, the consent flow and, on its first
/// result, analytics and then ads.
namespace MonetizationInitializeOnLoad {

inline constexpr const char* Version = "5.4.0";
inline constexpr const char* Release_Date = "January 20, 2026";

/// For the app, before the first scene: counts the session and makes the analytics networks.
void Activate();

/// For the app, after the first scene.
void OnGameInitialized();

/// To be called once in a run.
void Initialize();

/// Opens the policy in the browser, and sees to it that no app-open ad greets the return.
void VisitPrivacyPolicy();

}  // namespace MonetizationInitializeOnLoad

}  // namespace vantor
