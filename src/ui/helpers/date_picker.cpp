#include "ui/helpers/date_picker.h"

#include "foundation/extensions/string_extensions.h"

namespace ui {

void DatePicker::OnValueChanged(const QString& value) {
  const int length = foundation::CharacterCount(value);
  const bool isTyping = length >= foundation::CharacterCount(lastText_);
  if (isTyping && (length == 3 || length == 6)) {
    // Setting the text also moves the caret to its end.
    dateInputField->SetText(foundation::GetFirst(value, length - 1) + '-' + foundation::Truncate(value, length - 1, 1));
  }
  lastText_ = dateInputField->Text();
}

}  // namespace ui
