// Any text as one more content file, beside the real content. Reading each of its entries gives an asset or an Error
// that names the file and line; anything else (a crash, a hang, another exception, an Error that names no place) is a
// fault in the reader.
#include "engine/base/error.h"
#include "engine/content/content.h"
#include "engine/content/library.h"
#include "fuzz/reader.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

using namespace dravelund;

namespace {

// "heroes/vareroz.yaml:8: ..."
bool NamesAPlace(std::string_view message) {
    const std::size_t file = message.find(".yaml:");
    if (file == message.npos || message.substr(0, file).find(':') != message.npos) return false;
    std::size_t line = file + 6, end = line;
    while (end < message.size() && std::isdigit(static_cast<unsigned char>(message[end])))
        ++end;
    return end > line && message.substr(end).starts_with(": ");
}

// Whether reading ends well. An Error is the answer to a bad input; anything else escapes to the fuzzer.
template <class Read>
bool Reads(Read read) {
    try {
        read();
        return true;
    } catch (const Error& error) {
        if (NamesAPlace(error.what())) return false;
        std::fprintf(stderr, "An error that names no place: %.300s\n", error.what());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static FuzzReader reader;
    static int files = 0;
    if (++files % 300 == 0) reader.Restart();

    // A new name each time: the library keeps what it has read of a file.
    const std::string file = "fuzz" + std::to_string(files);
    reader.Content.Write(file + ".yaml", {reinterpret_cast<const char*>(bytes), size});
    std::vector<std::string> addresses;
    if (Reads([&] { addresses = engine::Library::Get().Files.AddressesIn(file); }))
        for (const std::string& address : addresses)
            Reads([&] { Content::LoadAny(address); });
    std::filesystem::remove(reader.Content / (file + ".yaml"));
    return 0;
}
