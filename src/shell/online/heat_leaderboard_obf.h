#pragma once

#include <string>
#include <string_view>

namespace dravelund {

// The form in which a heat score is handed about: its digits, scrambled and then in Base64. It only hinders tampering.
class HeatLeaderboardObf {
public:
    static std::string To(int score);
    // Throws on any other text.
    static int From(std::string_view text);
};

} // namespace dravelund
