/*
 * Shows the run tallies when the view model asks for it. The back button does not close the screen
 * itself: it passes the wish to the view model, and the screen goes when OnHideEvent comes.
 */
#include "ui/menu/records/records_view.h"

namespace dravelund {

void RecordsView::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("backButton", _backButton).Required();
    fields("started", _started).Required();
    fields("finished", _finished).Required();
    fields("won", _won).Required();
}

void RecordsView::Awake() {
    _backButton->OnClick.Subscribe(this, [this] { ViewModel().RequestHide(); });
    _root->SetActive(false);
}

void RecordsView::Initialize() {
    ViewModel().OnShowEvent.Subscribe(this, &RecordsView::Show);
    ViewModel().OnHideEvent.Subscribe(this, &RecordsView::Hide);
}

void RecordsView::Dispose() {
    // Without a view model there is nothing to unsubscribe from, and ViewModel() is not asked for
    // one.
    if (!HasViewModel()) return;
    ViewModel().OnShowEvent.Unsubscribe(this);
    ViewModel().OnHideEvent.Unsubscribe(this);
}

void RecordsView::Show() const {
    const RecordsViewModel& model = ViewModel();
    _started->SetParameters(model.GamesStarted());
    _finished->SetParameters(model.GamesFinished());
    _won->SetParameters(model.GamesWon());
    _root->SetActive(true);
}

} // namespace dravelund
