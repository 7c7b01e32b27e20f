// Linux: the facts under "/", with the holders and access from ports/system.
#include "doctor/linux_facts.h"
#include "ports/system/device_users.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace tarvel::doctor {
namespace {

// Asks with the process's real user id and does not open the port; a path that does not exist also
// gives false.
bool mayUse(const std::string& path) {
    return ::access(path.c_str(), R_OK | W_OK) == 0;
}

// Calls all three callbacks unchecked, so `users` must have each one set. "ttyUSB0" becomes the
// path "/dev/ttyUSB0"; a full path is kept, and its last part becomes the name.
PortFacts portAt(const std::string& name, const PortUsers& users) {
    PortFacts port;
    port.path = name.starts_with('/') ? name : "/dev/" + name;
    port.name = port.path.substr(port.path.rfind('/') + 1);
    port.holders = users.holders(port.path);
    port.access = users.access(port.path);
    port.mayUse = users.mayUse(port.path);
    return port;
}

} // namespace

SystemFacts systemFacts(const std::string& extraPort) {
    const PortUsers users{deviceHolders, deviceAccess, mayUse};
    SystemFacts facts = linuxFacts("/", users);
    struct stat node {};
    if (extraPort.empty())
        return facts;
    PortFacts extra = portAt(extraPort, users);
    const bool known = std::any_of(facts.ports.begin(), facts.ports.end(), [&](const PortFacts& p) {
        return p.path == extra.path || p.name == extraPort;
    });
    // The node must exist, so a mistyped name adds no port and can still be reported as missing.
    if (!known && ::stat(extra.path.c_str(), &node) == 0)
        facts.ports.push_back(std::move(extra));
    return facts;
}

} // namespace tarvel::doctor
