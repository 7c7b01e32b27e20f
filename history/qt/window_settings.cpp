/*
 * Opens the window program's settings, from a portable copy's .ini file or the user's own; each
 * call makes a new object, which the caller owns.
 */
#include "history/qt/window_settings.h"

#include "platform/program_place.h"

namespace tarvel::history {

std::unique_ptr<QSettings> windowSettings() {
    if (const auto& portable = platform::portablePlace())
        return std::make_unique<QSettings>(
            QString::fromStdU16String(portable->settings.u16string()), QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::UserScope, QStringLiteral("Kelvara"),
                                       QStringLiteral("tarvel-programmer"));
}

} // namespace tarvel::history
