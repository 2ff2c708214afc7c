#pragma once

#include "engine/base/namespaces.h"
#include "engine/content/node.h"

#include <string>
#include <vector>

namespace dravelund {

// What a later version wrote in a record that this one has no field for, kept so that every write puts it back where
// it stood and the later version finds it again. It is no field of the record, and only the save's own reading and
// writing (save_file.h) fill it in and write it out.
struct UnknownMembers {
    struct Member {
        std::string After; // The known member that it followed; empty when it came first.
        Node Value;        // Its Key is its name.
    };

    bool Empty() const { return Members.empty() && Within.empty(); }

    std::string Key; // Where this lies in its parent: a member's name, a map key, or an item's place in a list.
    // Of a list, how many items it held: its items are matched by their place, so only while it holds as many.
    std::size_t Items = 0;
    std::vector<Member> Members;
    std::vector<UnknownMembers> Within; // The known members and items within which more of them lie.
};

} // namespace dravelund
