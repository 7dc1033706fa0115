#pragma once

#include <QObject>
#include <QPointer>
#include <map>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// Calls the hooks of all components, and carries out destruction.
class Lifecycle : public QObject {
 public:
  Lifecycle();

  static Lifecycle& Current();

  // Components that complete under a held root sleep until it is released.
  void Hold(QObject* root);
  void Release(QObject* root);
  void Discard(QObject* root) { held_.erase(root); }
  void Admit(Component* component);

  void AddToFrames(Component* component);
  void RunFrame();

  void DestroyLater(QObject* object) { doomed_.emplace_back(object); }
  void DestroyDoomed();

 private:
  using Components = std::vector<QPointer<Component>>;

  static void Wake(const Components& components);
  void CallActive(void (Component::*hook)());

  std::map<const QObject*, Components> held_;
  Components active_;
  std::vector<QPointer<QObject>> doomed_;
};

}  // namespace engine
