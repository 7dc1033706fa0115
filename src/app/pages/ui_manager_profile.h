/*
 * Declares two page handlers that forward start-up and the back button to the canvases and panels
 * they are given.
 */
#pragma once

#include "app/pages/page_handler.h"
#include "hub/profile/avatar_canvas.h"
#include "hub/profile/profile_canvas.h"
#include "hub/survey/survey_panel.h"

namespace app {

class UIManagerProfile : public app::PageHandler {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(hub::ProfileCanvas*, profileCanvas)
  AUTHORED(hub::AvatarCanvas*, avatarCanvas)

 public:
  void Initialize() override;
  void ClosePanels() override;
  bool OnBack() override;

 private:
  void OpenProfilePanel();
  void ProfileBackButtonAction();
  void ProfileAvatarButtonAction();
};

class UIManagerSurvey : public app::PageHandler {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(hub::SurveyPanel*, surveyPanel)

 public:
  void Initialize() override;
  // Back counts as handled while the survey is active, but nothing is closed here, so the survey
  // stays open.
  bool OnBack() override { return surveyPanel->IsActive(); }
};

}  // namespace app
