/*
 * Follows remote values from their arrival to the settings the game reads, and checks what stands
 * in when they are absent or malformed. A lookup gives a value with its source: remote, default,
 * or static for an unknown key. The AdsSettings value is reported to AppMetrics and also written
 * over the shared RemoteConfiguration, where a field of the wrong kind keeps what it had. Remote
 * values are written before Launch but answer only once the clock has run, so the tests let time
 * pass before they look.
 */
#include <locale>

#include "engine/core/Enum.h"
#include "monetization/remote/FirebaseRemoteConfigService.h"
#include "support/ServicesTest.h"

namespace vantor {

namespace {

using RemoteConfigManager::Configuration;
using RemoteConfigManager::GetRemoteValue;

using RemoteConfigTest = ServicesTest;

// Joins value and source in one pair, so that a single matcher checks both and a failure shows
// both.
template <class T>
std::pair<T, std::string_view> Described(RemoteValue<T> found) {
    return {found.Value, NameOf(found.Source)};
}

using testing::Pair;

TEST_F(RemoteConfigTest, LookupsTellTheirSourceAndReadNumbersInvariantly) {
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale takes over the facet: with its default reference count of 0, the facet is deleted
    // along with the last locale that uses it. That is why the pointer is released here.
    const std::locale previous =
        std::locale::global({std::locale::classic(), std::make_unique<DecimalComma>().release()});

    WriteRemoteValues(R"({"Taichi_Enabled": "yes", "Taichi_MaxValue": " 0.25", "Taichi_AdImpressionCount": 20,
                          "comma": "1,5", "huge": 99999999999, "Sound_Enabled": "false"})");
    Launch();
    RemoteConfigManager::AddOrUpdateValue("Sound_Enabled", true);
    StartPackage();
    // No time has passed since StartPackage, so the default still answers.
    EXPECT_THAT(Described(GetRemoteValue<float>("Taichi_MaxValue")), Pair(0.15f, "DefaultValue"));

    RunSeconds(1);
    EXPECT_THAT(Described(GetRemoteValue<float>("Taichi_MaxValue")), Pair(0.25f, "RemoteValue"));
    // The remote value is 20 as well, yet the source is DefaultValue, so that word does not prove
    // that no remote value was sent.
    EXPECT_THAT(Described(GetRemoteValue<int>("Taichi_AdImpressionCount")), Pair(20, "DefaultValue"));
    EXPECT_THAT(Described(GetRemoteValue<bool>("Taichi_Enabled")), Pair(false, "DefaultValue"));
    EXPECT_THAT(Described(GetRemoteValue<bool>("Sound_Enabled")), Pair(false, "RemoteValue"));
    // The comma is refused although the global locale uses one, and 99999999999 is above the int
    // maximum of 2147483647. A value that fails to convert answers zero as DefaultValue, while the
    // unknown key below gives StaticValue.
    EXPECT_THAT(Described(GetRemoteValue<float>("comma")), Pair(0.0f, "DefaultValue"));
    EXPECT_THAT(Described(GetRemoteValue<int>("huge")), Pair(0, "DefaultValue"));
    EXPECT_THAT(Described(GetRemoteValue<int>("unknown")), Pair(0, "StaticValue"));
    EXPECT_TRUE(Logged("RemoteValue of key 'Taichi_Enabled' failed to convert raw value 'yes'!"));
    // Reached even when a check fails, because EXPECT does not leave the test. An ASSERT above
    // could return early and leave the decimal comma in force for later tests.
    std::locale::global(previous);
}

TEST_F(RemoteConfigTest, TheSettingsAreReportedAndThenOverwriteTheConfigurationInPlace) {
    // Two fields fit: 3 and the false for showInter. The text "no" is not a boolean, 1e30 does not
    // fit an int and true is not a number, so those three fields stay at true, 5 and 10.
    WriteRemoteValues(R"({"AdsSettings": {"FirstInterAd": 3, "showInter": false, "showBanner": "no",
                          "RateUsAfterLevel": 1e30, "NextInterstitialDelay": true, "other": 1}})");
    Launch();
    // Taken before the fetch and read after it, so an update has to change this very object.
    // Replacing it would leave holders of the reference with old settings.
    const RemoteConfiguration& configuration = Configuration();
    StartPackage();
    int fetches = 0;
    MonetizationServices::Remote::OnFetchCompleteWithSuccess().Subscribe(this, [&](bool, auto&) { ++fetches; });
    RunSeconds(1);
    // A further announcement, after the first has been handled, must not raise the event again.
    Service<IGameAnalytics>().OnRemoteConfigsUpdated().Raise();
    RunFrames(2);

    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(configuration.FirstInterAd, 3);
    EXPECT_FALSE(configuration.showInter);
    EXPECT_TRUE(configuration.showBanner);
    EXPECT_EQ(configuration.RateUsAfterLevel, 5);
    EXPECT_EQ(configuration.NextInterstitialDelay, 10);
    // The report carries its JSON as text inside the recorded call, hence the second parse.
    const Json report = Json::parse(Calls("AppMetrics", "ReportEvent").at(0)["json"].get<std::string>());
    EXPECT_EQ(report["RemoteSettings"]["FirstInterAd"], 3);
}

// The SDK may say more than once that its values have come, and say it again before the game has heard it the first
// time.
TEST_F(RemoteConfigTest, TheSettingsAreReadyAndReportedOnceHoweverOftenTheSdkSaysSo) {
    Launch();
    StartPackage();
    int fetches = 0;
    MonetizationServices::Remote::OnFetchCompleteWithSuccess().Subscribe(this, [&](bool, auto&) { ++fetches; });
    Service<IGameAnalytics>().OnRemoteConfigsUpdated().Raise();
    Service<IGameAnalytics>().OnRemoteConfigsUpdated().Raise();
    RunSeconds(1);

    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(CountLogged("RemoteConfigs are ready for use"), 1);
    // Other events can go to AppMetrics through the same call, so the ones with the settings are
    // picked out by their text.
    const auto reportsSettings = [](const Json& call) {
        return call["json"].get<std::string>().find("RemoteSettings") != std::string::npos;
    };
    EXPECT_EQ(std::ranges::count_if(Calls("AppMetrics", "ReportEvent"), reportsSettings), 1);
}

TEST_F(RemoteConfigTest, EverySettingIsTakenFromTheDefaultsFileAndFromTheRemoteValues) {
    // The three numbers differ from the defaults 10, 5 and 5, so a setting that is not taken shows
    // up. The whole ToJson output is compared below, so a field added to that output has to be
    // added here too.
    const Json turned = Json::parse(R"({"ShowInternetPopup": false, "UseAdmobCollapsible": false,
        "DelayInterstitialOnRewardedAd": false, "DisableMaxOn2GBDevices": false, "NextInterstitialDelay": 30,
        "RateUsAfterLevel": 2, "FirstInterAd": 9, "showBanner": false, "showInter": false, "showAppOpen": false})");
    // The remote pass comes first, before this test writes a defaults file, so its values come
    // from the remote side. The second pass empties that side and relies on the file.
    for (const bool remote : {true, false}) {
        SCOPED_TRACE(remote ? "remote" : "defaults file");
        WriteRemoteValues(remote ? Json({{"AdsSettings", turned}}).dump() : "{}");
        if (!remote) {
            Json asset = turned;
            asset["type"] = "RemoteConfiguration";
            WriteAsset("Configurations/DefaultRemoteSettings.json", asset.dump());
        }
        Launch();
        StartPackage();
        RunSeconds(1);
        EXPECT_EQ(Json::parse(Configuration().ToJson()), turned);
    }
}

TEST_F(RemoteConfigTest, AWholeNumberSettingRefusesAFractionAndKeepsWhatItHad) {
    struct Case {
        const char* settings;
        int RemoteConfiguration::*field;
        int expected;  // with 3 before
    };
    // A number counts as whole by its value, not its spelling: 2.0 gives 2 and 2e1 gives 20, while
    // 0.5 and -0.25 are refused instead of being cut to 0.
    const Case cases[] = {
        {R"({"FirstInterAd": 2.5})", &RemoteConfiguration::FirstInterAd, 3},
        {R"({"NextInterstitialDelay": 0.5})", &RemoteConfiguration::NextInterstitialDelay, 3},
        {R"({"RateUsAfterLevel": -0.25})", &RemoteConfiguration::RateUsAfterLevel, 3},
        {R"({"FirstInterAd": 2.0})", &RemoteConfiguration::FirstInterAd, 2},
        {R"({"NextInterstitialDelay": 2e1})", &RemoteConfiguration::NextInterstitialDelay, 20},
        {R"({"RateUsAfterLevel": -1})", &RemoteConfiguration::RateUsAfterLevel, -1},
    };
    Launch();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.settings);
        RemoteConfiguration configuration;
        configuration.Overwrite(R"({"FirstInterAd": 3, "NextInterstitialDelay": 3, "RateUsAfterLevel": 3})");
        // Counted after the first Overwrite, because the log keeps growing from case to case and
        // just the warnings of the next call matter.
        const int warnings = CountLogged("is of the wrong kind");
        configuration.Overwrite(each.settings);
        EXPECT_EQ(configuration.*each.field, each.expected);
        // An expected 3 doubles as the sign of a refusal, so a case that is accepted must not
        // expect 3.
        EXPECT_EQ(CountLogged("is of the wrong kind") - warnings, each.expected == 3 ? 1 : 0);
    }
}

TEST_F(RemoteConfigTest, MalformedSettingsAreLoggedAndTheStartUpGoesOn) {
    constexpr std::size_t DEPTH = 200'000;
    // Well-formed, but nested 200000 deep, which can exhaust the stack of a parser that recurses
    // for each bracket.
    const std::string deep = R"({"a":)" + std::string(DEPTH, '[') + std::string(DEPTH, ']') + R"(,"b":1})";
    // In turn: text that is not JSON, JSON that is not an object, and the deep nesting.
    for (const std::string& text : {std::string("{oops"), std::string("[1]"), deep}) {
        WriteRemoteValues(Json({{"AdsSettings", text}}).dump());
        Launch();
        RunSeconds(1);
        StartPackage();
        EXPECT_EQ(Configuration().FirstInterAd, 5);
        EXPECT_TRUE(RunUntil(MonetizationServices::Ads::HasRewarded, 5));
    }
    // The log, unlike the recorded calls, is kept across launches, so three means one line for
    // each text.
    EXPECT_EQ(CountLogged("are not reported"), 3);
    EXPECT_EQ(CountLogged("are ignored"), 3);
}

TEST_F(RemoteConfigTest, TheOtherBackendFetchesActivatesAndFallsBack) {
    WriteRemoteValues(R"({"lives": 7, "speed": "fast"})");
    Launch();
    FirebaseRemoteConfigService backend;
    std::vector<bool> outcomes;
    std::vector<int> livesOnCompletion;
    backend.OnFetchCompleteWithSuccess.Subscribe(this, [&](bool success, auto&) { outcomes.push_back(success); });
    backend.OnFetchComplete.Subscribe(this,
                                      [&] { livesOnCompletion.push_back(backend.GetRemoteValue<int>("lives").Value); });
    backend.AddOrUpdateValue("lives", 3);
    backend.AddOrUpdateValue("speed", 1.5);
    backend.AddOrUpdateValue("rounds", 4);
    EXPECT_THAT(Described(backend.GetRemoteValue<int>("lives")), Pair(3, "DefaultValue"));
    EXPECT_THAT(Described(backend.GetRemoteValue<std::string>("unknown")), Pair("", "StaticValue"));

    StartPackage();
    // Fetches made up to here are in the same journal, so the check below counts from this number.
    const int fetchesBefore = CountCalls("RemoteConfig", "Fetch");
    // The unreachable pass still makes a fetch and reports false, but does not raise
    // OnFetchComplete. In the second pass the handler already reads 7 instead of the default 3, so
    // new values must be active before that event is raised.
    for (const bool reachable : {false, true}) {
        device.reachable = reachable;
        backend.Initialize();
        RunSeconds(0.5f);
    }
    EXPECT_EQ(CountCalls("RemoteConfig", "Fetch"), fetchesBefore + 2) << "the journal has each fetch";
    EXPECT_THAT(outcomes, testing::ElementsAre(false, true));
    EXPECT_THAT(livesOnCompletion, testing::ElementsAre(7)) << "only a fetch that succeeds is complete";
    EXPECT_THAT(Described(backend.GetRemoteValue<int>("lives")), Pair(7, "RemoteValue"));
    EXPECT_THAT(Described(backend.GetRemoteValue<int>("rounds")), Pair(4, "DefaultValue"));
    // The remote "fast" is not a number, so the default 1.5 answers and the failure is logged.
    EXPECT_THAT(Described(backend.GetRemoteValue<double>("speed")), Pair(1.5, "DefaultValue"));
    EXPECT_TRUE(Logged("1st RemoteValue of key 'speed' failed!"));
}

}  // namespace

}  // namespace vantor
