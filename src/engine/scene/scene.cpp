#include "engine/scene/scene.h"

#include <malloc.h>

#include <QFile>
#include <QPixmapCache>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <algorithm>

#include "engine/core/log.h"
#include "engine/io/storage.h"
#include "engine/runtime.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/warm_up.h"

namespace engine {
namespace {

constexpr float READY_PROGRESS = 0.9f;

// A scene's release, one part at the end of each frame from the scene's destruction on, so that no frame does it all.
enum class ReleasePart { Scene, Garbage, CompiledQml, Graphics, FreePages, None };

struct Templates {
  QHash<QString, QPointer<QQmlComponent>> byName;  // owned by the QML engine, which they must not outlive
  ReleasePart release = ReleasePart::None;         // the part that the end of this frame gives back
  int framesToTrim = 0;
};

bool IsDue(int& frames) { return frames > 0 && --frames == 0; }

QQmlComponent* Compile(const QString& name, QQmlComponent::CompilationMode mode) {
  auto& known = PerRun<Templates>().byName[name];
  // Asking again without waiting finishes a compilation that was begun in the background.
  if (!known || (known->isLoading() && mode == QQmlComponent::PreferSynchronous)) {
    QQmlEngine* qml = &Runtime::Current().Qml();
    known = new QQmlComponent(qml, AssetUrl(name + ".qml"), mode, qml);
  }
  return known;
}

void Attach(QObject* root, QQuickItem* parent) {
  Lifecycle::Current().Hold(root);
  root->setParent(parent);
  if (auto* item = qobject_cast<QQuickItem*>(root)) item->setParentItem(parent);
}

}  // namespace

bool HasTemplate(const QString& name) { return QFile::exists(AssetPath(name + ".qml")); }

QQmlComponent* Template(const QString& name) {
  QQmlComponent* source = Compile(name, QQmlComponent::PreferSynchronous);
  if (source->isReady()) return source;
  log::Fault(QString("The template %1 did not load: %2").arg(name, source->errorString()));
  return nullptr;
}

Task<QQmlComponent*> LoadTemplate(QString name) {
  const auto mode = Runtime::Current().IsStepped() ? QQmlComponent::PreferSynchronous : QQmlComponent::Asynchronous;
  const QQmlComponent* source = Compile(name, mode);
  do {
    co_await NextFrame();
  } while (source->isLoading());
  co_return Template(name);
}

QQuickItem* detail::Instantiate(QQmlComponent* source, QQuickItem* parent, const QVariantMap& properties,
                                const QMetaObject& type) {
  if (!source || !parent) return nullptr;

  QQmlContext* context = source->creationContext();
  QObject* root = source->beginCreate(context ? context : Runtime::Current().Qml().rootContext());
  if (root) {
    Attach(root, parent);
    source->setInitialProperties(root, properties);
    source->completeCreate();
  }
  if (!root || source->isError() || !root->metaObject()->inherits(&type)) {
    log::Fault(
        QString("%1 did not give a %2. %3").arg(source->url().fileName(), type.className(), source->errorString()));
    Lifecycle::Current().Discard(root);
    delete root;
    return nullptr;
  }
  Lifecycle::Current().Release(root);
  return static_cast<QQuickItem*>(root);
}

void Destroy(QObject* object) {
  if (object) Lifecycle::Current().DestroyLater(object);
}

void ReleaseScene(const QString& templateName) {
  Templates& templates = PerRun<Templates>();
  // The pieces that the scene made by name while it ran (cells, tiles, trails) are of its module, and nothing else
  // uses them: kept, they would keep their compiled QML and its imports for the rest of the run.
  const QString module = templateName.section('/', 0, 0) + '/';
  templates.byName.removeIf([&](const auto& known) {
    if (!known.key().startsWith(module)) return false;
    if (known.value()) known.value()->deleteLater();
    return true;
  });
  templates.release = ReleasePart::Scene;
}

void ReleaseFreeMemory(int frames) { PerRun<Templates>().framesToTrim = std::max(frames, 1); }

void detail::ReleaseWhenDue() {
  Templates& templates = PerRun<Templates>();
  if (IsDue(templates.framesToTrim)) malloc_trim(0);
  QQmlEngine& qml = Runtime::Current().Qml();
  switch (templates.release) {
    case ReleasePart::Scene:  // destroyed in this frame
    case ReleasePart::None:
      break;
    case ReleasePart::Garbage:  // QML's deferred deletes of the scene's items ran at the start of this frame
      qml.collectGarbage();
      break;
    case ReleasePart::CompiledQml:
      qml.trimComponentCache();
      break;
    case ReleasePart::Graphics:
      Stage::Current().ReleaseGraphics();
      QPixmapCache::clear();
      break;
    case ReleasePart::FreePages:
      malloc_trim(0);
      break;
  }
  if (templates.release != ReleasePart::None)
    templates.release = static_cast<ReleasePart>(static_cast<int>(templates.release) + 1);
}

class SceneLoad::Incubator : public QQmlIncubator {
 public:
  explicit Incubator(QQuickItem* parent)
      : QQmlIncubator(Runtime::Current().MakesInSteps() ? Asynchronous : Synchronous), curtain(new QQuickItem(parent)) {
    curtain->setVisible(false);
    curtain->setSize(parent->size());
  }

  // The scene is made behind this, so that its own `visible` is left as authored.
  QPointer<QQuickItem> curtain;
  QObject* root = nullptr;

 protected:
  void setInitialState(QObject* object) override {
    root = object;
    Attach(object, curtain);
  }
};

SceneLoad::SceneLoad(const QString& name, QQuickItem* parent, QObject* owner) : QObject(owner), parent_(parent) {
  Load(name);
}

SceneLoad::~SceneLoad() {
  if (!incubator_) return;
  if (!isActivated_) Lifecycle::Current().Discard(incubator_->root);
  incubator_->clear();
  Destroy(incubator_->curtain);
}

Task<> SceneLoad::Load(QString name) {
  QQmlComponent* source = co_await LoadTemplate(name);
  if (source && parent_) {
    incubator_ = std::make_unique<Incubator>(parent_);
    source->create(*incubator_);
    co_await Until([this] { return !incubator_->isLoading(); });
    for (const QQmlError& error : incubator_->errors()) log::Fault(error.toString());
  }
  hasFailed_ = !IsReady();
}

bool SceneLoad::IsReady() const {
  return !isActivated_ && incubator_ && incubator_->curtain && incubator_->isReady() &&
         qobject_cast<QQuickItem*>(incubator_->object());
}

Task<> SceneLoad::Warm() {
  if (!IsReady()) co_return;
  // The first covered frame draws every first part, or it would draw the scene as authored, all at once.
  QList<QPointer<WarmUp>> warmUps;
  for (WarmUp* warmUp : incubator_->root->findChildren<WarmUp*>()) {
    warmUp->step = 0;
    warmUps.append(warmUp);
  }
  incubator_->curtain->setVisible(true);
  co_await NextFrame();
  for (const QPointer<WarmUp>& warmUp : warmUps) {
    for (int part = 1; warmUp && part < warmUp->parts; ++part) {
      warmUp->step = part;
      co_await NextFrame();
    }
    if (warmUp) warmUp->step = -1;
  }
}

float SceneLoad::Progress() const {
  if (isActivated_) return 1;
  if (IsReady()) return READY_PROGRESS;
  return incubator_ ? READY_PROGRESS / 2 : 0;
}

QQuickItem* SceneLoad::Activate() {
  if (!IsReady()) return nullptr;
  isActivated_ = true;
  auto* scene = static_cast<QQuickItem*>(incubator_->object());
  scene->setParent(parent_);
  scene->setParentItem(parent_);
  Destroy(incubator_->curtain);
  Lifecycle::Current().Release(scene);
  return scene;
}

}  // namespace engine
