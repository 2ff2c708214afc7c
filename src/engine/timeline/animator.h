#pragma once

#include "engine/timeline/track.h"

#include <set>

namespace dravelund::engine {

// Loops the tracks whose state is the first of its parameters that is true; while none is, those without a state.
// Each state plays from its start, on engine time. Parameters keep their values while it is disabled.
class Animator : public TrackPlayer {
public:
    void Describe(Fields& fields) override;

    // An unknown parameter throws.
    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const { return _true.contains(parameter); }

private:
    void OnEnable() override { _time = 0; }
    void LateUpdate() override;
    std::string_view State() const;

    std::vector<std::string> _parameters;
    std::set<std::string> _true;
    float _time = 0;
};

} // namespace dravelund::engine
