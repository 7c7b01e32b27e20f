#include "cli/sheet_platform.h"

#include <QByteArray>
#include <QDir>

#include <sys/stat.h>
#include <unistd.h>

namespace tarvel::cli {
namespace {

// A folder of the user's own, not readable by others: made when missing, and
// taken only when it is the user's with no access for anyone else.
bool privateFolder(const QByteArray& path) {
    if (::mkdir(path.constData(), 0700) == 0)
        return true;
    struct stat found {};
    return ::lstat(path.constData(), &found) == 0 && S_ISDIR(found.st_mode) &&
           found.st_uid == ::getuid() && (found.st_mode & 077) == 0;
}

} // namespace

// The offscreen platform asks fontconfig for the fonts, also from a shell
// without a display. Outside a desktop session (no XDG_RUNTIME_DIR) Qt would
// take a folder of the user's in the temporary folder and warn on stderr on
// every run; naming that folder itself keeps the warning off the terminal.
void chooseSheetPlatform() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QByteArray folder =
        QFile::encodeName(QDir::tempPath() + QStringLiteral("/runtime-%1").arg(::getuid()));
    if (privateFolder(folder))
        qputenv("XDG_RUNTIME_DIR", folder);
}

} // namespace tarvel::cli
