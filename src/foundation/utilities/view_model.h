#pragma once

#include <QPointer>

#include "engine/scene/component.h"

namespace foundation {

struct BaseModel {};

class BaseView : public engine::Component {
  Q_OBJECT
  QML_ANONYMOUS
};

// A second base, beside engine::Component, of what joins a model to its view.
template <std::derived_from<BaseModel> M, std::derived_from<BaseView> V>
class BaseViewModel {
 protected:
  M baseModel_;
  QPointer<V> baseView_;
};

}  // namespace foundation
