#pragma once

#include "engine/content/fields.h"
#include "engine/timeline/track.h"

namespace dravelund::engine {

// A stretch of a track, in seconds. A kind of clip derives from it and adds its own values.
struct TimelineClip {
    void Describe(Fields& fields);

    float End() const { return Start + Duration; }
    // Rises from 0 to 1 over EaseIn and falls again over EaseOut. After its end it stays as the clip left it.
    float WeightAt(float time) const;

    float Start = 0;
    float Duration = 1;
    float EaseIn = 0;
    float EaseOut = 0;
};

// A track of clips. The one that started last is applied, even once it is over, so that a long frame or a jump in time
// leaves things as playing through would have.
template <std::derived_from<TimelineClip> Clip>
class ClipTrack : public Track {
public:
    void Describe(Fields& fields) override {
        Track::Describe(fields);
        fields("clips", _clips).NotEmpty();
    }

    void Evaluate(float time) override {
        const Clip* latest = nullptr;
        for (const Clip& clip : _clips)
            if (clip.Start <= time && (!latest || clip.Start >= latest->Start)) latest = &clip;
        if (latest) Apply(*latest, latest->WeightAt(time));
    }

    float EndTime() const override {
        float end = 0;
        for (const Clip& clip : _clips)
            end = std::max(end, clip.End());
        return end;
    }

protected:
    virtual void Apply(const Clip& clip, float weight) = 0;

private:
    std::vector<Clip> _clips;
};

} // namespace dravelund::engine
