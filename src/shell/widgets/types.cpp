#include "app/widgets/types.h"

#include "app/widgets/back_key_button.h"
#include "app/widgets/blinking.h"
#include "app/widgets/custom_content_size_fitter.h"
#include "app/widgets/gui_timer.h"
#include "app/widgets/joystick.h"
#include "app/widgets/notification_circle_view.h"
#include "app/widgets/open_link_button.h"
#include "app/widgets/orientation/backers.h"
#include "app/widgets/orientation/orientation_label.h"
#include "app/widgets/orientation/orientation_tracker.h"
#include "app/widgets/orientation/safe_area.h"
#include "app/widgets/orientation/ui_orientation_controller.h"
#include "app/widgets/popup_panel_view.h"
#include "app/widgets/reward_button.h"
#include "app/widgets/shared_image_fill.h"
#include "app/widgets/shutter.h"
#include "app/widgets/slider_bar_component.h"

namespace dravelund {

void RegisterWidgetTypes() {
    Types::Add<Joystick, OrientationLabel, OrientationTracker, SafeAreaController, UnsafeAreaFiller,
               UIOrientationController>();
    Types::Add<UIOrientationBaker, AspectRatioFitterUIBacker, ContentSizeFitterUIBacker, FlexibleLineLayoutGroupBacker,
               GridLayoutGroupBacker, RichTextLabelBacker, ScaleBacker, TransformParentUIBacker>();
    Types::Add<CustomContentSizeFitter, FlexibleLineLayoutGroup, PopupPanelView, Shutter>();
    Types::Add<BackKeyButton, BlinkingImage, BlinkingText, GuiTimer, NotificationCircleView, OpenLinkButton,
               RewardButton, SharedImageFill, SliderBarComponent>();
}

} // namespace dravelund
