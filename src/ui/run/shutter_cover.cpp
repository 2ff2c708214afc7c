/*
 * Subscribes the callback before showing the shared shutter, so the shown event cannot be missed.
 */
#include "ui/run/shutter_cover.h"

#include "shell/widgets/shutter.h"

namespace dravelund {

void ShutterCover::Close(const Owner& listener, std::function<void()> shut) const {
    Shutter& shutter = Shutter::GetInstance();
    shutter.OnShowedEvent.Subscribe(&listener, std::move(shut));
    shutter.Show();
}

} // namespace dravelund
