#include "cli/sheet_platform.h"

#include <QByteArray>

namespace tarvel::cli {

// The offscreen platform asks fontconfig for the fonts, also from a shell
// without a display.
void chooseSheetPlatform() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace tarvel::cli
