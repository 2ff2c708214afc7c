#pragma once

#include "engine/base/namespaces.h"
#include "engine/content/node.h"

#include <optional>

namespace dravelund::playtest {

// Before the launch: as if an earlier one had passed the privacy window and the consent form.
void GiveConsent();

// The lines of the analytics stand-ins' file with that event, oldest first. Without a back end, those of all.
std::vector<Node> RecordedEvents(const std::filesystem::path& dataFolder, std::string_view event,
                                 std::string_view backend = {});

// Writes each value of a condition given as `{recorded: EVENT, property: PATH, times: N, plus: M}` as the number at
// that path in the properties of the newest line of that event, times N and plus M, so that a condition can be held to
// what the game recorded. Says why not while there is no such line yet.
std::optional<std::string> FillRecordedValues(const std::filesystem::path& dataFolder, Node& condition);

} // namespace dravelund::playtest
