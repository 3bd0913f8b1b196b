/*
 * Checks how the answer to a consent form turns into stored flags and into what the ad and
 * analytics services are told. The form is reached through the package's own start, through the
 * options button, or through the two flow objects of the fixture, which report in words to a
 * handler. It is either the simulated one, answered by tapping its buttons, or BrokenForm, put
 * into the engine's store after a launch. The latest call recorded for mediation tells whether
 * consent reached the services.
 */
#include "monetization/consent/AdmobConsentManagement.h"
#include "monetization/consent/AdvancedAdmobConsent.h"
#include "monetization/consent/ConsentPreferencesButton.h"
#include "monetization/consent/TcfConsent.h"
#include "support/ServicesTest.h"

namespace vantor {

namespace {

using namespace MonetizationPreferences;
using testing::ElementsAre;

/// A consent SDK in Europe whose form does not work.
struct BrokenForm final : IConsentPlatform {
    // Succeeds and records that GDPR applies, so a flow goes on to the form and meets the failure
    // there.
    void UpdateConsentInformation(const ConsentRequest&, Completion onUpdated) override {
        Prefs().SetInt(TCF_GDPR_APPLIES, 1);
        onUpdated({});
    }
    bool CanRequestAds() const override { return false; }
    bool IsPrivacyOptionsRequired() const override { return true; }
    // An empty loadError lets loading succeed, and then ShowForm is what fails, so a test picks
    // the failing stage through that field.
    void LoadForm(Completion onLoaded) override { onLoaded(loadError); }
    void ShowForm(Completion onDismissed) override { onDismissed("broken"); }
    void LoadAndShowFormIfRequired(Completion onDismissed) override { onDismissed("broken"); }
    void ShowPrivacyOptionsForm(Completion onDismissed) override { onDismissed("broken"); }

    ServiceError loadError;
};

class ConsentTest : public ServicesTest {
protected:
    // This body runs before the fixture's members are destroyed, so the app quits while
    // brokenForm, the flows and results still exist. Quitting in the base class destructor would
    // come after they are gone.
    ~ConsentTest() override { QuitApp(); }

    // Takes the latest answer, since a run can send several. At least one must have been sent,
    // because back() needs a list that is not empty.
    bool MediationHasConsent() const { return Calls("Mediation", "SetHasUserConsent").back()["hasConsent"]; }

    ConsentPreferencesButton& SpawnOptionsButton() {
        auto* button = Spawn(R"({"components": {"Canvas": {},
            "ConsentPreferencesButton": {"buttonParent": "Options", "_button": "Options"}},
            "children": {"Options": {"extends": "ui/Button"}}})")
                           .Get<ConsentPreferencesButton>();
        // Gives the new component a frame to set itself up before a test looks at the button or
        // taps it.
        RunFrames(1);
        return *button;
    }

    UMPTextHandler Collect() {
        return [this](const std::string& result) { results.push_back(result); };
    }

    BrokenForm brokenForm;
    ConsentConfiguration configuration;
    AdvancedAdmobConsent advancedFlow;
    AdmobConsentManagement oldestFlow;
    std::vector<std::string> results;
};

TEST_F(ConsentTest, PersonalisedAdsNeedSevenOfThePurposes) {
    // The third case has ones just at positions 1, 2, 3, 4, 7, 9 and 10, and that is enough. Nine
    // ones fail because position 10 is absent, a zero at position 4 or 10 fails, and a zero at
    // position 11 does not matter.
    const std::pair<const char*, bool> cases[] = {{"", false},           {"111111111", false},  {"1111001011", true},
                                                  {"1110111111", false}, {"1111111110", false}, {"11111111110", true}};
    for (const auto& [purposes, personalized] : cases) {
        Prefs().SetString(TCF_PURPOSE_CONSENTS, purposes);
        UpdateAdServingMode();
        EXPECT_EQ(PersonalizedAds.Get(), personalized) << purposes;
        EXPECT_FALSE(ConsentEuropeanArea.Get());
    }
}

TEST_F(ConsentTest, AFormThatFailsIsNotTakenForConsent) {
    for (const bool failsToLoad : {true, false}) {
        Launch();
        // Starting from true shows that the denial checked below comes from this run and not from
        // a flag that was already false.
        PersonalizedAds.Set(true);
        brokenForm.loadError = failsToLoad ? ServiceError("broken") : ServiceError();
        // Has to come before StartPackage, which begins the consent flow that uses the platform.
        engine->Store().Provide<IConsentPlatform>(brokenForm);
        StartPackage();
        RunSeconds(5);

        EXPECT_TRUE(Logged(failsToLoad ? "LoadError: broken" : "ShowError: broken"));
        // The flag is true although the form failed, while mediation and EventAnalytics are told
        // no. It must not be read as the user's answer.
        EXPECT_TRUE(HasUserConsent_UMP.Get());
        EXPECT_TRUE(ConsentEuropeanArea.Get());
        EXPECT_FALSE(MediationHasConsent());
        EXPECT_EQ(Calls("EventAnalytics", "SetConsent").back()["AdUserData"], "Denied");
    }

    SpawnOptionsButton();
    Tap("Options");
    EXPECT_TRUE(Logged("Failed to show privacy options with error : broken"));
}

TEST_F(ConsentTest, ASlowSdkTimesOutAndItsLateAnswerStillReachesTheServices) {
    // The SDK answers later than the flow is willing to wait, so the timeout is logged by the time
    // the form appears.
    settings = {.inEuropeanArea = true, .latency = 8, .memoryMB = {}, .language = {}};
    Launch();
    StartPackage();
    ASSERT_TRUE(RunUntil([&] { return IsShown("ConsentDecline"); }));
    EXPECT_TRUE(Logged("Timeout: OK"));
    Tap("ConsentDecline");
    EXPECT_FALSE(MediationHasConsent());
}

TEST_F(ConsentTest, WithdrawnConsentReachesTheServicesAtOnce) {
    settings.inEuropeanArea = true;
    LaunchWithAds();
    Tap("ConsentAccept");
    RunSeconds(4);
    EXPECT_TRUE(MediationHasConsent());

    // Two requests in a row, one from code and one by tap, must give a single toast.
    SpawnOptionsButton().OpenSettings();
    Tap("Options");
    RunSeconds(1);
    EXPECT_THAT(device.toasts, ElementsAre("Loading Consent!"));
    EXPECT_EQ(device.lastToastLength, ToastLength::Short);
    Tap("PrivacyDeny");
    EXPECT_FALSE(MediationHasConsent());
    EXPECT_EQ(Calls("EventAnalytics", "SetConsent").back()["AdPersonalization"], "Denied");
    EXPECT_EQ(Calls("Attribution", "TrackThirdPartySharing").back()["google_dma"]["ad_user_data"], "0");
    std::vector<std::string> answers;
    // Accepting stores eleven ones, which include the seven purposes that personalised ads need.
    // Denying stores eleven zeros.
    for (const Json& dismissed : Calls("Consent", "FormDismissed")) answers.push_back(dismissed["purposeConsents"]);
    EXPECT_THAT(answers, ElementsAre("11111111111", "00000000000")) << "the journal has each answer to a form";

    Tap("Options");
    EXPECT_EQ(CountCalls("Consent", "ShowPrivacyOptionsForm"), 2);
}

TEST_F(ConsentTest, OutsideEuropeThereIsNoOptionsButtonUnlessTheGeographyIsFaked) {
    LaunchWithAds();
    SpawnOptionsButton();
    EXPECT_FALSE(IsShown("Options"));

    WriteAsset("Configurations/ConsentDebugging.json", R"({"type": "ConsentConfiguration", "Geography": "GDPR"})");
    LaunchWithAds();
    EXPECT_TRUE(IsShown("ConsentAccept"));
    EXPECT_EQ(CountCalls("Consent", "UpdateConsentInformation", {{"debugGeography", 1}, {"underAgeOfConsent", false}}),
              1);
}

TEST_F(ConsentTest, TheAdvancedFlowReportsOnceAndHidesTheBannerBehindItsForm) {
    LaunchWithAds();
    MonetizationServices::Ads::ShowBanner();
    // The app itself started without a form. Faking the geography for this flow alone brings one
    // up while a banner is on screen.
    configuration.Geography = DebugGeography::GDPR;
    advancedFlow.Initialize(configuration, Collect());
    RunSeconds(1);
    EXPECT_FALSE(IsShown("AdBanner"));

    Tap("ConsentDecline");
    EXPECT_TRUE(IsShown("AdBanner"));
    EXPECT_FALSE(MediationHasConsent());
    // The words are the same after a refusal: they say that the flow is over, and the choice
    // itself goes to mediation.
    EXPECT_THAT(results, ElementsAre("Has user consent"));
}

TEST_F(ConsentTest, TheOldestFlowReportsInWords) {
    LaunchWithAds();
    const auto run = [&] {
        oldestFlow.Initialize(configuration, Collect());
        RunSeconds(0.6f);
    };
    // Cleared first, so that the true checked after the run comes from the flow.
    HasUserConsent_UMP.Set(false);
    run();
    EXPECT_TRUE(HasUserConsent_UMP.Get()) << "the next start need not wait for the form";
    configuration.Geography = DebugGeography::GDPR;
    run();
    Tap("ConsentAccept");
    EXPECT_TRUE(MediationHasConsent());
    // The count covers both runs, so the first one, outside Europe, did not ask for a form.
    EXPECT_EQ(CountCalls("Consent", "LoadAndShowFormIfRequired"), 1) << "the journal has the ask for the form";

    // The purposes accepted in the run before would otherwise stay stored and could pass for
    // consent although the next form fails.
    Prefs().DeleteKey(TCF_PURPOSE_CONSENTS);
    engine->Store().Provide<IConsentPlatform>(brokenForm);
    run();
    EXPECT_FALSE(MediationHasConsent());
    EXPECT_THAT(results, ElementsAre("CanRequestAds", "Obtained Successfully", "ShowError : broken"));
}

}  // namespace

}  // namespace vantor
