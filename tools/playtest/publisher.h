#pragma once

#include "engine/base/namespaces.h"
#include "engine/content/node.h"

namespace dravelund::playtest {

// Before the launch: as if an earlier one had passed the privacy window and the consent form.
void GiveConsent();

// The lines of the analytics stand-ins' file with that event, oldest first. Without a back end, those of all.
std::vector<Node> RecordedEvents(const std::filesystem::path& dataFolder, std::string_view event,
                                 std::string_view backend = {});

} // namespace dravelund::playtest
