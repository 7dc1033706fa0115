/*
 * Writes the listed keys and fonts into text items by property name, skipping items that have
 * since been deleted.
 */
#include "ui/language/localize_text_finder.h"

#include <QQmlProperty>

namespace ui {

void LocalizeTextFinder::LocalizeChange() {
  // Backwards, so that of two entries for one item the first is written last and wins.
  for (auto entry = findKeys.rbegin(); entry != findKeys.rend(); ++entry) {
    if (!entry->item) continue;
    QQmlProperty::write(entry->item, "term", entry->Key);
    if (entry->Key.isEmpty()) QQmlProperty::write(entry->item, "text", entry->Text);
  }
  std::erase_if(findKeys, [](const LocalizeKey& entry) { return entry.Key.isEmpty(); });
}

void LocalizeTextFinder::FontUpdate() {
  for (const LocalizeKey& entry : findKeys) {
    if (entry.item) QQmlProperty::write(entry.item, "fontTerm", foundation::FontTerm(entry.gameFont));
  }
}

}  // namespace ui
