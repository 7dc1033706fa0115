#pragma once

#include "engine/scene/component.h"

namespace ui {

// One line of typed text. Only what the user does raises its events.
class TextField : public engine::Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(TextFieldBase)
  AUTHORED(QQuickItem*, input)

 public:
  QString Text() const;
  void SetText(const QString& text);

  bool IsEditing() const { return isEditing_; }
  // As if the user had tapped it.
  void BeginEdit();
  void LeaveEdit();

  engine::Event<> OnSelect;
  engine::Event<QString> OnValueChanged;
  // By Enter or a tap elsewhere. OnDeselect follows.
  engine::Event<QString> OnEndEdit;
  engine::Event<> OnDeselect;

  Q_INVOKABLE void noteEdited() { OnValueChanged.Raise(Text()); }

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override { LeaveEdit(); }

 private:
  void FollowFocus(bool hasFocus);

  bool isEditing_ = false;
};

}  // namespace ui
