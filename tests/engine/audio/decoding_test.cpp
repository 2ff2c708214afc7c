/*
 * Checks that CheckOggPages accepts a real cooked tune, then damages that tune in seven ways and
 * expects each error to name the file and a byte. A damage turns the whole tune's bytes into
 * changed ones, so none builds on the one before.
 */
#include "engine/application.h"
#include "engine/audio/decoding.h"
#include "engine/base/error.h"
#include "platform/files.h"
#include "support/app_test.h"

#include <functional>

namespace dravelund {
namespace {

using testing::HasSubstr;

class OggPages : public AppTest {};

// Where the last page begins.
std::size_t LastPageAt(const std::string& bytes) {
    return bytes.rfind("OggS");
}

TEST_F(OggPages, DamageAnywhereInATuneIsFoundAndNamed) {
    const std::filesystem::path real = engine::Application::CookedFolder() / "music/company_road.ogg";
    const std::string whole = platform::ReadFile(real).value();
    EXPECT_NO_THROW(CheckOggPages(real));

    // Takes the bytes by value, so the flipped bit stays in that copy and `whole` is untouched.
    const auto flip = [](std::size_t at) { return [at](std::string bytes) { return bytes[at] ^= 0x04, bytes; }; };
    // The checksum takes bytes 22 to 25 of a page's header, so + 23 lands inside it.
    const std::pair<std::string, std::function<std::string(std::string)>> damages[] = {
        {"a bit flipped in the first page", flip(40)},
        {"a bit flipped in the middle", flip(whole.size() / 2)},
        {"a bit flipped in a page's checksum", flip(LastPageAt(whole) + 23)},
        {"a bit flipped in the last byte", flip(whole.size() - 1)},
        {"cut where a page begins", [](std::string bytes) { return bytes.substr(0, LastPageAt(bytes)); }},
        {"bytes past the last page", [](std::string bytes) { return bytes + "OggS"; }},
        {"a page left out",
         [](std::string bytes) {
             // Starting at 4 skips the mark that opens the first page; from 0, `second` would be
             // the first page itself.
             const std::size_t second = bytes.find("OggS", 4), third = bytes.find("OggS", second + 4);
             return bytes.erase(second, third - second);
         }},
    };
    for (const auto& [damage, change] : damages) {
        Data.Write("tune.ogg", change(whole));
        EXPECT_THAT(ErrorOf([&] { CheckOggPages(Data / "tune.ogg"); }), HasSubstr("tune.ogg: it is damaged at byte"))
            << damage;
    }
}

} // namespace
} // namespace dravelund
