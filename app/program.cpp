#include "app/program.h"

#include "history/qt/history_place.h"
#include "link/qt/serial_ports.h"

namespace tarvel::app {
namespace {

std::vector<PortEntry> portList(bool demo) {
    std::vector<PortEntry> ports = systemSerialPorts();
    if (demo)
        ports.push_back(demoPortEntry());
    return ports;
}

} // namespace

Program::Program(bool demo)
    : history_(history::historyFolder()), transfers_(history_, history::currentMoment),
      window_({config_, line_, store_, portList(demo), paths_, boxes_}) {
    window_.setHistory(&transfers_);
}

} // namespace tarvel::app
