#pragma once

#include "engine/scene/component.h"
#include "ui/controls/text_field.h"

namespace ui {

// Puts in the hyphens of dd-mm-yyyy while the digits are typed.
class DatePicker : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(ui::TextField*, dateInputField)

 protected:
  void OnEnabled() override { ListenWhileActive(dateInputField->OnValueChanged, this, &DatePicker::OnValueChanged); }

 private:
  void OnValueChanged(const QString& value);

  QString lastText_;
};

}  // namespace ui
