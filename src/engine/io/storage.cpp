/*
 * Reads embedded assets, and reads and writes files below the data folder that OpenFolder sets for
 * the run. Relative paths pass through Locate, which answers with an empty string for a refused
 * one, and callers treat that as a failure or as an absent file. Writes go to a draft that is
 * synced and then renamed over the target; OpenFolder clears away drafts that an earlier run left
 * behind. The async versions do the same work before they first suspend.
 */
#include "engine/io/storage.h"

#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace engine {

QString AssetPath(const QString& path) { return ":/qt/qml/Zinto/" + path; }

// The asset path already starts with a colon, so "Ui/art/token.svg" becomes
// "qrc:/qt/qml/Zinto/Ui/art/token.svg".
QUrl AssetUrl(const QString& path) { return QUrl("qrc" + AssetPath(path)); }

QByteArray ReadAsset(const QString& path) {
  QFile file(AssetPath(path));
  if (file.open(QIODevice::ReadOnly)) return file.readAll();
  log::Fault("There is no asset " + path);
  return {};
}

namespace storage {
namespace {

constexpr auto OWNER_ONLY = QFile::ReadOwner | QFile::WriteOwner;
constexpr auto OTHERS =
    QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

struct State {
  QString folder;
};

// Empty for a path that is refused.
QString Locate(const QString& path) {
  const QString& folder = PerRun<State>().folder;
  // Compares whole segments, so "a..b" is a fine name, while "saves/../x" is refused even though
  // it would stay inside. Before a folder is set, every path is refused.
  if (!folder.isEmpty() && !path.startsWith('/') && !path.contains(QChar(0)) && !path.split('/').contains("..")) {
    return folder + '/' + path;
  }
  log::Error("Refused a path outside the data folder: " + path);
  return {};
}

// QFile::rename will not replace an existing file, whereas this rename does so in one step.
bool Replace(const QString& draft, const QString& file, std::error_code& failure) {
  std::filesystem::rename(QFile::encodeName(draft).toStdString(), QFile::encodeName(file).toStdString(), failure);
  return !failure;
}

// Climbs to the nearest folder that exists, then makes the missing ones on the way back, giving
// each owner-only rights. The comparison with the folder above ends the climb at the root, which
// is its own parent.
bool MakeFolderAt(const QString& location) {
  if (QFileInfo(location).isDir()) return true;
  const QString above = QFileInfo(location).path();
  return above != location && MakeFolderAt(above) && QDir().mkdir(location, OWNER_ONLY | QFile::ExeOwner);
}

// A file is replaced by writing its new content to a draft beside it and renaming that over it, so a kill between the
// two leaves the draft, next to NAME and readable by its owner alone. The mark is ours, so that no copy that a person
// or another program made is taken for one.
constexpr const char* DRAFT_MARK = ".zinto-draft-";

void RemoveInterruptedWrites(const QString& folder) {
  // The six characters are what QTemporaryFile puts in place of XXXXXX in Write.
  // "save.json.zinto-draft-aBcDeF" matches and captures "save.json".
  const QRegularExpression temporary(QString(R"(^(.+)%1[A-Za-z0-9]{6}$)").arg(QRegularExpression::escape(DRAFT_MARK)));
  for (QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
       files.hasNext();) {
    const QFileInfo file = files.nextFileInfo();
    const QRegularExpressionMatch name = temporary.match(file.fileName());
    // A draft is removed only if the file it was meant to replace exists; one left by the first
    // write of a file stays.
    if (!name.hasMatch() || (file.permissions() & OTHERS) || !QFileInfo(file.dir(), name.captured(1)).isFile()) {
      continue;
    }
    const QString path = QDir(folder).relativeFilePath(file.filePath());
    QFile::remove(file.filePath()) ? log::Warning("Removed " + path + ", left by a write that was cut short.")
                                   : log::Error("Could not remove " + path + ", left by a write that was cut short.");
  }
}

}  // namespace

bool Exists(const QString& path) { return QFileInfo(Locate(path)).isFile(); }

std::optional<QByteArray> Read(const QString& path) {
  // Absence is an ordinary answer and is not logged here; failing to open a file that exists is.
  if (!Exists(path)) return std::nullopt;
  QFile file(Locate(path));
  if (file.open(QIODevice::ReadOnly)) return file.readAll();
  log::Error(QString("Could not read %1: %2").arg(path, file.errorString()));
  return std::nullopt;
}

bool Write(const QString& path, const QByteArray& bytes) {
  const QString location = Locate(path);
  if (location.isEmpty()) return false;
  // Readable by its owner alone from the start, and renamed over the file once it is on the disk.
  QTemporaryFile draft(location + DRAFT_MARK + "XXXXXX");
  std::error_code failure;
  // The order matters, and the first failure stops the chain. Flush hands Qt's buffer to the
  // system and fsync puts it on the disk; renaming before that could leave the file's name on
  // incomplete content after a power cut.
  const bool isWritten = MakeFolderAt(QFileInfo(location).path()) && draft.open() &&
                         draft.write(bytes) == bytes.size() && draft.flush() && fsync(draft.handle()) == 0 &&
                         Replace(draft.fileName(), location, failure);
  // After a failure the draft is deleted along with this object. After the rename its old name is
  // no longer this object's to delete.
  draft.setAutoRemove(!isWritten);
  if (!isWritten) {
    const QString why = failure ? QString::fromStdString(failure.message()) : draft.errorString();
    log::Error(QString("Could not write %1: %2").arg(path, why));
  }
  return isWritten;
}

bool MakeFolder(const QString& folder) {
  const QString location = Locate(folder);
  if (location.isEmpty()) return false;
  if (MakeFolderAt(location)) return true;
  log::Error("Could not make the folder " + folder);
  return false;
}

void Delete(const QString& path) {
  if (Exists(path) && !QFile::remove(Locate(path))) log::Error("Could not delete " + path);
}

QStringList List(const QString& folder) {
  const QString location = Locate(folder);
  // QDir takes an empty path for the working directory, so a refused folder must not reach it.
  return location.isEmpty() ? QStringList() : QDir(location).entryList(QDir::Files, QDir::Name);
}

Task<std::optional<QByteArray>> ReadAsync(QString path) {
  // The read comes before the suspension, so a later Write cannot change the answer. The path is
  // taken by value because the coroutine can outlive the caller's argument.
  auto bytes = Read(path);
  co_await NextFrame();
  co_return bytes;
}

Task<bool> WriteAsync(QString path, QByteArray bytes) {
  const bool isWritten = Write(path, bytes);
  co_await NextFrame();
  co_return isWritten;
}

void ReportDamaged(const QString& path) { log::Error(path + " is damaged, and is treated as absent."); }

QString SetAside(const QString& path) {
  const QString location = Locate(path);
  if (location.isEmpty()) return {};
  QString aside = path + ".damaged";
  // Earlier damaged copies are kept: the names tried are ".damaged", then ".damaged-2",
  // ".damaged-3" and so on.
  for (int number = 2; QFileInfo::exists(Locate(aside)); ++number) {
    aside = QString("%1.damaged-%2").arg(path).arg(number);
  }
  if (QFile::rename(location, Locate(aside))) {
    // A rename keeps the old permissions, which may have been wider than those Write gives.
    QFile::setPermissions(Locate(aside), OWNER_ONLY);
    log::Error(QString("%1 is damaged, and is treated as absent; it was moved to %2.").arg(path, Locate(aside)));
    return aside;
  }
  log::Error(path + " is damaged, and is treated as absent; it could not be set aside.");
  return {};
}

void detail::OpenFolder(const QString& folder) {
  // Set before the sweep; an empty folder closes the storage, as Locate then refuses what it is
  // given.
  PerRun<State>().folder = folder;
  if (!folder.isEmpty()) RemoveInterruptedWrites(folder);
}

}  // namespace storage
}  // namespace engine
