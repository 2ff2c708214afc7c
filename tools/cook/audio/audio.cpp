/*
 * Cooks the public tunes and sounds into audio files and lists them in an index. TakeOrders turns
 * each score and each recipe into an order, whose Record runs only inside the call to Cached in
 * Serve. CookAudio serves the orders in parallel and writes the index from the lines they return.
 */
#include "cook/audio/audio.h"

#include "cook/audio/mastering.h"
#include "cook/errors.h"

namespace dravelund::cook {
namespace {

struct Order {
    std::string Kind, Address, Extension, Origin, Inputs;
    std::function<Recording()> Record;
};

std::vector<Order> TakeOrders(const Kitchen& kitchen) {
    std::vector<Order> orders;
    for (const Path& file : ListFiles(kitchen.Content / "music", ".abc")) {
        const std::string score = ReadFile(file);
        // The score is captured by value, as the order outlives this loop. The kitchen is only
        // referred to, and must outlive the orders.
        orders.push_back({"music", AddressOf(file, kitchen.Content), ".ogg", file, score,
                          [score, &kitchen] { return RecordMusic(score, kitchen.Soundfont); }});
    }
    for (const Path& file : ListFiles(kitchen.Content / "sound", ".yaml"))
        for (const Recipe& recipe : Within(file, [&] { return ReadRecipes(ReadFile(file)); }))
            orders.push_back({"sound", AddressOf(file, kitchen.Content) + '/' + recipe.Name, ".wav",
                              file.string() + ": " + recipe.Name, recipe.Source,
                              [recipe] { return RecordSound(recipe); }});
    // Private sounds are dropped only after their file is read, so that others in it can still
    // name them under `like`.
    std::erase_if(orders, [](const Order& order) { return IsPrivate(order.Address); });
    return orders;
}

// Writes the order's file and returns its line of the index.
std::string Serve(const Kitchen& kitchen, const Order& order, const Path& file) {
    CheckName(order.Address);
    // A cache entry is a line with the length, and then the file.
    const std::string entry = ReadFile(kitchen.Cached(order.Kind + order.Inputs, [&] {
        const Recording recording = order.Record();
        return fmt::format("{:g}\n", recording.Seconds) + recording.File;
    }));
    // Only the first line break counts, as the audio may hold more. It stays with the length and
    // so ends the index line: an entry that begins with 1.5 has its audio from byte 4.
    const size_t start = entry.find('\n') + 1;
    WriteFile(kitchen.Cooked / file, std::string_view(entry).substr(start));
    return fmt::format("{} {} {} {}", order.Kind, order.Address, file.string(), entry.substr(0, start));
}

} // namespace

std::vector<Path> CookAudio(const Kitchen& kitchen) {
    const std::vector<Order> orders = TakeOrders(kitchen);
    // Sized beforehand, so that each task writes only its own slots and the index keeps the order
    // of the orders.
    std::vector<Path> files(orders.size());
    std::vector<std::string> lines(orders.size());
    InParallel(orders.size(), [&](size_t index) {
        const Order& order = orders[index];
        files[index] = order.Address + order.Extension;
        lines[index] = Within(order.Origin, [&] { return Serve(kitchen, order, files[index]); });
    });
    WriteFile(kitchen.Cooked / files.emplace_back("audio.index"), fmt::to_string(fmt::join(lines, "")));
    return files;
}

} // namespace dravelund::cook
