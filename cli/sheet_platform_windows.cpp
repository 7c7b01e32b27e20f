#include "cli/sheet_platform.h"

#include <QByteArray>

namespace tarvel::cli {

// Windows' own platform needs no visible desktop and has the system's fonts;
// the offscreen one there looks for fonts in a folder of Qt's that is not
// installed, and a PDF laid out with it has no text.
void chooseSheetPlatform() {
    qputenv("QT_QPA_PLATFORM", "windows");
}

} // namespace tarvel::cli
