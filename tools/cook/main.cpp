/*
 * Reads the command line and runs one of three jobs: a contact sheet, a single picture or, without
 * a subcommand, the full cook of audio and art. The options write straight into the kitchen that
 * is handed to each job. Any exception ends up as a message on the error stream and exit code 1.
 */
#include "cook/art/art.h"
#include "cook/art/contact_sheet.h"
#include "cook/audio/audio.h"
#include "cook/errors.h"

#include <CLI/CLI.hpp>

using namespace dravelund::cook;

int main(int argc, char** argv) try {
    // The link leads to the program itself, so the default folders lie beside it whatever the
    // working directory is.
    const Path home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    Kitchen kitchen{home / "content", home / "cooked", UserCacheFolder(), COOK_SOUNDFONT, COOK_VERSION};

    CLI::App app("Turns drawings, sound recipes and scores into what the game loads.");
    app.add_option("--content", kitchen.Content, "The folder that holds art/, sound/ and music/");
    app.add_option("--cooked", kitchen.Cooked, "The folder to write");
    app.add_option("--cache", kitchen.Cache, "Where finished items are kept for later runs");

    std::string prefix;
    Path picture;
    double zoom = 1;
    CLI::App* sheet = app.add_subcommand("sheet", "Draws a labelled contact sheet, with the frames of every clip");
    sheet->add_option("folder", prefix, "What the addresses start with, such as art/enemies")->required();
    sheet->add_option("picture", picture, "The PNG file to write")->required();
    sheet->add_option("--zoom", zoom, "Enlarges or shrinks the sprites")->check(CLI::Range(0.05, 8.0));
    std::string address;
    int size = 256;
    CLI::App* still = app.add_subcommand("picture", "Draws one drawing's still, square, on nothing");
    still->add_option("address", address, "Such as art/app/icon")->required();
    still->add_option("picture", picture, "The PNG file to write")->required();
    still->add_option("--size", size, "Its width and height in pixels")->check(CLI::Range(16, 1024));
    // Returns from main on a bad command line and also after printing help, so nothing below runs
    // then.
    CLI11_PARSE(app, argc, argv);

    if (*sheet) {
        WriteContactSheet(kitchen, prefix, zoom, picture);
        return 0;
    }
    if (*still) {
        WritePicture(kitchen, address, size, picture);
        return 0;
    }
    const std::function<void()> courses[] = {
        [&] { kitchen.IfChanged("audio", {"sound", "music"}, [&] { return CookAudio(kitchen); }); },
        [&] { kitchen.IfChanged("art", {"art"}, [&] { return CookArt(kitchen); }); },
    };
    // The two courses use different stamp names, so neither overwrites the other's record. When
    // one fails the other still finishes, and the errors of both are printed.
    InParallel(std::size(courses), [&](size_t index) { courses[index](); });
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
