/*
 * Launches the game against content with one fault in it and checks that the launch stops with a
 * message naming the file. The first test builds a mirror of the real folder for each fault,
 * points the content or cooked folder at it, launches, and then sets the folders back. The second
 * puts a broken shader in the extra content and needs a display, since only compiling shows the
 * fault.
 */
#include "app/launch.h"
#include "engine/render/display.h"
#include "support/app_test.h"

#include <functional>

namespace dravelund {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A copy of a folder in which every file is a link to the real one, but for one that is left out or written anew.
void Mirror(const fs::path& from, const fs::path& to, const fs::path& changed,
            const std::optional<std::string>& bytes) {
    // The walk reaches a folder before what lies in it, so each parent is there when its files are
    // linked. The folder to mirror into must exist already.
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path relative = entry.path().lexically_relative(from);
        if (entry.is_directory()) fs::create_directories(to / relative);
        if (entry.is_regular_file() && relative != changed) fs::create_symlink(entry.path(), to / relative);
    }
    // The changed file was given no link above, so this makes a new file. Through a link it would
    // write into the real one. Without bytes the file stays missing.
    if (bytes) platform::AppendToFile(to / changed, *bytes);
}

std::string CutShort(std::string bytes) {
    // Keeps the first half, rounded down: 9 bytes become 4.
    return bytes.substr(0, bytes.size() / 2);
}

// Inside its last function.
std::string CutLastBrace(std::string source) {
    return source.substr(0, source.rfind('}'));
}

std::string FlipABitInTheMiddle(std::string bytes) {
    // Changes one bit and leaves the size alone, so that only a look at the bytes can tell. Of 10
    // bytes it is the one at index 5 that changes. Needs at least one byte.
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x10);
    return bytes;
}

class LaunchContent : public AppTest {};

TEST_F(LaunchContent, AMissingOrDamagedFileThatEveryLaunchNeedsStopsItNamingTheFile) {
    using Change = std::function<std::optional<std::string>(std::string)>;
    // No bytes at all, which Mirror takes as leaving the file out. An empty string would instead
    // be an empty file.
    const Change hide = [](const std::string&) { return std::nullopt; };
    // Cooked picks the folder that File is relative to, and Change turns the real file's bytes
    // into the faulty ones. Says is the part of the message that tells this fault from the others.
    const struct {
        bool Cooked;
        std::string File;
        Change Change;
        std::string Says;
    } faults[] = {
        {false, "shaders/lens.glsl", CutLastBrace,
         "shaders/lens.glsl cannot be used: a { is never closed: it is cut short"},
        {false, "shaders/vignette.glsl",
         [](std::string source) { return source.replace(source.find("Shade"), 5, "Shadow"); },
         "shaders/vignette.glsl cannot be used: it defines no vec4 Shade()"},
        {false, "shaders/standard.glsl", hide, "shaders/standard.glsl cannot be used: there is no such file"},
        {false, "shaders/twist.glsl", hide, "shaders/twist.glsl cannot be used: there is no such file"},
        {true, "music/menu.ogg", CutShort, "music/menu.ogg: it lasts"},
        {true, "music/brood.ogg", [](std::string bytes) { return bytes.replace(40, 40, 40, 'x'); },
         "music/brood.ogg: it is not a tune that decodes"},
        {true, "music/vespers_below.ogg", hide, "music/vespers_below.ogg: there is no such file"},
        {true, "music/company_road.ogg", FlipABitInTheMiddle, "music/company_road.ogg: it is damaged at byte"},
        {false, "RemoteConfigDefaults.yaml", hide, "RemoteConfigDefaults.yaml: the file or its entry is missing"},
        {false, "RemoteConfigDefaults.yaml", [](std::string) { return "pairs: [{key: a"; },
         "RemoteConfigDefaults.yaml:1"},
        {true, "pages/field-0.rgba.zst", FlipABitInTheMiddle, "field-0.rgba.zst: its checksum does not match"},
        {true, "pages/ui-0.rgba.zst", hide, "ui-0.rgba.zst: it is missing or empty"},
    };
    const fs::path realContent = ContentFolder, realCooked = engine::Application::CookedFolder();
    for (const auto& [cooked, file, change, says] : faults) {
        const TempFolder mirror;
        const fs::path real = cooked ? realCooked : realContent;
        // The real file is read even for a row that hides it, so a row whose file is no longer
        // shipped fails here instead of passing as missing.
        Mirror(real, mirror.Path(), file, change(platform::ReadFile(real / file).value()));
        (cooked ? CookedFolder : ContentFolder) = mirror.Path();
        Restart();
        const std::string error = ErrorOf([] { LaunchGame(); });
        EXPECT_THAT(error, HasSubstr("The game cannot start: ")) << file;
        EXPECT_THAT(error, HasSubstr(says));
        // Exactly one error is logged, and it carries the same words as the exception. Taking it
        // also leaves the log empty for the next row.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr(says)));
        // Set back before the mirror is deleted at the end of this pass, so that no folder setting
        // outlives what it points to.
        ContentFolder = realContent;
        CookedFolder.clear();
        QuitApplication();
    }
}

// A reading cannot tell this one's fault: the GL compiler can.
TEST_F(LaunchContent, WithAGpuAShaderThatDoesNotCompileStopsItWithTheCompilersWords) {
    Display::StartOffScreen();
    // The braces match and there is a vec4 Shade(), so the checks of the text that the test above
    // covers find nothing. Only the undeclared _Nowhere is wrong.
    ExtraContent.Write("shaders/vignette.glsl", "vec4 Shade() {\n    return vec4(_Nowhere);\n}\n");
    const std::string error = ErrorOf([] { LaunchGame(); });
    EXPECT_THAT(error, HasSubstr("The game cannot start: The shader shaders/vignette.glsl cannot be used: it does not "
                                 "compile"));
    EXPECT_THAT(error, HasSubstr("_Nowhere"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("vignette.glsl")));
}

} // namespace
} // namespace dravelund
