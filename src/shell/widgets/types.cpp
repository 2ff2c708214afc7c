/*
 * Hands the widgets' component types to Types::Add from a single function, and includes their
 * headers because the template arguments name the classes themselves.
 */
#include "shell/widgets/types.h"

#include "shell/widgets/back_key_button.h"
#include "shell/widgets/blinking.h"
#include "shell/widgets/custom_content_size_fitter.h"
#include "shell/widgets/gui_timer.h"
#include "shell/widgets/joystick.h"
#include "shell/widgets/notification_circle_view.h"
#include "shell/widgets/open_link_button.h"
#include "shell/widgets/orientation/backers.h"
#include "shell/widgets/orientation/orientation_label.h"
#include "shell/widgets/orientation/orientation_tracker.h"
#include "shell/widgets/orientation/safe_area.h"
#include "shell/widgets/orientation/ui_orientation_controller.h"
#include "shell/widgets/popup_panel_view.h"
#include "shell/widgets/reward_button.h"
#include "shell/widgets/shared_image_fill.h"
#include "shell/widgets/shutter.h"
#include "shell/widgets/slider_bar_component.h"
#include "shell/widgets/window_backdrop.h"

namespace dravelund {

// A new widget component needs both its header above and its name in one of these lists. The calls
// differ only in the types they pass.
void RegisterWidgetTypes() {
    Types::Add<Joystick, OrientationLabel, OrientationTracker, SafeAreaController, UnsafeAreaFiller,
               UIOrientationController>();
    // UIOrientationController reaches its backers through BaseUIBacker, which is not itself in the
    // list.
    Types::Add<UIOrientationBaker, AspectRatioFitterUIBacker, ContentSizeFitterUIBacker, FlexibleLineLayoutGroupBacker,
               GridLayoutGroupBacker, RichTextLabelBacker, ScaleBacker, TransformParentUIBacker>();
    Types::Add<CustomContentSizeFitter, FlexibleLineLayoutGroup, PopupPanelView, Shutter, WindowBackdrop>();
    // The segments of SharedImageFill are not listed, as FillImage is no component but a plain
    // class described within its owner's images.
    Types::Add<BackKeyButton, BlinkingImage, BlinkingText, GuiTimer, NotificationCircleView, OpenLinkButton,
               RewardButton, SharedImageFill, SliderBarComponent>();
}

} // namespace dravelund
