#pragma once

#include "engine/base/date_time.h"
#include "engine/ui/label.h"

namespace dravelund {

// A label that shows one number through a format of its own, such as "<sprite=0> {0}".
class FormattedValueView : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Write(std::string_view value) const;

private:
    Ref<Label> _label;
    std::string _format = "{0}";
};

class CoinsView : public FormattedValueView {
public:
    void SetCoinsValue(int value) const { Write(std::to_string(value)); }
};

class KeysView : public FormattedValueView {
public:
    void SetKeysValue(int value) const { Write(std::to_string(value)); }
};

// Hours, minutes and seconds, as 01:02:03.
class TimeSpanView : public FormattedValueView {
public:
    void Setup(TimeSpan timeSpan);
};

} // namespace dravelund
