/*
 * Reads the command line and runs one of the subcommands script, day, bench, campaign and monkey.
 * The session options belong to the whole program: parsing fills one SessionOptions in main, and
 * the chosen subcommand's callback reads it by reference afterwards. Results go to standard
 * output, while errors go to standard error and give a failing exit status.
 */
#include "app/Campaign.h"
#include "bench/Bench.h"
#include "playtest/Battle.h"
#include "playtest/Campaign.h"
#include "playtest/Monkey.h"
#include "playtest/Records.h"
#include "playtest/Script.h"
#include "playtest/Session.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <sstream>

using namespace qv;
using namespace qv::playtest;

namespace {

// Both limits are themselves allowed.
constexpr int SMALLEST_SIDE = 16;
constexpr int LARGEST_SIDE = 8192;

ScreenSize parseScreen(const std::string& text) {
    std::istringstream stream(text);
    ScreenSize screen;
    char times = 0;
    stream >> screen.width >> times >> screen.height;
    const auto fits = [](int side) { return side >= SMALLEST_SIDE && side <= LARGEST_SIDE; };
    // Reading the last number of "540x960" runs into the end of the text, which sets eof. In
    // "540x960px" it stops at the p, so eof stays unset and the text is refused.
    if (stream.fail() || !stream.eof() || times != 'x' || !fits(screen.width) || !fits(screen.height))
        throw CLI::ValidationError("--screen", text + " is not a size such as 540x960");
    return screen;
}

void addSessionOptions(CLI::App& app, SessionOptions& options) {
    app.add_option_function<std::string>(
           "--screen", [&](const std::string& text) { options.screen = parseScreen(text); },
           "The screen in device pixels (default 540x960)")
        ->type_name("WxH");
    app.add_option("--seed", options.seed, "The seed of all randomness (default 1)")->type_name("N");
    // The file is read during parsing. A damaged one gives a warning and an empty record, and the
    // run goes on.
    app.add_option_function<std::string>(
           "--record", [&](const std::string& file) { options.record = readRecord(file, std::cerr); },
           "A store file to start from; it is left unchanged")
        ->check(CLI::ExistingFile);
    auto* shots = app.add_option("--shots", options.shotsFolder, "A folder for pictures")->type_name("DIR");
    app.add_option("--every", options.shotsEvery, "The frames between two pictures")
        ->type_name("FRAMES")
        ->check(CLI::PositiveNumber)
        ->needs(shots);
    // The two options need each other: a folder without an interval would stay empty. This half
    // comes last because a name can be looked up only once its option exists.
    shots->needs("--every");
}

void addScriptCommand(CLI::App& app, const SessionOptions& options) {
    auto* command =
        app.add_subcommand("script", "Carry out a list of steps, one a line: wait FRAMES, down X Y, "
                                     "move X Y, up, deactivate, activate, shot FILE.png, print");
    auto* argument = command->add_option("FILE", "The script, or - for standard input")->required();
    // The option is captured as a pointer, which the app keeps valid. The options are captured by
    // reference, because they are not filled yet when this is set up.
    command->callback([argument, &options] {
        const auto name = argument->as<std::string>();
        std::ifstream file(name);
        // On some systems a directory opens as a stream without an error, so it is tested for
        // separately. For "-" the state of the file stream doesn't matter, as standard input is
        // read instead.
        if (name != "-" && (!file || std::filesystem::is_directory(name)))
            throw std::runtime_error("cannot read " + name);
        Session session(options);
        runScript(session, name == "-" ? std::cin : file, std::cout);
    });
}

void addDayCommand(CLI::App& app, SessionOptions& options) {
    auto* command = app.add_subcommand("day", "Let the autopilot fly a day; fully armed without --record");
    auto* day = command->add_option("N", "The day")->required()->check(CLI::Range(0, FINAL_DAY));
    auto* idle = command->add_flag("--idle")->description("Leave the screen untouched");
    command->callback([day, idle, &app, &options] {
        // Asks whether the option was given and not whether the record is empty, since a damaged
        // file also gives an empty one and must still start a new game.
        if (app.count("--record") == 0)
            options.record = fullyArmedRecord();
        std::cout << playDay(day->as<int>(), *idle ? Player::Idle : Player::Autopilot, options) << '\n';
    });
}

void addBenchCommand(CLI::App& app, const SessionOptions& options) {
    auto* command = app.add_subcommand("bench", "Measure days flown fully armed; see docs/performance.md");
    auto* days = command->add_option("DAYS", "In place of the four heavy days")
                     ->expected(0, -1)
                     ->allow_extra_args()
                     ->check(CLI::Range(0, FINAL_DAY));
    auto* frames = command->add_option("--frames", "Stop each battle after so many")
                       ->check(CLI::PositiveNumber)
                       ->default_val(LONGEST_BATTLE);
    auto* untimed = command->add_flag("--untimed")->description("Only what is the same on every machine");
    command->callback([days, frames, untimed, &options] {
        // The plan holds its own copy of the options. Its record is then replaced, so --record has
        // no effect on a measurement.
        bench::Plan plan{.session = options, .frameLimit = frames->as<int>(), .isTimed = !*untimed};
        plan.session.record = fullyArmedRecord();
        // An option tests as true if it was given, so without DAYS the heavy days are flown. Each
        // result is flushed when its day is done, so a long run shows its progress.
        for (const int day : *days ? days->as<std::vector<int>>()
                                   : std::vector(bench::HEAVY_DAYS.begin(), bench::HEAVY_DAYS.end()))
            std::cout << bench::measureDay(day, plan) << std::endl;
    });
}

void addCampaignCommand(CLI::App& app, const SessionOptions& options) {
    auto* command = app.add_subcommand("campaign", "Fly, retry and shop all the way to the About page");
    command->callback([&options] {
        Session session(options);
        playCampaign(session, std::cout);
    });
}

void addMonkeyCommand(CLI::App& app, const SessionOptions& options) {
    auto* command = app.add_subcommand("monkey", "Send random input; fail if a screen stops answering");
    auto* frames = command->add_option("FRAMES", "How long")->required()->check(CLI::NonNegativeNumber);
    command->callback([frames, &options] {
        Session session(options);
        // One seed serves both the game and the monkey's own generator, so a single number is
        // enough to repeat a run. If play() throws, no report is printed.
        std::cout << Monkey(session, options.seed).play(frames->as<std::int64_t>()) << '\n';
    });
}

} // namespace

// The handler belongs to the whole function, so it also catches what is thrown while the options
// are being set up.
int main(int argc, char** argv) try {
    CLI::App app("Runs Quorvane without a window, on a virtual clock and as fast as it can.", "playtest");
    app.require_subcommand(1);
    // Lets session options follow the subcommand, as in "day 5 --seed 2". Subcommands inherit this
    // when they are added, so it has to be set before them.
    app.fallthrough();

    SessionOptions options;
    addSessionOptions(app, options);
    addScriptCommand(app, options);
    addDayCommand(app, options);
    addBenchCommand(app, options);
    addCampaignCommand(app, options);
    addMonkeyCommand(app, options);

    // Parsing also runs the chosen callback. The macro deals with parse errors and --help itself
    // and returns their exit code; other exceptions reach the handler below.
    CLI11_PARSE(app, argc, argv);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
}
