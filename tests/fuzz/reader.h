#pragma once

#include "app/modules.h"
#include "engine/application.h"
#include "engine/base/log.h"
#include "support/temp_folder.h"

#include <optional>

namespace dravelund {

// An application with the real content and an empty data folder, for a fuzz target to read its inputs in. The
// content folder that comes first holds what the target writes there.
class FuzzReader {
public:
    FuzzReader() { Restart(); }
    ~FuzzReader() { _application.reset(); }

    // What is loaded is kept until the application quits: a target that loads much starts afresh now and then.
    void Restart() {
        _application.reset();
        _application.emplace(
            ApplicationSettings{.DataFolder = Data.Path(),
                                .ContentFolders = {Content.Path(), platform::ResourceFolder() / "content"},
                                .TimeSource = std::make_shared<VirtualClock>()});
        Log::SetEcho(false);
        RegisterGameTypes();
    }

    TempFolder Data, Content;

private:
    std::optional<Application> _application;
};

} // namespace dravelund
