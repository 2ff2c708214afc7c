/*
 * Plays one script in a session and turns the outcome into an exit status. Main parses the command
 * line and hands it to Play, which builds the session from OptionsFor, runs the steps, quits the
 * game and only then reports. A failure in the steps is printed by Play, while the session still
 * exists to be photographed, and goes on to Main as a CLI error; other exceptions reach the
 * handler of `main`.
 */
#include "app/launch.h"
#include "platform/files.h"
#include "playtest/arguments.h"
#include "playtest/listener.h"
#include "playtest/script.h"
#include "playtest/sight.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>

namespace dravelund::playtest {
namespace {

namespace fs = std::filesystem;

// An empty optional means that the option was not given, which lets OptionsFor fall back on the
// script and then on a default.
struct CommandLine {
    std::string Script;
    std::optional<std::uint64_t> Seed;
    std::optional<std::string> Data, Window, Shots, Listen;
    std::vector<std::string> Hear;
};

// The command line wins over the script's own settings.
SessionOptions OptionsFor(const CommandLine& command, const Node& script) {
    AllowOnly(script, {"seed", "window", "scene", "content", "steps"});
    // Named after the script without its folder or extension: `tests/shop.yaml` gets
    // `playtests/shop`, and so does any other script called shop.
    const fs::path output = platform::ResourceFolder() / "playtests" / fs::path(command.Script).stem();
    // Only the default folder is emptied, so that a run starts afresh; one given with --data keeps
    // what it holds.
    if (!command.Data) fs::remove_all(output / "data");

    SessionOptions options{
        .DataFolder = command.Data.value_or(output / "data"),
        .ShotsFolder = command.Shots.value_or(output),
        .ContentFolders = {platform::ResourceFolder() / "content"},
        .Seed = command.Seed.value_or(ValueOr(script, "seed", 1)),
        .WindowSize = ParseWindowSize(command.Window.value_or(ValueOr<std::string>(script, "window", "720x1280")))};
    if (const Node* scene = script.Find("scene")) options.Scene = scene->AsText();
    if (const Node* content = script.Find("content"))
        options.ContentFolders.insert(options.ContentFolders.begin(), ScriptFiles::PathOf(*content));
    fs::create_directories(options.DataFolder);
    // The pictures' folder is not emptied, so a failure picture of an earlier run would otherwise
    // remain after a run that passes.
    fs::remove(options.ShotsFolder / "failure.png");
    return options;
}

void Report(const Listener& listener, const fs::path& file) {
    listener.Write(file);
    const Levels levels = LevelsOf(listener.Heard());
    // Two samples make one frame, hence the halving: at a rate of 48000, 96000 samples are 1 s.
    std::cout << fmt::format("Heard {:.1f} s: RMS {:.1f} dBFS, peak {:.1f} dBFS, loudness {:.1f} LUFS, in {}\n",
                             listener.Heard().size() / 2.0 / platform::AudioDevice::Rate, levels.Rms, levels.Peak,
                             levels.Loudness, file.string());
}

void Play(const CommandLine& command) {
    ScriptFiles files;
    const Node& document = files.Read(command.Script);
    Session session(OptionsFor(command, document));
    Script script(session, files);
    const ScaleWatch scales(session);
    std::optional<Listener> listener;
    // Made before the steps play, so that it is subscribed when they launch the game. Being
    // declared after the session, it is also destroyed before it.
    if (command.Listen) listener.emplace(session, command.Hear);
    try {
        script.Play(Required(document, "steps"));
        // Inside the try, so that an error while quitting fails the run too.
        session.Quit();
    } catch (const std::exception& error) {
        std::cerr << "FAILED " << error.what() << "\nThe log is in " << session.Options().DataFolder.string() << '\n';
        if (session.IsRunning()) std::cerr << "The screen: " << session.Photograph("failure").string() << '\n';
        // The message is already out, and CLI11 prints nothing more for a RuntimeError; it only
        // carries the failing exit code to Main. No sound file or levels are written then.
        throw CLI::RuntimeError();
    }
    if (listener) Report(*listener, *command.Listen);
    std::cout << "Passed " << command.Script << "; pictures are in " << session.Options().ShotsFolder.string() << '\n';
}

int Main(int argc, char** argv) {
    CommandLine command;
    CLI::App parser("Plays the real game by a script. See docs/testing.md.", "playtest");
    parser.add_option("script", command.Script, "A YAML file of steps")->required();
    parser.add_option("--seed", command.Seed, "The random seed");
    parser.add_option("--data", command.Data, "The data folder; a fresh one otherwise")->type_name("DIR");
    parser.add_option("--window", command.Window, "The window's size in pixels")->type_name("WxH");
    parser.add_option("--shots", command.Shots, "Where pictures go")->type_name("DIR");
    CLI::Option* listen = parser.add_option("--listen", command.Listen, "Renders all that is heard into this WAV file")
                              ->type_name("FILE");
    // Takes several groups in one argument, as in `--hear music,voices`, and is refused without
    // --listen.
    parser.add_option("--hear", command.Hear, "Only these mixer groups")
        ->type_name("GROUP")
        ->delimiter(',')
        ->needs(listen);
    try {
        parser.parse(argc, argv);
        Play(command);
        return EXIT_SUCCESS;
    } catch (const CLI::Error& error) {
        // A request for help also arrives as an exception, but with exit code 0, so it counts as
        // success. All other codes become EXIT_FAILURE.
        return parser.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
}

} // namespace
} // namespace dravelund::playtest

// Any error, even in setting up the command line, is shown and fails the run.
int main(int argc, char** argv) try {
    return dravelund::playtest::Main(argc, argv);
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
}
