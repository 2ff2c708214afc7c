// Any text as one more content file, beside the real content. Reading each of its entries gives an asset or an Error
// that names the place; anything else (a crash, a hang, another exception) is a fault in the reader.
#include "engine/base/error.h"
#include "engine/content/content.h"
#include "engine/content/library.h"
#include "fuzz/reader.h"

using namespace dravelund;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static FuzzReader reader;
    static int files = 0;
    if (++files % 300 == 0) reader.Restart();

    // A new name each time: the library keeps what it has read of a file.
    const std::string file = "fuzz" + std::to_string(files);
    reader.Content.Write(file + ".yaml", {reinterpret_cast<const char*>(bytes), size});
    try {
        for (const std::string& address : engine::Library::Get().Files.AddressesIn(file))
            try {
                Content::LoadAny(address);
            } catch (const Error&) {
            }
    } catch (const Error&) {
    }
    std::filesystem::remove(reader.Content / (file + ".yaml"));
    return 0;
}
