/*
 * Queues popup requests and shows them one at a time, in the order of their priority keys and then
 * of arrival. ShowNextPopup takes the first request that the current page allows, and the wrapped
 * onClosed leads back to it. While isShowingPopup is set, new requests and page changes only
 * update the queue's state.
 */
#include "overlays/popups/popup_manager.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "overlays/popups/popup.h"

namespace overlays {
namespace {

struct Factory {
  std::map<PopupType, QString> popupTypes = {
      {PopupType::Info, "Overlays/InfoPopup"},
      {PopupType::Error, "Overlays/ErrorPopup"},
      {PopupType::ProcessTimeInfo, "Overlays/ProcessTimeInfo"},
      {PopupType::SessionExpired, "Overlays/SessionExpiredPopup"},
      {PopupType::Maintenance, "Overlays/MaintenancePopup"},
  };
  // One object per type, made when first needed; if it is destroyed, the pointer turns null and
  // CreatePopup makes another.
  std::map<PopupType, QPointer<IPopup>> popups;
};

struct Queue {
  std::multimap<PopupPriority, PopupRequest> waiting;  // equal keys keep their order
  bool isShowingPopup = false;
  bool isPageValidForPopup = false;
};

Queue& TheQueue() { return engine::PerRun<Queue>(); }

void ShowNextPopup();

void OnPopupClosed() {
  TheQueue().isShowingPopup = false;
  ShowNextPopup();
}

void ShowNextPopup() {
  Queue& queue = TheQueue();
  // Away from a valid page, a showInstant request passes those waiting ahead of it, which keep
  // their places.
  const auto next = std::ranges::find_if(
      queue.waiting, [&](const auto& entry) { return queue.isPageValidForPopup || entry.second.showInstant; });
  queue.isShowingPopup = next != queue.waiting.end();
  if (!queue.isShowingPopup) return;

  // Taken out of the queue before it is shown, so that it cannot be picked a second time.
  PopupRequest request = std::move(queue.waiting.extract(next).mapped());
  // The caller's own callback runs first, while isShowingPopup is still true. A popup it asks for
  // is therefore queued with the others, and OnPopupClosed then picks the next by priority.
  request.onClosed = {engine::App(), [onClosed = request.onClosed] {
                        onClosed();
                        OnPopupClosed();
                      }};
  if (IPopup* popup = PopupFactory::CreatePopup(request.popupType)) {
    popup->Show(std::move(request));
  } else {
    // Its caller may be waiting for the close with the input locked.
    request.onClosed();
  }
}

}  // namespace

// Adds a type or replaces its template; a popup object that already exists for the type stays in
// use.
void PopupFactory::Register(PopupType type, const QString& templateName) {
  engine::PerRun<Factory>().popupTypes[type] = templateName;
}

IPopup* PopupFactory::CreatePopup(PopupType type) {
  auto& [popupTypes, popups] = engine::PerRun<Factory>();
  const auto row = popupTypes.find(type);
  if (row == popupTypes.end()) {
    engine::log::Error("There is no popup of the kind " + engine::NameOf(type));
    return nullptr;
  }
  QPointer<IPopup>& popup = popups[type];
  if (!popup) popup = engine::Instantiate<IPopup>(row->second, engine::Layer::Popup, {{"visible", false}});
  return popup;
}

void PopupManager::ShowPopup(PopupRequest request) {
  const PopupPriority priority = request.popupPriority;
  TheQueue().waiting.emplace(priority, std::move(request));
  if (!IsShowingPopup()) ShowNextPopup();
}

bool PopupManager::IsShowingPopup() { return TheQueue().isShowingPopup; }

void PopupManager::OnPlatformStateChanged(foundation::PlatformState state) {
  using enum foundation::PlatformState;
  // Leaving a valid page does not close the popup on the screen; it only holds back the next ones.
  TheQueue().isPageValidForPopup = state == PlatformTournament || state == PlatformGames;
  if (!IsShowingPopup()) ShowNextPopup();
}

}  // namespace overlays
