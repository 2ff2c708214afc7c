#include "ui/menu/widgets/currency_views.h"

#include "engine/base/format.h"
#include "engine/scene/template.h"

namespace dravelund {

void FormattedValueView::Describe(Fields& fields) {
    fields("label", _label).Required();
    fields("format", _format);
}

void FormattedValueView::Write(std::string_view value) const {
    _label->SetText(Format(_format, value));
}

void TimeSpanView::Setup(TimeSpan timeSpan) {
    const int hours = timeSpan.Days() * 24 + timeSpan.Hours();
    Write(Format("{0:00}:{1:00}:{2:00}", hours, timeSpan.Minutes(), timeSpan.Seconds()));
    GetObject().SetActive(true);
}

} // namespace dravelund
