#pragma once
// The serial ports the commands see, and what a --port value opens.

#include "ports/port_entry.h"

#include <QString>

#include <string>
#include <vector>

namespace tarvel::cli {

// The system's serial ports. A test may put a list of its own in their place:
// the JSON of `tarvel ports --json` in the file that TARVEL_FAKE_PORTS names.
std::vector<PortEntry> listedPorts();

// The port a --port value names, as the line opens it. "auto" is the
// remembered cable wherever it is now, else the only USB-serial adapter; with
// none or several a CommandFailure names the candidates. A value that names no
// listed port but an existing path relative to the current folder is that
// path. Any other value stays as it is.
std::string portToOpen(const QString& value);

// Whether the port is there now: a device the system has by that name (a
// path that exists, a link to one; on Windows a device name, listed or not),
// or a port the system lists by that name or path.
bool portIsThere(const std::string& port);

} // namespace tarvel::cli
