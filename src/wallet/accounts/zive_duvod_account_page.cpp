/*
 * Runs the account form: it fills the fields from the stored preferences, checks the IBAN as
 * fields lose focus, and links the account on the backend when saved. The IBAN field alternates
 * between two forms, bare while it is edited and grouped once it is left. CheckSaveButton is the
 * single gate for saving and reads the tick and both fields, so whatever changes one of them has
 * to call it again. OnAccountDetailsSaved is raised after the backend has accepted the number.
 */
#include "wallet/accounts/zive_duvod_account_page.h"

#include "backend/api/zinto_client_api.h"
#include "engine/core/device.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/extensions/string_extensions.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "platform/platform_manager.h"
#include "tasks/game_task_manager.h"
#include "wallet/page/payout_rules.h"

namespace wallet {

using foundation::AnalyticsManager;
using foundation::AnalyticsUtility;
using foundation::PlayerPrefsManager;
using platform::PlatformManager;
using tasks::GameTaskManager;

void ZiveDuvodAccountPage::OnCreated() {
  nameSurnameInputField->OnDeselect.Listen(this, &ZiveDuvodAccountPage::CheckSaveButton);
  ibanInputField->OnSelect.Listen(this, &ZiveDuvodAccountPage::OnIbanSelected);
  ibanInputField->OnDeselect.Listen(this, &ZiveDuvodAccountPage::CheckIban);
  saveButton->OnClick.Listen(this, &ZiveDuvodAccountPage::SaveButtonAction);
  openAccountButton->OnClick.Listen(this, &ZiveDuvodAccountPage::OpenAccountButtonAction);
  userInformationTickButton->OnClick.Listen(this, &ZiveDuvodAccountPage::UserInformationTickButtonAction);
  userInformationButton->OnClick.Listen(this, [] { TermsAndConditionsLinkAction(UserInformationUrl); });
  expressButton->OnClick.Listen(this, [] { TermsAndConditionsLinkAction(UserExpressUrl); });
}

void ZiveDuvodAccountPage::TermsAndConditionsLinkAction(const QString& url) {
  engine::OpenLink(BackendPageAddress(url));
}

void ZiveDuvodAccountPage::ActivatePage() {
  BaseWalletPaymentPage::ActivatePage();
  nameSurnameInputField->SetText(PlayerPrefsManager::UserZiveDuvodNameSurname());
  ibanInputField->SetText(PlayerPrefsManager::UserZiveDuvodIBANNumber());
  // Before the save button is judged, which depends on it.
  isTicked = PlayerPrefsManager::IsUserTickZiveDuvodTermsConditions2();
  // Treats the stored number as if it had just been typed: it is grouped, checked and used to set
  // the save button.
  CheckIban();
}

// Takes the spaces out so that editing works on the bare number; CheckIban groups it again on
// leaving. The country shows even for an empty field here, and goes again if the field is left
// empty.
void ZiveDuvodAccountPage::OnIbanSelected() {
  showsCountry = true;
  ibanInputField->SetText(foundation::RemoveWhiteSpaces(ibanInputField->Text()));
}

void ZiveDuvodAccountPage::CheckIban() {
  // Read once before SetText, so the flags and the grouping all come from the text as it was left.
  const QString number = ibanInputField->Text();
  CheckSaveButton();
  showsCountry = !number.isEmpty();
  // An empty field is not marked as wrong, though it still keeps the save button off.
  isIbanWrong = !number.isEmpty() && !IsIbanNumberValid(number);
  ibanInputField->SetText(GroupedIbanNumber(number));
}

void ZiveDuvodAccountPage::CheckSaveButton() {
  saveButton->SetInteractable(isTicked && !nameSurnameInputField->Text().isEmpty() &&
                              IsIbanNumberValid(ibanInputField->Text()));
}

// The tick can be set but not taken back by a second press. It is stored when the form is saved.
void ZiveDuvodAccountPage::UserInformationTickButtonAction() {
  isTicked = true;
  CheckSaveButton();
}

engine::Task<> ZiveDuvodAccountPage::OpenAccountButtonAction() {
  const int taskId = co_await GameTaskManager::FindFirstTaskId(backend::TaskType::ZiveDuvodAccountCreation,
                                                               foundation::GameName::none);
  // If no such task is found, the button does nothing.
  if (const auto task = GameTaskManager::FindTaskById(taskId)) engine::OpenLink(task->TaskUrl);
}

engine::Task<> ZiveDuvodAccountPage::SaveButtonAction() {
  const QString name = nameSurnameInputField->Text();
  PlayerPrefsManager::SetUserZiveDuvodNameSurname(name);
  AnalyticsManager::SendEvent(AnalyticsUtility::PlatformWalletZiveDuvodNameChange, {{"name_surname", name}});
  PlayerPrefsManager::SetUserZiveDuvodIBANNumber(foundation::RemoveWhiteSpaces(ibanInputField->Text()));
  // Read back from the preferences, so the request carries the number in the form they return, not
  // the field's grouped text.
  const QString iban = PlayerPrefsManager::ReturnUserZiveDuvodIBAN();
  AnalyticsManager::SendEvent(AnalyticsUtility::PlatformWalletZiveDuvodIbanChange, {{"iban_no", iban}});
  PlayerPrefsManager::SetIsUserTickZiveDuvodTermsConditions2();
  // Until the backend has accepted this number, it holds another or none.
  PlayerPrefsManager::SetIsUserZiveDuvodAccountDetailsSaved(false);

  PlatformManager::SetEventSystem(false);
  isSaving = true;
  const auto result = co_await backend::ZintoClientApi::LinkPaymentMethod({ZIVE_DUVOD_METHOD_ID, iban});
  // Input and the saving state are restored before the result is looked at, so a failed save
  // leaves the form usable for another try.
  PlatformManager::SetEventSystem(true);
  isSaving = false;
  // After a failure the name, number and tick remain stored, but the saved flag stays false and no
  // listener is told.
  if (!result) co_return;

  PlayerPrefsManager::SetIsUserZiveDuvodAccountDetailsSaved();
  OnAccountDetailsSaved.Raise();
  AnalyticsManager::SendEvent(AnalyticsUtility::PlatformWalletZiveDuvodSaveButton,
                              {{"name_surname", name}, {"iban_no", iban}});
}

}  // namespace wallet
