/*
 * Runs the local services inside a test engine and checks their answers, their settings and the
 * files they leave in the data folder. A test writes its settings file first and then starts the
 * services with what was read from it. They are started in lockstep, so their answers come while
 * the test runs frames. The simulated device decides whether there is a network.
 */
#include "services/local/LocalServices.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "engine/core/Files.h"
#include "services/GameAnalytics.h"
#include "support/EngineTest.h"
#include "support/InterfaceTesting.h"

namespace vantor {

namespace {

class LocalServicesTest : public EngineTest {
protected:
    // A full-screen ad that loads brings its screen along.
    LocalServicesTest() { LocalServices::RegisterTypes(types); }

    void Write(const char* fileName, const std::string& content) {
        // The write gives back an error, so false means success.
        ASSERT_FALSE(WriteFileAtomically(DataFolder() / fileName, content));
    }

    /// One letter for each of twenty requests: whether it got an ad.
    std::string Fills() {
        // Starting afresh lets two calls be compared: the requests begin again from the first,
        // while the settings file stays in the data folder.
        RestartApp();
        LocalServices::Start(LocalSettings::Read(DataFolder()), ServicePace::Lockstep);
        std::string fills;
        for (int i = 0; i < 20; ++i) {
            Service<IMobileAds>().Load(AdKind::Rewarded, "id", {}, [&](auto& ad, auto&) { fills += ad ? 'y' : 'n'; });
        }
        // The callbacks hold a reference to the local string, so the answers must arrive before it
        // is returned.
        RunSeconds(1);
        return fills;
    }
};

TEST_F(LocalServicesTest, ReadsTheSettingsAndIgnoresWhatMakesNoSense) {
    Write("services.json",
          R"({"region": "eea", "fill": 0.5, "latency": 2, "offline": true, "memoryMB": 1024, "language": "de",
              "ads": null})");
    const auto all = [](const LocalSettings& s) {
        return std::tuple(s.inEuropeanArea, s.fill, s.latency, s.offline, s.memoryMB, s.language);
    };
    EXPECT_EQ(all(LocalSettings::Read(DataFolder())), std::tuple(true, 0.5, 2, true, 1024, "de"));

    // The brackets are balanced and nested 200,000 deep, so a parser that calls itself for each
    // level could run out of stack here.
    const std::string deep = R"({"fill":)" + std::string(200'000, '[') + std::string(200'000, ']') + R"(,"b":1})";
    // Besides broken JSON, this covers an array in place of the object, a region in the wrong case
    // ("eea" is accepted above, "EEA" is not) and fields of a wrong type or out of range.
    for (const std::string& garbage :
         {std::string(), std::string("\xFF{"), std::string("[]"), deep, std::string(R"({"region": "EEA"})"),
          std::string(
              R"({"region": 1, "fill": 2, "latency": -1, "offline": "yes", "memoryMB": 1e99, "language": 5})")}) {
        Write("services.json", garbage);
        Write("remote-config.json", garbage);
        // The log keeps the lines of earlier rounds, so only a rise in the count shows that this
        // round complained.
        const int complaints = CountLogged("[LocalServices] services.json");
        EXPECT_EQ(all(LocalSettings::Read(DataFolder())), all({}));
        EXPECT_GT(CountLogged("[LocalServices] services.json"), complaints) << "and says so";
        EXPECT_FALSE(ReadRemoteValues(DataFolder()).contains("AdsSettings"));
    }
}

TEST_F(LocalServicesTest, AnswersAfterTheLatencyFromItsOwnThreadUnlessToldOtherwise) {
    Write("services.json", R"({"latency": 2})");
    LocalServices::Start(LocalSettings::Read(DataFolder()), ServicePace::Lockstep);
    for (const bool onMainThread : {false, true}) {
        std::optional<std::thread::id> answeredOn;
        Service<IMobileAds>().SetRaiseEventsOnMainThread(onMainThread);
        Service<IMobileAds>().Initialize([&] { answeredOn = std::this_thread::get_id(); });
        // With a latency of 2 the answer must be missing at 1.9 seconds and there at 2.1.
        RunSeconds(1.9f);
        EXPECT_FALSE(answeredOn);
        RunSeconds(0.2f);
        EXPECT_EQ(answeredOn.value() == std::this_thread::get_id(), onMainThread);
    }
}

TEST_F(LocalServicesTest, AnSdkStartedOfflineIsReadyOnceTheNetworkComesBack) {
    LocalServices::Start({}, ServicePace::Lockstep);
    // The network goes after the services start but before either SDK is initialized, so both
    // initializations have to wait for it.
    device.reachable = false;
    bool ready = false;
    std::atomic<int> remoteUpdates = 0;
    Service<IMobileAds>().Initialize([&] { ready = true; });
    Service<IGameAnalytics>().OnRemoteConfigsUpdated().Subscribe([&] { ++remoteUpdates; });
    Service<IGameAnalytics>().Initialize();
    RunSeconds(5);
    EXPECT_FALSE(ready);
    EXPECT_EQ(remoteUpdates, 0);
    device.reachable = true;
    RunSeconds(2);
    EXPECT_TRUE(ready);
    EXPECT_EQ(remoteUpdates, 1) << "the analytics tell when their remote settings have come";
    EXPECT_TRUE(Service<IGameAnalytics>().IsRemoteConfigsReady());
}

TEST_F(LocalServicesTest, APartialFillRepeatsExactlyAndTheJournalBeginsAnew) {
    Write("services.json", R"({"fill": 0.5})");
    const std::string first = Fills();
    // The second Fills() must leave the same bytes; a journal that was appended to would have
    // doubled.
    const auto journal = ReadFile(DataFolder() / Journal::FILE_NAME);
    // Both letters must occur, since twenty equal answers would repeat even if the fill were
    // ignored.
    EXPECT_THAT(first, testing::AllOf(testing::SizeIs(20), testing::HasSubstr("y"), testing::HasSubstr("n")));
    EXPECT_EQ(Fills(), first);
    EXPECT_EQ(ReadFile(DataFolder() / Journal::FILE_NAME), journal);
    EXPECT_THAT(journal.value(), testing::StartsWith(R"({"service":"MobileAds","call":"Load","arguments":{)"));
}

TEST_F(LocalServicesTest, AnAnswerToTheConsentFormIsOnDiskAtTheEndOfItsFrame) {
    // A plain component under this name lets assets that mention it load without the sound types.
    types.AddComponent<Component>("UIButtonSFX");
    LocalServices::Start({.inEuropeanArea = true}, ServicePace::Lockstep);
    Spawn(R"({"extends": "ui/EventSystem"})");
    bool dismissed = false;
    Service<IConsentPlatform>().UpdateConsentInformation({}, [](const ServiceError&) {});
    Service<IConsentPlatform>().LoadAndShowFormIfRequired([&](const ServiceError& error) { dismissed = !error; });
    // The form takes some frames to appear, and a tap needs its button to be there.
    ASSERT_TRUE(RunUntil([] { return UISystem::Current().Locate("ConsentAccept").has_value(); }));

    PostTap("ConsentAccept");
    RunFrames(2);
    EXPECT_TRUE(dismissed);
    // A second store opened on the same folder shows what has reached the disk, not what the
    // running engine holds in memory.
    EXPECT_EQ(PreferenceStore(DataFolder()).GetString(TCF_PURPOSE_CONSENTS), "11111111111");
}

}  // namespace

}  // namespace vantor
