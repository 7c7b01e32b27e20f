#include "app/program.h"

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
    : window_({config_, line_, store_, portList(demo), paths_, boxes_, nullptr,
               [demo] { return portList(demo); }}) {}

} // namespace tarvel::app
