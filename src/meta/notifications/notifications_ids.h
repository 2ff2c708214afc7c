#pragma once

namespace dravelund {

// Each reminder's id tells its series and the day it is planned for, so that planning a day again replaces it.
struct NotificationsIds {
    static constexpr int GetStockpileNotification(int day) { return 9000 + day; }
    // The come-back series, which nothing plans.
    static constexpr int GetDayNotification(int day) { return 10000 + day; }
    static constexpr int GetNarrativeNotification(int day) { return 11000 + day; }
};

} // namespace dravelund
