#include "app/sheets/sheets.h"

#include "engine/scene/scene.h"
#include "sdk/local/stand_ins.h"

namespace app {
namespace {

// Keeps a sheet on the stage for as long as its stand-in has something to show.
class SheetSlot : public QObject {
 public:
  // The app object is the parent and so owns the slot.
  explicit SheetSlot(QString name) : QObject(engine::App()), name_(std::move(name)) {}

  void Close() {
    if (sheet_) sheet_->setVisible(false);
    // The pointer is cleared along with the call, so an Open right after this makes a new sheet.
    engine::Destroy(std::exchange(sheet_, nullptr));
  }

  void Open() {
    if (!sheet_) sheet_ = engine::Instantiate(name_, engine::Layer::Sheet);
  }

 private:
  QString name_;
  QPointer<QQuickItem> sheet_;
};

// Each request gets a fresh sheet.
template <class Prompt>
void Serve(Prompt& prompt, const QString& name) {
  auto* slot = new SheetSlot(name);
  prompt.OnPendingChanged.Listen(slot, [slot, &prompt] {
    slot->Close();
    if (prompt.Pending()) slot->Open();
  });
}

}  // namespace

void InstallSheets() {
  auto& standIns = sdk::local::StandIns::Current();
  Serve(standIns.ads.prompt, "App/AdSheetView");
  Serve(standIns.ads.debugger, "App/MediationSheetView");
  Serve(standIns.store.prompt, "App/StoreSheetView");
  Serve(standIns.googleSignIn.prompt, "App/AccountSheetView");
  Serve(standIns.review.prompt, "App/ReviewSheetView");
  Serve(standIns.sharing.prompt, "App/ShareSheetView");

  auto* slot = new SheetSlot("App/WebSheetView");
  // Unlike the prompts, a change from one page to another keeps the sheet, which listens for the
  // change and updates itself.
  standIns.webView.OnPageChanged.Listen(
      slot, [slot, &view = standIns.webView] { view.Page() ? slot->Open() : slot->Close(); });
}

}  // namespace app
