/*
 * Counts a test ad down and redraws it each frame until it is watched or closed. The Close
 * operation only sets a flag for the owner to read, while Click is passed on as an event.
 */
#include "backends/ads/test_ad_panel.h"

#include "engine/base/time.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace dravelund {

void TestAdPanel::Describe(Fields& fields) {
    fields("seconds", _seconds).Positive();
    fields("countdown", _countdown).Required();
    fields("progress", _progress).Required();
    fields("whilePlaying", _whilePlaying).Required();
    fields("whenWatched", _whenWatched).Required();
    fields.Operation("Close", [this] { _isClosed = true; });
    fields.Operation("Click", [this] { Clicked.Raise(); });
}

void TestAdPanel::Update() {
    if (_isClosed || IsWatched()) return;
    // Unscaled, so the countdown still runs when the game's time scale is zero.
    _elapsed += Time::UnscaledDelta();
    Show();
}

void TestAdPanel::Show() {
    // Rounded up: with 3 seconds and 0.5 elapsed, 2.5 shows as 3. The text goes blank at the end
    // instead of showing 0.
    _countdown->SetText(IsWatched() ? "" : ToText(CeilToInt(_seconds - _elapsed)));
    _progress->SetFillAmount(_elapsed / _seconds);
    _whilePlaying->SetActive(!IsWatched());
    _whenWatched->SetActive(IsWatched());
}

} // namespace dravelund
