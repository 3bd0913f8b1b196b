#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "monetization/MonetizationInitializeOnLoad.h"
#include "monetization/MonetizationPreferences.h"
#include "monetization/MonetizationServices.h"
#include "monetization/MonetizationTypes.h"
#include "services/local/LocalServices.h"
#include "support/EngineTest.h"
#include "support/InterfaceTesting.h"

namespace vantor {

/// An engine with the monetization package over the local services, started the way the game starts them.
class ServicesTest : public EngineTest {
protected:
    ServicesTest() {
        LocalServices::RegisterTypes(types);
        RegisterMonetizationTypes(types);
        types.AddComponent<Component>("UIButtonSFX");
    }

    /// Begins a run of the app, up to where the splash would start the package.
    void Launch(ServicePace pace = ServicePace::Lockstep) {
        RestartApp();
        services = &LocalServices::Start(settings, pace);
        MonetizationInitializeOnLoad::Activate();
        Spawn(R"({"extends": "ui/EventSystem"})");
        Service<IGameAnalytics>().Initialize();
        Service<IGameAnalytics>().SubscribeMediationImpressions();
    }

    void StartPackage() {
        MonetizationPreferences::PrivacyPolicy.Set(true);
        MonetizationServices::SDK::Initialize();
    }

    /// Begins a run, and goes on until both networks have had the answers to their first requests.
    void LaunchWithAds() {
        Launch();
        StartPackage();
        RunSeconds(5);
    }

    void WriteRemoteValues(const std::string& json) {
        ASSERT_FALSE(WriteFileAtomically(DataFolder() / "remote-config.json", json));
    }

    bool IsShown(std::string_view name) { return UISystem::Current().Locate(name).has_value(); }

    /// Taps, and lets the SDK's answer to that arrive.
    void Tap(std::string_view name) {
        PostTap(name);
        RunFrames(3);
    }

    void WatchAndCloseAd() {
        RunSeconds(3.2f);
        Tap("AdClose");
    }

    /// The arguments of each such call of this run that have all the members of `filter`.
    std::vector<Json> Calls(std::string_view service, std::string_view call, const Json& filter = {}) const {
        std::vector<Json> calls;
        std::ifstream journal(DataFolder() / Journal::FILE_NAME);
        for (std::string line; std::getline(journal, line) && !journal.eof();) {
            const Json entry = Json::parse(line);
            const Json& arguments = entry["arguments"];
            bool matches = entry["service"].get<std::string>() == service && entry["call"].get<std::string>() == call;
            for (const auto& [key, value] : filter.items()) matches &= arguments.value(key, Json()) == value;
            if (matches) calls.push_back(arguments);
        }
        return calls;
    }

    int CountCalls(std::string_view service, std::string_view call, const Json& filter = {}) const {
        return static_cast<int>(Calls(service, call, filter).size());
    }

    LocalSettings settings;
    LocalServices* services = nullptr;
};

}  // namespace vantor
