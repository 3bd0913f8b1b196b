/*
 * Drives a launched app through ad revenue and custom events and compares what the analytics
 * networks were sent. The tests act through AnalyticsManager, the Analytics facade or a shown ad,
 * then read back the calls recorded for a service, filtered by event name. Consent divides a run:
 * before it, revenue is not counted and EventAnalytics gets nothing, while AppMetrics is already
 * sent events. The recorded calls start afresh at a launch but preferences last, and the revenue
 * sums depend on that.
 */
#include "monetization/ads/admob/AdmobRevenue.h"
#include "monetization/analytics/AnalyticsManager.h"
#include "support/ServicesTest.h"

namespace vantor {

namespace {

using namespace MonetizationServices;
using testing::ElementsAre;

class AnalyticsTest : public ServicesTest {
protected:
    // The platform "Other" is neither AppLovin nor AdMob, so the attribution call made for it has
    // a null source.
    static void Earn(double revenue) {
        AnalyticsManager::ReportAdRevenue({AdFormat::Banner, "Other", "source", "unit", "USD", revenue, "none"});
    }

    std::vector<Json> Events(std::string_view name) const {
        return Calls("EventAnalytics", "LogEvent", {{"name", name}});
    }

    // A call without "json" adds an empty text instead of being left out, so the result has one
    // entry for each recorded event of that name.
    std::vector<std::string> JsonTexts(std::string_view name) const {
        std::vector<std::string> texts;
        for (const Json& call : Calls("AppMetrics", "ReportEvent", {{"name", name}})) {
            texts.push_back(call.value("json", ""));
        }
        return texts;
    }
};

TEST_F(AnalyticsTest, AnAdsRevenueReachesAllFourNetworks) {
    // The limit is set below the 0.025 that the rewarded ad earns, so a single impression already
    // passes it and custom_ad_impression is sent.
    WriteRemoteValues(R"({"Taichi_Enabled": true, "Taichi_MaxValue": "0.02"})");
    LaunchWithAds();
    std::string announced;
    AnalyticsManager::OnAdRevenuePaidEvent().Subscribe([&](const AdRevenueInfo& info) { announced = info.ToString(); });
    Ads::ShowRewarded({}, "coins");
    WatchAndCloseAd();

    EXPECT_EQ(Events("ad_impression").at(0)["parameters"], Json::parse(R"({"ad_platform": "AppLovin",
        "ad_source": "Test Network", "ad_unit_name": "mediation-rewarded", "ad_format": "Rewarded", "value": 0.025,
        "currency": "USD", "ad_placement": "coins"})"));
    EXPECT_EQ(Events("custom_ad_impression").at(0)["parameters"], Json({{"value", 0.025}, {"currency", "USD"}}));
    EXPECT_THAT(Calls("Attribution", "TrackAdRevenue"), ElementsAre(Json::parse(R"({"source": "applovin_max_sdk",
        "revenue": 0.025, "currency": "USD", "network": "Test Network", "unit": "mediation-rewarded",
        "placement": "coins"})")));
    EXPECT_THAT(Calls("AppMetrics", "ReportAdRevenue"), ElementsAre(Json::parse(R"({"revenue": 0.025,
        "currency": "USD", "adNetwork": "Test Network", "adUnitId": "mediation-rewarded", "placementName": "coins",
        "adType": "Rewarded", "payload": {"5.4.0": "AppLovin"}})")));
    EXPECT_EQ(CountCalls("GameAnalytics", "NewImpressionEvent", {{"revenue", 0.025}}), 1);
    EXPECT_EQ(announced,
              "AdFormat : Rewarded Platform : AppLovin AdSource : Test Network AdUnitName : mediation-rewarded "
              "Currency : USD Revenue : 0.025 AdPlacement : coins");
}

TEST_F(AnalyticsTest, TheMetricsSdkIsActivatedAtLaunchWithTheConfiguredSettingsOrTheirDefaults) {
    Launch();  // the shipped settings name only the key
    EXPECT_THAT(Calls("AppMetrics", "Activate"), ElementsAre(Json::parse(R"({"sessionsAutoTracking": true,
        "nativeCrashReporting": true, "crashReporting": true, "sessionTimeout": 10, "logs": false,
        "firstActivationAsUpdate": false})")));

    // The values differ from the defaults checked above, so a setting that is not read shows up.
    // The list below still holds one activation after two launches, because the recorded calls
    // begin again at a launch.
    WriteAsset("Configurations/AppMetricaSettings.json", R"({"type": "AppMetricaConfiguration", "ApiKey": "key",
        "Logs": true, "CrashReporting": false, "NativeCrashReporting": false, "SessionsAutoTracking": false,
        "SessionTimeout": 30})");
    Launch();
    EXPECT_THAT(Calls("AppMetrics", "Activate"), ElementsAre(Json::parse(R"({"sessionsAutoTracking": false,
        "nativeCrashReporting": false, "crashReporting": false, "sessionTimeout": 30, "logs": true,
        "firstActivationAsUpdate": false})")));
}

TEST_F(AnalyticsTest, TheSecondNetworksMicrosPassThroughSinglePrecision) {
    LaunchWithAds();
    const auto paid = AdmobPaidHandler(AdFormat::AppOpen, "unit", [] { return "here"; });
    // An absent value makes no report: the two reports checked below come from the next two lines.
    paid(std::nullopt);
    paid(AdValue{1'234'567, "EUR"});
    Earn(1);

    const auto reports = Calls("Attribution", "TrackAdRevenue");
    ASSERT_EQ(reports.size(), 2u);
    // 1234567 micros become 1.234567 in a float, which widens to 1.2345670461654663. Computing in
    // double throughout would break this exact comparison.
    EXPECT_EQ(reports[0], Json::parse(R"({"source": "admob_sdk", "revenue": 1.2345670461654663, "currency": "USD",
        "network": "Admob_Native", "unit": "unit", "placement": "here"})"));
    EXPECT_TRUE(reports[1]["source"].is_null());
    EXPECT_FALSE(Prefs().HasKey("revenue_add")) << "the campaign is off by default";
}

TEST_F(AnalyticsTest, TheThresholdSumsCarryOverFromRunToRun) {
    WriteRemoteValues(R"({"Taichi_Enabled": "TRUE"})");
    Launch();
    StartPackage();
    // Half a second is too short for consent to arrive, so the 5 earned next must leave no trace.
    // The two seconds further down are long enough.
    RunSeconds(0.5f);
    Earn(5);
    EXPECT_FALSE(Prefs().HasKey("revenue_add")) << "nothing counts before consent";
    EXPECT_EQ(CountCalls("Attribution", "TrackAdRevenue"), 0);

    RunSeconds(2);
    // The decimal comma makes the stored text count as 0, not 0.15, so three times 0.05 gives
    // 0.15000000000000002. Read as 0.15 it would have led to 0.3 and an event.
    Prefs().SetString("revenue_add", "0,15");
    for (int i = 0; i < 3; ++i) Earn(0.05);
    EXPECT_EQ(Prefs().GetString("revenue_add"), "0.15000000000000002");
    EXPECT_TRUE(Events("custom_ad_impression").empty());

    // The sum survives the launch as text in the preferences. Another 0.05 makes it 0.2, which
    // passes the default limit of 0.15, is sent, and sets the stored sum back to 0.
    LaunchWithAds();
    Earn(0.05);
    EXPECT_THAT(JsonTexts("Monetization"), testing::Contains(R"({"custom_ad_impression":"0.2"})"));
    EXPECT_EQ(Prefs().GetString("revenue_add"), "0");

    // Seventeen more make 21 impressions in all. The revenue sum is sent at the 4th, 8th, 12th,
    // 16th and 20th, hence five events, and the impression count once, at the 20th. The 21st
    // starts both again, leaving a count of 1 and a sum of 0.05.
    for (int i = 4; i < 21; ++i) Earn(0.05);
    EXPECT_EQ(Events("custom_ad_impression").size(), 5u);
    ASSERT_EQ(Events("count_ad_impression").size(), 1u);
    // Twenty additions of 0.05 need not give exactly 1, so the number is compared with a tolerance
    // and the text only by its beginning.
    EXPECT_NEAR(Events("count_ad_impression")[0]["parameters"]["value"], 1, 1e-9);
    EXPECT_THAT(JsonTexts("Monetization"), testing::Contains(testing::StartsWith(R"({"st":"1)")));
    EXPECT_EQ(Prefs().GetInt("ImpressionCount"), 1);
    EXPECT_EQ(Prefs().GetString("revenue_add_OnImpression"), "0.05");
}

TEST_F(AnalyticsTest, EventsBeforeConsentAreCachedInOrderAndTheirParametersTyped) {
    Launch();
    Analytics::SendEvent("typed", Json::parse(R"({"i": 1, "f": 0.5, "t": "x", "b": true, "d": {"a": 1}, "n": null})"));
    Analytics::SendEvent("ad_impression");
    Analytics::SendProgressionEvent(ProgressionStatus::Fail, "level");
    EXPECT_EQ(CountCalls("AppMetrics", "ReportEvent"), 3);
    EXPECT_EQ(CountCalls("GameAnalytics", "NewProgressionEvent", {{"status", "Fail"}, {"progression", "level"}}), 1);
    EXPECT_EQ(CountCalls("EventAnalytics", "LogEvent"), 0);

    StartPackage();
    RunSeconds(2);
    EXPECT_THAT(Calls("EventAnalytics", "SetCollectionEnabled"), ElementsAre(Json({{"enabled", true}})))
        << "the network collects what it is sent";
    const auto events = Calls("EventAnalytics", "LogEvent");
    ASSERT_GE(events.size(), 2u);
    // Comparing the dumped text pins the order of the parameters too. The boolean has become the
    // text "True", and the dictionary and the null are dropped.
    EXPECT_EQ(events[0].dump(), R"({"name":"typed","parameters":{"i":1,"f":0.5,"t":"x","b":"True"}})");
    // The cached events go from "typed" straight to "level": the "ad_impression" sent between them
    // reached AppMetrics but is not handed on here.
    EXPECT_EQ(events[1].dump(), R"({"name":"level"})");
    EXPECT_TRUE(Logged("Parameter 'd' is a dictionary, and will be ignored."));
}

TEST_F(AnalyticsTest, PathsAreNestedAndEscaped) {
    LaunchWithAds();
    const std::vector<std::string> paths[] = {{"a", "b", "c"}, {"say \"x\"", "\\\n"}, {"a"}, {"a", "\xFF"}, {}};
    for (const auto& path : paths) {
        Analytics::SendAppMetricaEvent("facade", path);
        AnalyticsManager::SendAppMetricaEvent("manager", path);
    }

    const char* const nested = R"({"a":{"b":"c"}})";
    const char* const escaped = R"({"say \"x\"":"\\\n"})";
    const char* const replaced = "{\"a\":\"\uFFFD\"}";
    // Facade and manager differ for a path of one step: a key with an empty text against a bare
    // JSON string. In both, the byte that is not valid UTF-8 becomes U+FFFD, and the empty path
    // sends nothing and is logged.
    EXPECT_THAT(JsonTexts("facade"), ElementsAre(nested, escaped, R"({"a":""})", replaced));
    EXPECT_THAT(JsonTexts("manager"), ElementsAre(nested, escaped, R"("a")", replaced));
    EXPECT_EQ(Events("facade").size(), 4u);
    EXPECT_TRUE(Events("manager").empty());
    EXPECT_EQ(CountLogged("parameter path is empty"), 2);
}

}  // namespace

}  // namespace vantor
