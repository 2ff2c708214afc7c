#pragma once

#include "support/temp_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sstream>

namespace dravelund {

// Runs the real cook on content of the test's own, with a cache of its own.
class CookFixture : public testing::Test {
protected:
    void Source(const std::string& name, std::string_view text) const { Folder.Write("content/" + name, text); }

    // What the cook said if it failed, and nothing if it succeeded.
    std::string Cook(const std::string& more = "") const {
        const std::string command =
            fmt::format("cd '{}' && '{}' --content content --cooked cooked --cache cache {} 2>errors",
                        Folder.Path().string(), (platform::ResourceFolder() / "cook").string(), more);
        return std::system(command.c_str()) == 0 ? "" : "Failed: " + Read("errors");
    }

    std::string Read(const std::string& name) const { return platform::ReadFile(Folder / name).value_or(""); }

    // What follows `start` on its line of an index, or nothing.
    std::string Entry(const std::string& index, const std::string& start) const {
        std::istringstream lines(Read("cooked/" + index));
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with(start + ' ')) return line.substr(start.size() + 1);
        return "";
    }

    struct Mistake {
        std::string File, Text, Message;
    };

    void ExpectRefused(const std::vector<Mistake>& mistakes) const {
        for (const auto& [file, text, message] : mistakes) {
            Source(file, text);
            EXPECT_THAT(Cook(), testing::AllOf(testing::HasSubstr(file), testing::HasSubstr(message))) << text;
            std::filesystem::remove(Folder / ("content/" + file));
        }
    }

    TempFolder Folder;
};

} // namespace dravelund
