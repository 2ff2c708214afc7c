// Any text as one more content file, beside the real content. Reading each of its entries gives an asset or an Error
// that names the place; anything else (a crash, a hang, another exception) is a fault in the reader.
#include "engine/base/error.h"
#include "engine/content/content.h"
#include "engine/content/library.h"
#include "fuzz/reader.h"

using namespace dravelund;

namespace {

// Whether reading ends well. An Error is the answer to a bad input; anything else escapes to the fuzzer.
template <class Read>
bool Reads(Read read) {
    try {
        read();
        return true;
    } catch (const Error&) {
        return false;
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
