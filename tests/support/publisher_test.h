#pragma once

#include "backends/stand_in.h"
#include "commerce/monetisation/sdk/core/settings.h"
#include "engine/content/fields.h"
#include "engine/content/node.h"
#include "support/game_test.h"

namespace dravelund {

// The real game, with what its analytics stand-ins have recorded and a way to press their panels' buttons.
class PublisherTest : public GameTest {
protected:
    using Texts = std::vector<std::string>;

    // Changes count if they are made before the launch.
    static TollwickSDK::Settings& SdkSettings() { return TollwickSDK::Settings::Instance(); }
    // Sets what the text names in a settings record, and leaves the rest as it was.
    template <class Record>
    static void Configure(Record& record, std::string_view json) {
        ReadValue(record, ParseJson(json), {.IsSave = true});
    }

    int Count(std::string_view event, std::string_view backend = "Hessary") const;
    // That property of each such event. Dots lead into maps, and "-" stands for one that is missing.
    Texts Values(std::string_view event, std::string_view property, std::string_view backend = "Hessary") const;

    // By a label's text or the end of a path.
    static bool Shows(std::string_view name);
    void Press(std::string_view name);
};

} // namespace dravelund
