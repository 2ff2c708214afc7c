/*
 * Lists the authored fields of the toasts and lends an asset out as a shared pointer.
 */
#include "scenario/stage_events/notification_data.h"

#include "engine/content/fields.h"
#include "engine/render/sprite.h"

namespace dravelund {

std::shared_ptr<INotification> BaseNotificationData::Share() const {
    // Aliases an empty owner, so the pointer counts no references and never deletes the asset.
    return {std::shared_ptr<void>(), const_cast<BaseNotificationData*>(this)};
}

void TextNotification::Describe(Fields& fields) {
    fields("textKey", _textKey).Required();
    fields("color", _color);
}

void EventNotification::Describe(Fields& fields) {
    fields("textKey", _textKey).Required();
    fields("icon", _icon).Required();
    fields("color", _color);
}

} // namespace dravelund
