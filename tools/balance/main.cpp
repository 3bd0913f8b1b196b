/*
 * Prints a table row for each level of the campaign, or for the chosen ones. Every cell plays the
 * same trial over a range of seeds and condenses the outcomes into a few figures, so all the cells
 * rest on equally many fights.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>

#include "balance/Campaign.h"
#include "balance/Trial.h"

namespace vantor {
namespace {

struct Survey {
    int seeds = 20;
    // Differs from the usual player only in the interval, as the other settings keep their
    // defaults.
    BotSettings slowPlayer{.interval = 2};
};

std::vector<TrialOutcome> PlaySeeds(const Trial& trial, int seeds) {
    std::vector<TrialOutcome> outcomes;
    // Each cell uses the seeds from 1 up, so that columns and rows are compared on the same ones.
    for (int seed = 1; seed <= seeds; ++seed) outcomes.push_back(Play(trial, seed));
    return outcomes;
}

float Median(const std::vector<TrialOutcome>& outcomes, float TrialOutcome::*figure) {
    std::vector<float> values;
    for (const TrialOutcome& outcome : outcomes) values.push_back(outcome.*figure);
    std::ranges::sort(values);
    // An even count gives the upper of the two middle values: of 10, 20, 30 and 40 it is 30. There
    // must be at least one outcome, which the check on "--seeds" ensures.
    return values[values.size() / 2];
}

/// The share of wins, the median length, and the median of the health that was left.
std::string DescribeFights(const std::vector<TrialOutcome>& outcomes) {
    const auto wins = std::ranges::count(outcomes, FightResult::Won, &TrialOutcome::result);
    // Whole-number division after multiplying, so 2 wins of 3 show as 66%. Dividing first would
    // leave 0 for anything short of a full score.
    return fmt::format("{:3}% {:2.0f} s ♥{:<3.0f}", 100 * wins / std::ssize(outcomes),
                       Median(outcomes, &TrialOutcome::seconds), 100 * Median(outcomes, &TrialOutcome::healthLeft));
}

/// The longest time to a defeat.
std::string DescribeIdling(const std::vector<TrialOutcome>& outcomes) {
    // Everything but a defeat counts as survival, undecided fights included. A single one replaces
    // the time in the cell.
    const auto survivals =
        std::ssize(outcomes) - std::ranges::count(outcomes, FightResult::Lost, &TrialOutcome::result);
    if (survivals > 0) return fmt::format("SURVIVED {}", survivals);
    return fmt::format("{:3.0f} s", std::ranges::max(outcomes, {}, &TrialOutcome::seconds).seconds);
}

void PrintRow(const Campaign& campaign, const CampaignStep& step, const Survey& survey) {
    const int best = static_cast<int>(campaign.fighters.size()) - 1;
    const auto play = [&](int fighter, std::optional<BotSettings> bot) {
        return PlaySeeds({step.world, step.level, fighter, bot}, survey.seeds);
    };
    // Five cells are played for a row, which makes 100 fights with the default of 20 seeds. The
    // indices gain 1 for the reader.
    fmt::print("| {}-{} {:17} | {} | {:5} | {} | {} | {} | {} |\n", step.world + 1, step.level + 1, step.name,
               DescribeFights(play(0, BotSettings{})), campaign.fighters[step.ownedFighter],
               DescribeFights(play(step.ownedFighter, BotSettings{})),
               DescribeFights(play(step.ownedFighter, survey.slowPlayer)), DescribeFights(play(best, BotSettings{})),
               DescribeIdling(play(best, std::nullopt)));
    // A row takes long to play. Flushing shows it at once even when the output goes to a file, and
    // keeps it if a later row throws.
    std::fflush(stdout);
}

}  // namespace
}  // namespace vantor

int main(int argc, char** argv) {
    using namespace vantor;
    Survey survey;
    std::vector<int> chosen;

    CLI::App commandLine("Lets the bot fight the campaign, and prints the table of docs/balance.md.", "vantor-balance");
    commandLine.add_option("--seeds", survey.seeds, "Fights for each figure")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    commandLine.add_option("--slow", survey.slowPlayer.interval, "The slow player's seconds from stroke to stroke")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    commandLine.add_option("LEVEL", chosen, "Only the rows of these levels, counted from 1 through the campaign");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        const Campaign campaign = Campaign::Read();
        if (chosen.empty()) {
            fmt::print("| level | starter | owns | owned | owned, slow | best | best, idle |\n");
            fmt::print("| --- | --- | --- | --- | --- | --- | --- |\n");
            for (const CampaignStep& step : campaign.steps) PrintRow(campaign, step, survey);
        }
        for (const int number : chosen) {
            // Checked as each number comes up, so the rows of valid numbers before a wrong one are
            // already printed.
            if (number < 1 || number > std::ssize(campaign.steps))
                throw PlaytestFailure(fmt::format("no level {}", number));
            PrintRow(campaign, campaign.steps[number - 1], survey);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vantor-balance: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
