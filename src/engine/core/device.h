#pragma once

#include <QLocale>
#include <QString>
#include <QUrl>
#include <functional>

#include "engine/core/event.h"

namespace engine {

// What the app asks of the device it runs on. Tests replace the parts that would leave the process.
struct Device {
  std::function<bool(const QUrl&)> openUrl;
  std::function<void(int exitCode)> quit;
  QLocale locale;
  bool isNetworkReachable = true;
  bool keepsScreenOn = false;

  static Device& Current();
};

// True when the app goes to the background, where no frames run; false when it comes back.
inline Event<bool> OnBackground;

bool IsWebAddress(const QUrl& url);
// Hands an http or https address to the system's handler, and refuses anything else.
bool OpenLink(const QString& address);
// Opens a mail to the address named by the setting app.supportAddress.
bool OpenSupportMail(const QString& subject, const QString& body);

void CopyToClipboard(const QString& text);
void Quit(int exitCode = 0);
QString AppVersion();

}  // namespace engine
