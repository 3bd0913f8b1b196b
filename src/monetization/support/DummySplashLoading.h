#pragma once

#include <string>

#include "engine/core/Component.h"

namespace vantor {

class Image;

/// The package's sample splash: once the privacy policy is accepted it fills an image, then loads the next scene.
class DummySplashLoading final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine LoadSplash();

    Handle<Image> fillImage;
    float loadingDuration = 0;  // game seconds
    std::string _nextScene = "Gameplay";
};

}  // namespace vantor
