/*
 * Gives a group of labels one common font size, the smallest among them, a frame after it is asked
 * for.
 */
#include "shell/localisation/same_font_size_group.h"

#include "core/utils/coroutine_runner.h"
#include "engine/routines/routine.h"
#include "engine/ui/label.h"

namespace dravelund {
namespace {

Routine FitNextFrame(std::vector<Ref<Label>> labels, float size) {
    co_await NextFrame();
    std::erase(labels, nullptr);
    // The given size is the upper limit: 30, 24 and 28 all become 24, or 20 when 20 was passed.
    for (const Ref<Label>& label : labels) {
        label->SetAutoSize(false);
        size = std::min(size, label->FontSize());
    }
    for (const Ref<Label>& label : labels)
        label->SetFontSize(size);
}

} // namespace

void SameFontSizeGroup::Fit(float maxValue) const {
    CoroutineRunner::Instance().StartRoutine(FitNextFrame(_labels, maxValue));
}

} // namespace dravelund
