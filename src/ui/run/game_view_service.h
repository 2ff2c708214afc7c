#pragma once

#include "ui/screens/view.h"

namespace dravelund {

class HeartViewModel;

// Keeps the views that a run makes on demand, so that each is made once for the scene.
struct GameViewService {
    Ref<BaseView<HeartViewModel>> HeartView;
};

} // namespace dravelund
