#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QVariantMap>
#include <memory>

#include "engine/scene/stage.h"
#include "engine/time/routine.h"

// A template is named by its module and file: "Hub/TopBarView" is TopBarView.qml, wherever it lies in src/hub/.
namespace engine {

bool HasTemplate(const QString& name);
// Compiled once and kept for the run. Null, and logged, when it is missing or broken.
QQmlComponent* Template(const QString& name);
// The same, compiled in the background; it answers in a later frame.
Task<QQmlComponent*> LoadTemplate(QString name);

namespace detail {
QQuickItem* Instantiate(QQmlComponent* source, QQuickItem* parent, const QVariantMap& properties,
                        const QMetaObject& type);
}

// Makes an item that its parent owns; its components are created and enabled before this returns. Null, and logged,
// when the template fails or its root is no T.
template <class T = QQuickItem>
T* Instantiate(QQmlComponent* source, QQuickItem* parent, const QVariantMap& properties = {}) {
  return static_cast<T*>(detail::Instantiate(source, parent, properties, T::staticMetaObject));
}

template <class T = QQuickItem>
T* Instantiate(const QString& name, QQuickItem* parent, const QVariantMap& properties = {}) {
  return Instantiate<T>(Template(name), parent, properties);
}

template <class T = QQuickItem>
T* Instantiate(const QString& name, Layer layer, const QVariantMap& properties = {}) {
  return Instantiate<T>(name, LayerItem(layer), properties);
}

// At the end of the frame, so an object may end itself and go on to its last statement. Null and repeats are fine.
void Destroy(QObject* object);

// For a large scene that is destroyed in this frame, such as a game: forgets its compiled template and the others of
// its module, so that the next one is made as the first was, and once all of it has gone gives back what it alone
// held, one part a frame behind whatever follows it: the script heap's garbage, compiled QML that nothing uses, what
// past drawing left (Stage::ReleaseGraphics), and the allocator's free pages. What is shown stays drawn as it was,
// and what other scenes use stays loaded.
void ReleaseScene(const QString& templateName);
// For screens that have gone from under a scene that stays in view, such as start-up's from under the hub: once they
// have been destroyed, `frames` later, gives back the allocator's free pages, and nothing else. The shown scene uses
// the drawing caches and templates, and a garbage collection costs a frame and gives back no page.
void ReleaseFreeMemory(int frames = 2);

namespace detail {
// Called by the runtime after each frame's destruction.
void ReleaseWhenDue();
}  // namespace detail

// A large template that is made a little in each frame, hidden and with its components asleep until Activate.
// Destroying the load before that discards the scene.
//
// Once it is ready, Warm may draw it, still asleep, under whatever covers it: what is always shown in one frame, then
// each part of its WarmUps in a frame of its own, so that the first frame in view makes no shader and draws no texture.
class SceneLoad : public QObject {
  Q_OBJECT

 public:
  SceneLoad(const QString& name, QQuickItem* parent, QObject* owner);
  ~SceneLoad() override;

  // From 0 to 1; 0.9 when it is ready and only waits for Activate.
  float Progress() const;
  bool IsReady() const;
  bool HasFailed() const { return hasFailed_; }

  // Over once every part has been drawn; at once unless it is ready. The scene stays drawn until Activate.
  Task<> Warm();

  // Shows the scene and hands it to its parent. Null unless it is ready.
  QQuickItem* Activate();

 private:
  class Incubator;

  Task<> Load(QString name);

  QPointer<QQuickItem> parent_;
  std::unique_ptr<Incubator> incubator_;
  bool hasFailed_ = false;
  bool isActivated_ = false;
};

}  // namespace engine
