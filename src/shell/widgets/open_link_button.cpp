/*
 * Opens the configured link when the Button on the same object is clicked, through a subscription
 * made in Awake.
 */
#include "shell/widgets/open_link_button.h"

#include "engine/content/fields.h"
#include "engine/net/links.h"
#include "engine/ui/button.h"

namespace dravelund {

void OpenLinkButton::Describe(Fields& fields) {
    fields("link", _link).Required();
}

void OpenLinkButton::Awake() {
    GetComponent<Button>()->OnClick.Subscribe(this, [this] { Links::Open(_link); });
}

} // namespace dravelund
