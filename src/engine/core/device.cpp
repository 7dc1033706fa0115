/*
 * Sends links, mails and the exit through the functions held in the current Device, so replacing
 * those redirects every such call here. Web links are checked first, while the clipboard goes
 * straight to Qt.
 */
#include "engine/core/device.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/settings.h"

namespace engine {

Device& Device::Current() {
  struct Real : Device {
    Real()
        : Device{.openUrl = &QDesktopServices::openUrl, .quit = &QCoreApplication::exit, .locale = QLocale::system()} {}
  };
  return PerRun<Real>();
}

bool IsWebAddress(const QUrl& url) {
  return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

bool OpenLink(const QString& address) {
  const QUrl url(address.trimmed());
  if (IsWebAddress(url)) return Device::Current().openUrl(url);
  if (!address.isEmpty()) log::Warning("Refused to open a link that is not http or https.");
  return false;
}

bool OpenSupportMail(const QString& subject, const QString& body) {
  QUrl url;
  url.setScheme("mailto");
  url.setPath(Setting<QString>("/app/supportAddress"));
  // Both texts are percent-encoded, so an "&" or a line break in them cannot end the field early.
  url.setQuery("subject=" + QUrl::toPercentEncoding(subject) + "&body=" + QUrl::toPercentEncoding(body));
  return Device::Current().openUrl(url);
}

void CopyToClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

void Quit(int exitCode) { Device::Current().quit(exitCode); }

QString AppVersion() { return ZINTO_VERSION; }

}  // namespace engine
