#pragma once

#include "engine/scene/component.h"
#include "overlays/popups/popup_request.h"

namespace overlays {

// The base of every popup. One object serves all the requests of its kind, and is hidden between them.
class IPopup : public engine::Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  void Show(PopupRequest request);
  // Ends with the request's onClosed, which may already show this popup again. Does nothing unless it is shown.
  void Hide();

 protected:
  // It is active by now, and may Hide at once. Wire the buttons with ListenWhileActive, before or after the opening
  // motion: Hide takes them off again. Clean up in OnDisabled.
  virtual engine::Routine Open() = 0;

  const PopupRequest& Request() const { return request_; }
  // Runs the request's onOkeyPressed; the popup stays.
  void Confirm() const { request_.onOkeyPressed(); }

 private:
  PopupRequest request_;
  bool isShown_ = false;
};

}  // namespace overlays
