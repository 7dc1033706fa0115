#pragma once

#include <QPointer>
#include <QQuickItem>

#include "engine/time/routine.h"

namespace foundation {

// A child object of each item that was made by address, which says from what.
class AddressableContent : public QObject {
  Q_OBJECT

 public:
  AddressableContent(QString assetReference, QObject* content)
      : QObject(content), assetReference_(std::move(assetReference)) {}

  const QString& AssetReference() const { return assetReference_; }

 private:
  QString assetReference_;
};

class AddressableManager {
 public:
  // The reference is a template's name, and it is loaded in the background. Nothing is made once the parent has gone.
  static engine::Task<> Instantiate(QString assetReference, QPointer<QQuickItem> parent,
                                    engine::Callback<QQuickItem*> onLoadDone = {});
};

}  // namespace foundation
