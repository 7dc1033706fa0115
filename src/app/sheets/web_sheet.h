/*
 * Declares a small browser sheet, whose properties mirror the current page.
 */
#pragma once

#include "app/sheets/sheet.h"

namespace app {

class WebSheet : public app::Sheet {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, address)
  SHOWN(bool, isLoading)
  SHOWN(bool, hasFailed)
  SHOWN(QString, title)
  SHOWN(QStringList, paragraphs)
  SHOWN(QStringList, links)

 public:
  // The link is an index into links, counted from 0.
  Q_INVOKABLE static void follow(int link);

 protected:
  void OnCreated() override;

 private:
  void ShowPage();
};

}  // namespace app
