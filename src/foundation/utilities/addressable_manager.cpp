/*
 * Loads a template by name, makes an item from it and records its reference on the item before
 * calling back.
 */
#include "foundation/utilities/addressable_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/text/number_text.h"

namespace foundation {

engine::Task<> AddressableManager::Instantiate(QString assetReference, QPointer<QQuickItem> parent,
                                               engine::Callback<QQuickItem*> onLoadDone) {
  QQmlComponent* source = nullptr;
  if (engine::HasTemplate(assetReference)) source = co_await engine::LoadTemplate(assetReference);
  if (!source) co_return engine::log::Error(engine::Format("AssetReference {0} failed to load.", assetReference));

  // Read only after the wait: the QPointer is null if the parent was destroyed meanwhile.
  QQuickItem* item = engine::Instantiate(source, parent.data());
  if (!item) co_return;
  new AddressableContent(assetReference, item);
  onLoadDone(item);
}

}  // namespace foundation
