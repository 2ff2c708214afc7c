/*
 * Declares the screen that shows a player's run tallies, driven by its view model's show and hide
 * events.
 */
#pragma once

#include "app/localisation/localized_text.h"
#include "engine/ui/button.h"
#include "ui/menu/host/main_menu_gui.h"
#include "ui/menu/records/records_view_model.h"

namespace dravelund {

class RecordsView : public BaseView<RecordsViewModel>, public IMenuViewLifetime {
public:
    void Describe(Fields& fields) override;

    // Awake hides the root, so the screen stays unseen until this has subscribed it and
    // OnShowEvent is raised.
    void Initialize() override;
    void Dispose() override;

private:
    void Awake() override;
    void Show() const;
    void Hide() const { _root->SetActive(false); }

    Ref<GameObject> _root;
    Ref<Button> _backButton;
    Ref<LocalizedTextWithParameters> _started, _finished, _won;
};

} // namespace dravelund
