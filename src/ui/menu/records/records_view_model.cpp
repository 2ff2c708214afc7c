/*
 * Reads the run tallies from the user's stored record at each call, keeping no copy, and leaves
 * the screen by changing the menu's state.
 */
#include "ui/menu/records/records_view_model.h"

#include "app/storage/i_storage_service.h"
#include "app/storage/providers/simple_providers.h"
#include "app/storage/records/user_records.h"
#include "ui/menu/host/main_menu_states.h"

namespace dravelund {

// OnHideEvent is not raised here; this only enters the other state.
void RecordsViewModel::RequestHide() const {
    _stateMachine.Enter<MainMenuState>();
}

int RecordsViewModel::GamesStarted() const {
    return _storage.User().Data().GamesStarted;
}

int RecordsViewModel::GamesFinished() const {
    return _storage.User().Data().GamesFinished;
}

int RecordsViewModel::GamesWon() const {
    return _storage.User().Data().GameCompleted;
}

} // namespace dravelund
