/*
 * Shows the cloud save popup and runs its three transfers. The model's show event opens the popup
 * on either the controls panel or the authentication error panel, depending on whether cloud
 * storage is connected. On the controls panel, a pressed action swaps the control buttons for a
 * confirmation, and confirming starts a routine that awaits the view model and then refreshes the
 * version labels. Closing goes the other way round: the view asks the model, and the popup closes
 * on the model's hide event.
 */
#include "ui/menu/settings/cloud_storage_screen_view.h"

#include "core/utils/instantiator.h"
#include "engine/content/fields.h"
#include "engine/net/links.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "gameplay/actors/character_lists.h"
#include "meta/startup/game_startup_service.h"
#include "meta/startup/hero_skins_service.h"
#include "shell/localisation/localized_text.h"
#include "shell/localisation/text_size_group.h"
#include "shell/online/authentication_service.h"
#include "shell/online/cloud_storage.h"
#include "shell/scene_loading/scenes_registry.h"
#include "shell/storage/i_storage_service.h"
#include "shell/widgets/popup_panel_view.h"

namespace dravelund {
namespace {

// Converts to local time before formatting, so the day is the player's own: 23:30 UTC reads as the
// next day at UTC+2.
std::string ShortDate(DateTime date) {
    return date.ToLocalTime().ToString("yyyy-MM-dd");
}

} // namespace

void CloudStorageControlsPanel::Describe(Fields& fields) {
    fields("localVersionLabel", _localVersionLabel).Required();
    fields("cloudVersionLabel", _cloudVersionLabel).Required();
    fields("accountLabel", _accountLabel).Required();
    fields("uploadWarningLabel", _uploadWarningLabel).Required();
    fields("downloadWarningLabel", _downloadWarningLabel).Required();
    fields("deleteWarningLabel", _deleteWarningLabel).Required();
    fields("textSizeGroup", _textSizeGroup).Required();
    fields("controlButtons", _controlButtons).Required();
    fields("confirmationButtons", _confirmationButtons).Required();
    fields("successLabel", _successLabel).Required();
    fields("failLabel", _failLabel).Required();
    fields("downloadButton", _downloadButton).Required();
    fields("uploadButton", _uploadButton).Required();
    fields("deleteButton", _deleteButton).Required();
    fields("confirmButton", _confirmButton).Required();
    fields("cancelButton", _cancelButton).Required();
    fields("localSaveVersionFormat", _localSaveVersionFormat).Required();
    fields("cloudSaveVersionFormat", _cloudSaveVersionFormat).Required();
    fields("noCloudSaveText", _noCloudSaveText).Required();
    fields("accountText", _accountText).Required();
    fields("uploadWarningFormat", _uploadWarningFormat).Required();
    fields("firstUploadWarningFormat", _firstUploadWarningFormat).Required();
    fields("downloadWarningFormat", _downloadWarningFormat).Required();
}

// The confirm button gets no handler here, since what it does depends on the action chosen;
// AskForConfirmation binds it each time.
void CloudStorageControlsPanel::Awake() {
    _cancelButton->OnClick.Subscribe(this, &CloudStorageControlsPanel::ShowControlButtons);
    _downloadButton->OnClick.Subscribe(this, [this] { AskForConfirmation(Action::Download); });
    _uploadButton->OnClick.Subscribe(this, [this] { AskForConfirmation(Action::Upload); });
    _deleteButton->OnClick.Subscribe(this, [this] { AskForConfirmation(Action::Delete); });
}

// Brings the panel back to its starting state on each opening: fresh versions, no confirmation
// left pending, and no result from an earlier transfer. The font sizes are updated last, once the
// labels have their texts.
void CloudStorageControlsPanel::OnOpen() {
    UpdateVersionInfo();
    // The account's id means nothing to the player; the name it goes by does.
    _accountLabel->SetLocalizationKey(_accountText);
    _accountLabel->SetParameters(Instantiator::Instance().Resolve<AuthenticationService>().GetPlayerName());
    ShowControlButtons();
    _successLabel->SetActive(false);
    _failLabel->SetActive(false);
    _textSizeGroup->UpdateTextsFontSize();
}

// Run on opening and again after each transfer, as a transfer can change either version.
void CloudStorageControlsPanel::UpdateVersionInfo() {
    const CloudStorageControlsPanelViewModel& model = ViewModel();
    _localVersionLabel->SetLocalizationKey(_localSaveVersionFormat);
    _localVersionLabel->SetParameters(model.SaveVersion(), ShortDate(model.SaveDate()));
    const int cloudVersion = model.CloudSaveVersion();
    // A cloud version of 0 means there is no cloud save. With 0 in the cloud, download is
    // disabled, the label takes the no-save text and the upload warning takes its first-upload
    // form; with 5, download is enabled and the ordinary texts are used.
    _downloadButton->SetInteractable(cloudVersion != 0);
    _cloudVersionLabel->SetLocalizationKey(cloudVersion != 0 ? _cloudSaveVersionFormat : _noCloudSaveText);
    _cloudVersionLabel->SetParameters(cloudVersion, ShortDate(model.CloudSaveDate()));
    // The first upload replaces nothing.
    _uploadWarningLabel->SetLocalizationKey(cloudVersion != 0 ? _uploadWarningFormat : _firstUploadWarningFormat);
    // Both warnings take the version to be replaced first and the one replacing it second. With
    // local 7 and cloud 5, upload gets (5, 7) and download gets (7, 5).
    _uploadWarningLabel->SetParameters(cloudVersion, model.SaveVersion());
    _downloadWarningLabel->SetLocalizationKey(_downloadWarningFormat);
    _downloadWarningLabel->SetParameters(model.SaveVersion(), cloudVersion);
}

// Serves as the cancel handler, and is also the first step of each transfer. Resetting the pending
// action unbinds the confirm button, so a cancelled action can't be started later.
void CloudStorageControlsPanel::ShowControlButtons() {
    _controlButtons->SetActive(true);
    _confirmationButtons->SetActive(false);
    _pendingAction.Reset();
}

// Exactly one of the three warnings is left active, the one matching the action.
void CloudStorageControlsPanel::AskForConfirmation(Action action) {
    _controlButtons->SetActive(false);
    _confirmationButtons->SetActive(true);
    _downloadWarningLabel->GetObject().SetActive(action == Action::Download);
    _uploadWarningLabel->GetObject().SetActive(action == Action::Upload);
    _deleteWarningLabel->SetActive(action == Action::Delete);
    // Drops the previous binding before adding the new one; otherwise one press of confirm could
    // start two transfers.
    _pendingAction.Reset();
    _confirmButton->OnClick.Subscribe(&_pendingAction, [this, action] {
        switch (action) {
        case Action::Download: StartRoutine(DownloadCloudSave()); break;
        case Action::Upload: StartRoutine(UploadLocalSave()); break;
        case Action::Delete: StartRoutine(DeleteLocalSave()); break;
        }
    });
}

// One label is always the opposite of the other, so a new result replaces the last. Only OnOpen
// hides both.
void CloudStorageControlsPanel::ShowResult(bool success) {
    _successLabel->SetActive(success);
    _failLabel->SetActive(!success);
}

// The confirmation closes before the wait begins. On failure the player stays on the panel with
// the fail label showing.
Routine CloudStorageControlsPanel::DownloadCloudSave() {
    ShowControlButtons();
    const bool downloaded = co_await ViewModel().DownloadCloudData();
    ShowResult(downloaded);
    UpdateVersionInfo();
    // Comes last, after the result and labels are updated, and only when new data has arrived.
    if (downloaded) ViewModel().ReloadScene();
}

Routine CloudStorageControlsPanel::UploadLocalSave() {
    ShowControlButtons();
    ShowResult(co_await ViewModel().UploadCloudData());
    UpdateVersionInfo();
}

// Removes the cloud copy, through DeleteCloudData; the refresh afterwards lets the labels and the
// download button follow the new cloud version.
Routine CloudStorageControlsPanel::DeleteLocalSave() {
    ShowControlButtons();
    co_await ViewModel().DeleteCloudData();
    UpdateVersionInfo();
}

void CloudStorageScreenMobileView::Describe(Fields& fields) {
    fields("popupPanel", _popupPanel).Required();
    fields("authenticationErrorPanel", _authenticationErrorPanel).Required();
    fields("installPanel", _installPanel).Required();
    fields("installButton", _installButton).Required();
    fields("controlsPanel", _controlsPanel).Required();
    fields("installLink", _installLink).Required();
    fields.Operation("RequestClose", [this] { RequestClose(); });
}

// Starts with the popup closed and its panels off, so that Show only has to turn on what it needs.
void CloudStorageScreenMobileView::Awake() {
    _popupPanel->CloseInstantly();
    _authenticationErrorPanel->SetActive(false);
    _controlsPanel->GetObject().SetActive(false);
    _installPanel->SetActive(false);
    _installButton->OnClick.Subscribe(this, [this] { Links::Open(_installLink); });
}

// Hands the controls panel its own part of the model. This has to come before Initialize and Show,
// which both reach into the model.
void CloudStorageScreenMobileView::SetViewModel(CloudStorageScreenViewModel& viewModel) {
    BaseView::SetViewModel(viewModel);
    _controlsPanel->SetViewModel(viewModel.ControlsPanel);
}

// Both subscriptions belong to _modelSubscriptions rather than to the view, so Dispose can end
// them separately from the button handler.
void CloudStorageScreenMobileView::Initialize() {
    ViewModel().OnShowRequestedEvent.Subscribe(&_modelSubscriptions, [this] { Show(); });
    ViewModel().OnHideRequestedEvent.Subscribe(&_modelSubscriptions, [this] { Hide(); });
}

void CloudStorageScreenMobileView::Dispose() {
    _modelSubscriptions.Reset();
}

// The connection is read once, at opening; a change while the popup is open doesn't switch panels
// until the next Show.
void CloudStorageScreenMobileView::Show() {
    if (ViewModel().CloudStorageIsConnected.Value()) {
        SwitchPanel(_controlsPanel->GetObject());
        _controlsPanel->OnOpen();
    } else {
        SwitchPanel(*_authenticationErrorPanel);
        _installPanel->SetActive(true);
    }
    _popupPanel->Open();
}

// The old panel is turned off before the new one is turned on. In that order, reopening on the
// same panel still leaves it active.
void CloudStorageScreenMobileView::SwitchPanel(GameObject& panel) {
    if (_currentPanel) _currentPanel->SetActive(false);
    _currentPanel = panel;
    panel.SetActive(true);
}

void CloudStorageScreenMobileView::Hide() {
    _popupPanel->Close();
}
void CloudStorageScreenMobileView::ForceHide() {
    _popupPanel->CloseInstantly();
}
// Only asks the model to close. The popup itself is closed by Hide or ForceHide.
void CloudStorageScreenMobileView::RequestClose() {
    ViewModel().Close();
}

} // namespace dravelund
