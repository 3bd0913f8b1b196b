/*
 * Tests how JSON files become assets, object trees and scenes, and how their faults are reported.
 * Two sample types stand for a game's own: Style, an asset, and Boxer, a component that refers to
 * a Style and to another Boxer. The fixture registers both by name and writes files that use them;
 * tests then spawn JSON or load a file and look at the objects or at the text of the AssetError.
 * The scene tests let engine frames pass, since a scene is loaded over several of them and its
 * faults go to the engine's errors instead of to the caller.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/assets/FieldWriter.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Scenes.h"
#include "engine/assets/Template.h"
#include "engine/core/Guard.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

using testing::HasSubstr;

enum class Stance { Low, High };

struct Style final : Asset {
    // One description serves both directions: the tests read files through it, and
    // WritesWhatItReads writes with it. A field that a file leaves out keeps the initial value
    // given below.
    void Describe(Fields& fields) override { fields("power", power)("stance", stance)("reach", reach); }

    int power = 1;
    Stance stance = Stance::Low;
    std::vector<float> reach{0.15f};
};

struct Boxer final : Component {
    void Describe(Fields& fields) override { fields("speed", speed)("style", style)("rival", rival); }
    // Notes whether the reference was already bound at this point. Red names Blue, which comes
    // after it in the file, so references have to be resolved before OnCreate runs.
    void OnCreate() override { knewRival = static_cast<bool>(rival); }

    float speed = 1;
    const Style* style = nullptr;
    Handle<Boxer> rival;
    bool knewRival = false;
};

struct AssetsTest : EngineTest {
    AssetsTest() {
        types.AddAsset<Style>("Style");
        types.AddComponent<Boxer>("Boxer");
        WriteAsset("Heavy.json", R"({"type": "Style", "power": 9, "stance": "High"})");
        // Red and Blue name each other, to show that references stay within a copy. Referee has no
        // components and serves as an object that cannot be a rival.
        WriteAsset("Pair.json", R"({"type": "Template", "children": {
            "Red": {"components": {"Boxer": {"rival": "Blue", "style": "Heavy", "speed": 2}}},
            "Blue": {"components": {"Boxer": {"rival": "Red"}}}, "Referee": {}}})");
        // Star occurs twice and Halo once, so a patch by name is ambiguous for the first and clear
        // for the second.
        WriteAsset("Sky.json", R"({"type": "Template", "children": {
            "North": {"children": {"Star": {}, "Moon": {"children": {"Halo": {}}}}},
            "South": {"children": {"Star": {}}}}})");
    }
};

TEST_F(AssetsTest, CopiesExtendAndPatchAndKeepTheirReferencesToThemselves) {
    SceneObject& ring = Spawn(R"({"children": {
        "One": {"extends": "Pair"},
        "Two": {"extends": "Pair", "children": {"Referee": null},
                "patch": {"Red": {"components": {"Boxer": {
                    "style": {"extends": "Heavy", "power": 3}, "enabled": false}}}}}}})");
    // The order is that of the text: Red and Blue of One, then Red and Blue of Two, so 0 and 2 are
    // the two Reds.
    const auto boxers = ring.GetAllInChildren<Boxer>();
    ASSERT_EQ(boxers.size(), 4u);
    EXPECT_TRUE(boxers[0]->knewRival);
    EXPECT_EQ(boxers[0]->style, &Resources::Load<Style>("Heavy"));

    EXPECT_EQ(boxers[2]->rival, boxers[3]);
    // A patch changes just what it names: speed 2 still comes from Pair and High from Heavy, while
    // power is the patch's 3. The Red of One keeps the shared Heavy and stays enabled.
    EXPECT_EQ(boxers[2]->speed, 2);
    EXPECT_EQ(boxers[2]->style->power, 3);
    EXPECT_EQ(boxers[2]->style->stance, Stance::High);
    EXPECT_FALSE(boxers[2]->IsEnabled());
    EXPECT_TRUE(boxers[0]->IsEnabled());
    EXPECT_EQ(ring.Find("Two")->Find("Referee"), nullptr);
}

TEST_F(AssetsTest, APatchReachesTheOneDescendantOfItsNameHoweverDeep) {
    SceneObject& sky = Spawn(R"({"extends": "Sky", "patch": {"Halo": {"active": false}}})");
    EXPECT_FALSE(sky.Find("North")->Find("Moon")->Find("Halo")->IsActiveSelf());
    EXPECT_TRUE(sky.Find("North")->Find("Moon")->IsActiveSelf());
}

TEST_F(AssetsTest, EachFaultNamesTheFileAndTheField) {
    // Puts a Boxer above the children of Pair, so that its rival is looked up among Red, Blue and
    // Referee.
    const auto boxer = [](const std::string& fields) {
        return R"({"type": "Template", "extends": "Pair", "components": {"Boxer": {)" + fields + "}}}";
    };
    // Each pair is the content of a file and the complaint that follows the file name, beginning
    // with the path to the field. 2147483648, for instance, is one more than an int can hold.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"type": "Style", "power": )", "parse error"},
        {R"([1])", "type: is missing"},
        {R"({"type": "Stile"})", "type: unknown asset type"},
        {R"({"type": "Style"})", "type: is not the type"},
        {R"({"type": "Style", "powr": 1})", "powr: unknown field"},
        {R"({"type": "Style", "power": 1.5})", "power: must be a whole number"},
        {R"({"type": "Style", "power": 2147483648})", "power: must be a whole number"},
        {R"({"type": "Style", "stance": "Wide"})", "stance: must be one of Low, High"},
        {R"({"type": "Style", "stance": ""})", "stance: must be one of Low, High"},
        {R"({"type": "Style", "stance": 1})", "stance: must be a text"},
        {R"({"type": "Style", "reach": 3})", "reach: must be a list"},
        {R"({"type": "Style", "reach": [1, "far"]})", "reach[1]: must be a number"},
        {R"({"type": "Style", "reach": [1, 1e30]})", "reach[1]: must be between"},
        {R"({"type": "Template", "extends": "../Pair"})", "extends: there is no asset"},
        {R"({"type": "Template", "extends": 7})", "extends: must be a text"},
        {R"({"type": "Template", "extends": "SELF"})", "extends: leads back to itself"},
        {R"({"type": "Template", "extends": "Sky", "patch": {"Comet": {}}})",
         "patch.Comet: must name exactly one descendant"},
        {R"({"type": "Template", "children": {"Night": {"extends": "Sky", "patch": {"Star": {"active": false}}}}})",
         "children.Night.patch.Star: must name exactly one descendant"},
        {R"({"type": "Template", "extends": "Sky", "patch": []})", "patch: must be an object"},
        {R"({"type": "Template", "children": 5})", "children: must be an object"},
        {R"({"type": "Template", "position": [1, 2]})", "position: must be a list of 3 numbers"},
        {R"({"type": "Template", "position": 1})", "position: must be a list of 3 numbers"},
        {R"({"type": "Template", "components": {"Wrestler": {}}})", "components.Wrestler: unknown component type"},
        {R"({"type": "Template", "components": {"Boxer": 5}})", "components.Boxer: must be an object"},
        {R"({"type": "Template", "components": {"Image": {"color": "pink"}}})",
         "components.Image.color: must be a colour"},
        {boxer(R"("style": "Light")"), "components.Boxer.style: there is no asset 'Light'"},
        {boxer(R"("style": "Pair")"), "components.Boxer.style: 'Pair' is an asset of another type"},
        {boxer(R"("style": {"power": 3, "stanse": "High"})"), "components.Boxer.style.stanse: unknown field"},
        {boxer(R"("rival": "Green")"), "components.Boxer.rival: there is no object 'Green'"},
        {boxer(R"("rival": "")"), "components.Boxer.rival: names no object"},
        {boxer(R"("rival": "Referee")"), "components.Boxer.rival: 'Referee' has no component that fits"},
    };
    int number = 0;
    // Taken by value, because the content may be changed below. The number gives each case a file
    // of its own, so that a result kept from one case cannot answer for the next.
    for (auto [content, complaint] : cases) {
        const std::string path = "Broken" + std::to_string(++number);
        // A file that extends itself needs its own name, which is known only here, so the case
        // writes SELF in its place.
        if (const auto self = content.find("SELF"); self != std::string::npos) content.replace(self, 4, path);
        WriteAsset(path + ".json", content);
        // The files of type Style are loaded as a Template too. Their inner fault is reported
        // ahead of the wrong type, which shows just in the case that has no other fault.
        EXPECT_THAT([&] { Resources::Load<Template>(path); },
                    testing::ThrowsMessage<AssetError>(HasSubstr(path + ".json: " + complaint)));
    }
    // A file that extends one that failed is told that one's fault again, not that it goes round in a circle.
    WriteAsset("Orphan.json", R"({"type": "Template", "extends": "../Pair"})");
    WriteAsset("Heir.json", R"({"type": "Template", "extends": "Orphan"})");
    // Orphan comes first, so that Heir extends a file whose loading has already failed.
    for (const char* path : {"Orphan", "Heir"}) {
        EXPECT_THAT([&] { Resources::Load<Template>(path); },
                    testing::ThrowsMessage<AssetError>(HasSubstr("Orphan.json: extends: there is no asset")))
            << path;
    }
    WriteAsset("Wide.json", R"({"type": "Style", "stance": "Wide"})");
    EXPECT_THAT([&] { Resources::Load<Template>("Wide"); },
                testing::ThrowsMessage<AssetError>(testing::EndsWith("must be one of Low, High")))
        << "the values that have no name are not offered";
    // A float would round this to 2147483648, so the number must not pass through one on its way.
    WriteAsset("Strongest.json", R"({"type": "Style", "power": 2147483647})");
    EXPECT_EQ(Resources::Load<Style>("Strongest").power, 2147483647) << "the largest whole number";
}

// A colour may be written as its code or as its four channels.
TEST_F(AssetsTest, AColourIsReadFromItsCodeOrItsFourNumbers) {
    // Takes raw JSON, which is why a colour code brings its own quotes.
    const auto colourOf = [&](const char* written) {
        return Spawn(std::string(R"({"components": {"Image": {"color": )") + written + "}}}").Get<Image>()->GetColor();
    };
    EXPECT_EQ(colourOf(R"([1, 0, 0.5, 0.25])"), (Color{1, 0, 0.5f, 0.25f}));
    // Six digits give no alpha, which is then 1.
    EXPECT_EQ(colourOf(R"("#FF0000")"), (Color{1, 0, 0, 1}));
}

TEST_F(AssetsTest, WritesWhatItReads) {
    Style style;
    // The float 0.15 widened to a double would print as 0.15000000596 and so on; the writer has to
    // give the short form. A Stance is written by its name.
    EXPECT_EQ(FieldWriter::Write([&](Fields& fields) { style.Describe(fields); }).dump(),
              R"({"power":1,"stance":"Low","reach":[0.15]})");
}

TEST_F(AssetsTest, AHeldSceneWaitsAndThenReplacesAllThatIsNotKept) {
    WriteAsset("scenes/Ring.json", R"({"type": "Scene", "children": {"A": {}, "B": {"extends": "Pair"}}})");
    // A handle turns false once its object is gone, which makes these two the witnesses of the
    // change of scene.
    const Handle<SceneObject> passing = &NewObject();
    const Handle<SceneObject> kept = &NewObject();
    kept->KeepAcrossScenes();

    Scenes& scenes = Scenes::Current();
    scenes.LoadHeld("Ring");
    RunFrames(1);
    EXPECT_LT(scenes.Progress(), Scenes::READY_PROGRESS);
    RunFrames(10);
    // The held scene stays at this mark however many frames pass. Until it is released the old
    // objects live on and nothing of the new scene can be found.
    EXPECT_EQ(scenes.Progress(), Scenes::READY_PROGRESS);
    EXPECT_TRUE(passing && !World::Current().Find("Red"));

    scenes.AllowActivation();
    RunFrames(1);
    EXPECT_TRUE(kept && !passing);
    EXPECT_TRUE(World::Current().Find("Red")->Get<Boxer>()->knewRival);

    const Handle<SceneObject> later = &NewObject();
    scenes.LoadHeld("Ring");
    // Takes the place of the held load before a frame has run. The 12 frames are as many as the
    // first scene was given: 11 to get ready and one to change over.
    scenes.Load("Ring");
    RunFrames(12);
    EXPECT_FALSE(later) << "a load in place of a held one is not held";
}

// As the asset tool checks each file, whatever kind it is.
TEST_F(AssetsTest, TheCheckOfAFileFindsTheFaultsOfASceneOrOfAComponent) {
    // Check is given a path and no type, so one call has to deal with scenes and with a component
    // alike, going by the type that the file names.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Ring", R"({"type": "Scene", "children": {"A": {"extends": "Pair", "active": 1}}})",
         "children.A.active: must be true"},
        {"Bare", R"({"type": "Scene"})", "children: is missing"},
        {"Lens", R"({"type": "Camera", "nearPlane": 0})", "nearPlane: must lie between 0 and farPlane"},
    };
    for (const auto& [name, content, complaint] : cases) {
        const std::string path = std::string("scenes/") + name;
        WriteAsset(path + ".json", content);
        EXPECT_THAT([&] { Resources::Current().Check(path); },
                    testing::ThrowsMessage<AssetError>(HasSubstr(path + ".json: " + complaint)));
    }
}

TEST_F(AssetsTest, ABrokenSceneFailsTheEngineWithOneError) {
    WriteAsset("scenes/Ring.json", R"({"type": "Scene", "children": {"A": {"active": 1}}})");
    Scenes::Current().Load("Ring");
    // The file is read while frames run and not in the call to Load, so the test catches no
    // exception: the fault shows as a failed engine and exactly one error.
    RunFrames(3);
    EXPECT_TRUE(engine->HasFailed());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("scenes/Ring.json: children.A.active: must be true or false"));
}

TEST_F(AssetsTest, AFileOfAnotherKindIsNoScene) {
    // Sound as a Template, so its kind is all that there is to complain about.
    WriteAsset("scenes/Ring.json", R"({"type": "Template", "children": {}})");
    Scenes::Current().Load("Ring");
    RunFrames(3);
    EXPECT_TRUE(engine->HasFailed());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(R"(scenes/Ring.json: type: must be "Scene")"));
}

}  // namespace
}  // namespace vantor
