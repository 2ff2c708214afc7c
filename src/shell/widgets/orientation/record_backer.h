#pragma once

#include "engine/scene/template.h"
#include "shell/widgets/orientation/base_ui_backer.h"

namespace dravelund {

// One orientation's settings for an element. Content gives only the keys that differ from how the element is authored.
template <class Data>
struct OrientationRecord {
    void FillFrom(const Data& authored) {
        if (Value) return;
        Value = authored;
        if (Changes) ReadValue(*Value, *Changes);
    }
    bool Names(std::string_view key) const { return Changes && Changes->Find(key); }

    std::shared_ptr<const Node> Changes;
    std::optional<Data> Value;
};

template <class Data>
struct engine::Codec<OrientationRecord<Data>> {
    static void Read(OrientationRecord<Data>& record, const Node& node, const Reader&) {
        // Read once for nothing, so that a mistake fails the load and not the first turn of the screen.
        detail::Read<Data>(node, {});
        record = {std::make_shared<const Node>(node)};
    }
};

enum class WhenDisabled { Rests, StillApplies };

// A backer with the keys `portrait` and `landscape`, for the Target on its own object or at `target`. Data has
// Describe; Get builds a record from a target's state, and Set writes one into it.
template <class Target, class Data, WhenDisabled Disabled, Data (*Get)(const Target&),
          void (*Set)(Target&, const Data&)>
class RecordBacker : public BaseUIBacker {
public:
    void Describe(Fields& fields) override {
        fields("target", _target);
        fields("portrait", _portraitOrientationData);
        fields("landscape", _landscapeOrientationData);
        fields.Check([this] { return bool(FindTarget()); }, "the backer has nothing to arrange");
    }

    void SetLandscapeLayout() override { SetLayout(_landscapeOrientationData); }
    void SetPortraitLayout() override { SetLayout(_portraitOrientationData); }
    void BakeLandscape() override { Bake(_landscapeOrientationData); }
    void BakePortrait() override { Bake(_portraitOrientationData); }

protected:
    virtual void Apply(const Data& data, Target& target) const { Set(target, data); }

    OrientationRecord<Data> _portraitOrientationData, _landscapeOrientationData;

private:
    // Before another backer of the same element has changed it.
    void Awake() override {
        if (FindTarget()) FillRecords();
    }

    Ref<Target> FindTarget() const { return _target ? _target : GetComponent<Target>(); }

    void FillRecords() {
        const Data authored = Get(*FindTarget());
        _portraitOrientationData.FillFrom(authored);
        _landscapeOrientationData.FillFrom(authored);
    }

    void SetLayout(const OrientationRecord<Data>& record) {
        if (Disabled == WhenDisabled::Rests && !Enabled()) return;
        FillRecords();
        Apply(*record.Value, *FindTarget());
    }

    void Bake(OrientationRecord<Data>& record) const {
        if (const Ref<Target> target = FindTarget()) record.Value = Get(*target);
    }

    Ref<Target> _target;
};

} // namespace dravelund
