/*
 * Declares the cloud save popup and the controls panel inside it, each bound to its own view
 * model. The popup view listens to its model for showing and hiding, chooses the panel to display,
 * and calls the controls panel's OnOpen whenever it displays that one. The controls panel keeps at
 * most one action awaiting confirmation.
 */
#pragma once

#include "shell/localisation/localization_key.h"
#include "ui/menu/base_main_menu_view_factory.h"
#include "ui/menu/host/main_menu_gui.h"
#include "ui/menu/settings/settings_view_models.h"

#include <functional>
#include <memory>

namespace dravelund {

namespace engine {
class Button;
}
class LocalizedTextWithParameters;
class PopupPanelView;
class TextSizeGroup;

// Both versions, and the three transfers, each behind a confirmation.
class CloudStorageControlsPanel : public BaseView<CloudStorageControlsPanelViewModel> {
public:
    void Describe(Fields& fields) override;

    // Needs the view model to be set already, as it reads the versions from it.
    void OnOpen();

private:
    // Picks both the warning shown and the routine that confirming starts.
    enum class Action { Download, Upload, Delete };

    void Awake() override;
    void UpdateVersionInfo();
    void ShowControlButtons();
    void AskForConfirmation(Action action);
    void ShowResult(bool success);
    Routine DownloadCloudSave();
    Routine UploadLocalSave();
    Routine DeleteLocalSave();

    Ref<LocalizedTextWithParameters> _localVersionLabel, _cloudVersionLabel, _accountLabel;
    Ref<LocalizedTextWithParameters> _uploadWarningLabel, _downloadWarningLabel;
    Ref<GameObject> _deleteWarningLabel;
    Ref<TextSizeGroup> _textSizeGroup;
    Ref<GameObject> _controlButtons, _confirmationButtons, _successLabel, _failLabel;
    Ref<Button> _downloadButton, _uploadButton, _deleteButton, _confirmButton, _cancelButton;
    LocalizationKey _localSaveVersionFormat, _cloudSaveVersionFormat, _noCloudSaveText, _accountText;
    LocalizationKey _uploadWarningFormat, _firstUploadWarningFormat, _downloadWarningFormat;
    // Only the latest pressed action.
    Owner _pendingAction;
};

class CloudStorageScreenMobileView : public BaseView<CloudStorageScreenViewModel>, public IMenuViewLifetime {
public:
    void Describe(Fields& fields) override;

    void SetViewModel(CloudStorageScreenViewModel& viewModel) override;
    void Initialize() override;
    // Ends the model's show and hide events for this view; Initialize subscribes to them.
    void Dispose() override;

    void Show();
    void Hide();
    // Closes at once through CloseInstantly, where Hide uses the popup's ordinary Close.
    void ForceHide();
    void RequestClose();

private:
    void Awake() override;
    void SwitchPanel(GameObject& panel);

    Ref<PopupPanelView> _popupPanel;
    Ref<GameObject> _authenticationErrorPanel, _installPanel;
    Ref<Button> _installButton;
    Ref<CloudStorageControlsPanel> _controlsPanel;
    std::string _installLink;
    // The panel SwitchPanel last turned on, and the one it turns off next; empty until the first
    // Show.
    Ref<GameObject> _currentPanel;

    // Holds the subscriptions to the model's events, apart from those owned by the view itself.
    Owner _modelSubscriptions;
};

} // namespace dravelund
