/*
 * Turns plain text into styled text in which markup characters show literally.
 */
#include "ui/text/markup.h"

#include "engine/io/storage.h"
#include "foundation/extensions/string_extensions.h"

namespace ui {

QString Markup::styled(const QString& text, qreal size) {
  const QLatin1String tick(foundation::LeaderboardTickString);
  if (!text.endsWith(tick)) return text.toHtmlEscaped();
  const QString icon = QString(R"( <img src="%1" width="%2" height="%2" align="middle">)")
                           .arg(engine::AssetUrl("Ui/art/tick.svg").toString(), QString::number(qRound(size)));
  // The tick is cut off before the escaping and the image added after it, or the image's tag would
  // be escaped too.
  return text.chopped(tick.size()).toHtmlEscaped() + icon;
}

}  // namespace ui
