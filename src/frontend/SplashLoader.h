#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace vantor {

class AudioSource;
class Button;
class Slider;
class Text;

/// Runs the first scene: the privacy notice until it has been accepted once, then the loading of the game.
///
/// The notice counts as accepted when the store holds both the game's key and the monetization package's acceptance;
/// accepting it stores both in one frame. Loading waits for the stroke classifier, with no time limit, and starts the
/// monetization package on its way.
class SplashLoader final : public Component {
public:
    /// Present once the notice has been accepted.
    static constexpr std::string_view PRIVACY_KEY = "PrivacyPolicy";

    void Describe(Fields& fields) override;

    /// Accepts the privacy notice, and starts loading unless that is under way.
    void LoadScene();

    /// Opens the policy in the browser.
    void OpenPrivacyPolicy();

private:
    void OnCreate() override;
    void OnStart() override;

    Routine Load();
    void SetStatus(std::string_view message, float progress);

    std::string _gameplaySceneName = "Gameplay";
    float _minSplashDuration = 2;  // seconds from the start of loading
    Handle<Slider> _progressBar;
    Handle<Text> _statusText;
    Handle<SceneObject> _privacyPolicyPanel;
    Handle<SceneObject> _loadingBar;
    Handle<Button> _acceptButton;
    Handle<Button> _policyButton;
    std::string privacyPolicyURL;
    int targetFrameRate = 60;
    Handle<AudioSource> audioSource;

    bool _isLoading = false;
};

}  // namespace vantor
