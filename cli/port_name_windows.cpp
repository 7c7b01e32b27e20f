#include "cli/port_name.h"

#include "ports/port_names.h"

namespace tarvel::cli {

std::string unlistedPortName(const QString& value) {
    // No file test here: Windows answers for COM1 to COM9 in every folder.
    return windowsPortName(value.toStdString());
}

} // namespace tarvel::cli
