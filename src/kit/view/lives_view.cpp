/*
 * Adds or removes icons at the end of the row until their number matches the lives.
 */
#include "kit/view/lives_view.h"

#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"

namespace dravelund {

void LivesView::Describe(Fields& fields) {
    fields("rectTransform", _rectTransform).Required();
    fields("livesContainer", _livesContainer).Required();
    fields("iconTemplate", _iconTemplate).Required();
}

void LivesView::SetLives(int lives) {
    while (std::ssize(_activeLives) < lives)
        _activeLives.push_back(Instantiate(_iconTemplate, *_livesContainer));
    // The floor of 0 matters for a negative count: without it the loop would go on to take the
    // last icon of an empty list.
    while (std::ssize(_activeLives) > std::max(lives, 0)) {
        _activeLives.back()->GetObject().Destroy();
        _activeLives.pop_back();
    }
}

void LivesView::SetSize(Vec2 size) {
    _rectTransform->SetSizeDelta(size);
}

} // namespace dravelund
