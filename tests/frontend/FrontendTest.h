#pragma once

#include "battle/BattleTypes.h"
#include "engine/assets/Scenes.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "frontend/FrontendTypes.h"
#include "monetization/MonetizationTypes.h"
#include "progression/ProgressionTypes.h"
#include "progression/TutorialState.h"
#include "recognition/FakeInference.h"
#include "recognition/RecognitionTypes.h"
#include "sound/SoundTypes.h"
#include "support/EngineTest.h"
#include "support/FakeAudioOutput.h"
#include "support/InterfaceTesting.h"
#include "tutorial/TutorialTypes.h"

namespace vantor {

/// The shipped scenes, worked by the pointer, for a player who is past the tutorial. No outside service runs.
class FrontendTest : public EngineTest {
protected:
    FrontendTest() {
        RegisterRecognitionTypes(types);
        RegisterSoundTypes(types);
        RegisterMonetizationTypes(types);
        RegisterProgressionTypes(types);
        RegisterBattleTypes(types);
        RegisterTutorialTypes(types);
        RegisterFrontendTypes(types);
        ProvideInference();
        FakeAudioOutput::Current();
        TutorialState::MarkComplete();
    }

    /// Quits and starts again on the same data folder, with the stroke model's runtime.
    void RestartGame() {
        RestartApp();
        ProvideInference();
    }

    void Open(const std::string& scene = "Gameplay") {
        Scenes::Current().LoadNow(scene);
        RunFrames(2);
    }

    void Tap(std::string_view name) {
        PostTap(name);
        RunFrames(1);
    }

    void ProvideInference() { engine->Store().Provide<IInferenceRuntime>(AppState<FakeInference>()); }

    static bool IsShown(std::string_view name) { return UISystem::Current().Locate(name).has_value(); }

    /// The object at a path of names such as "Shop/CoinText", each anywhere below the last. Throws when there is none.
    static SceneObject& At(std::string_view path) {
        const std::size_t slash = path.rfind('/');
        SceneObject* object = slash == std::string_view::npos ? World::Current().Find(path)
                                                              : At(path.substr(0, slash)).Find(path.substr(slash + 1));
        if (!object) throw std::runtime_error("no object at " + std::string(path));
        return *object;
    }

    /// The first text on or below that object.
    static std::string TextAt(std::string_view path) { return At(path).GetInChildren<Text>()->GetText(); }
};

}  // namespace vantor
