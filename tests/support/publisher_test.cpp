/*
 * Reads back the events recorded under the test's data folder and presses buttons by their labels.
 * Count and Values read the records anew at each call, so they include what was written since the
 * last one.
 */
#include "support/publisher_test.h"

#include "engine/base/strings.h"
#include "engine/ui/button.h"
#include "playtest/publisher.h"
#include "playtest/sight.h"

namespace dravelund {

int PublisherTest::Count(std::string_view event, std::string_view backend) const {
    return static_cast<int>(playtest::RecordedEvents(Data.Path(), event, backend).size());
}

PublisherTest::Texts PublisherTest::Values(std::string_view event, std::string_view property,
                                           std::string_view backend) const {
    Texts values;
    for (const Node& record : playtest::RecordedEvents(Data.Path(), event, backend)) {
        const Node* node = record.Find("properties");
        // Once a key is missing the node stays null through the remaining keys, and the value
        // becomes "-".
        for (const std::string_view key : Split(property, '.'))
            node = node ? node->Find(key) : nullptr;
        values.push_back(!node ? "-" : node->IsScalar() ? node->Text : WriteJson(*node));
    }
    return values;
}

bool PublisherTest::Shows(std::string_view name) {
    return !playtest::FindVisible(name).empty();
}

void PublisherTest::Press(std::string_view name) {
    RunUntil([&] { return Shows(name); }, 10);
    // The label lies inside its button, so the button is looked up among the parents. With several
    // matches the first is pressed.
    playtest::FindVisible(name).at(0)->GetComponentInParent<Button>()->OnClick.Raise();
    RunFrames(2);
}

} // namespace dravelund
