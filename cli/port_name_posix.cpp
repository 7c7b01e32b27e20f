/*
 * Puts "./" before a value that exists relative to the current folder; absolute paths, values
 * already starting with "./" or "../" and missing names come back unchanged.
 */
#include "cli/port_name.h"

#include <QFileInfo>

namespace tarvel::cli {

std::string unlistedPortName(const QString& value) {
    const std::string name = value.toStdString();
    if (!value.startsWith('/') && !value.startsWith(QLatin1String("./")) &&
        !value.startsWith(QLatin1String("../")) && QFileInfo::exists(value))
        return "./" + name;
    return name;
}

} // namespace tarvel::cli
