#pragma once
// What to tell the installer when a port does not open: who holds a busy
// port, which group may use a device, that a port has gone. The window and
// the command line show these same sentences.

#include "text/message.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvel {

struct PortHolder {
    int processId = 0;
    std::string program; // its file name, "minicom"
};

// What the system could tell about the programs holding a device.
struct HolderReport {
    std::vector<PortHolder> holders; // empty when none was seen
    // Every process could be looked at, so an empty list means nobody holds it
    // open (the port is then held through a lock file only).
    bool complete = false;
    bool modemManagerRunning = false;
};

// The group that owns a device, and where the user stands with it.
struct DeviceAccess {
    std::string owner;        // the owning user, "root"
    std::string group;        // "dialout"
    bool groupMayUse = true;  // the group may read and write the device
    bool userInGroup = false; // the user is listed as a member of the group
    std::string userName;     // the user running the program
};

namespace hints {
inline constexpr const char* kStopModemManager =
    TARVEL_MESSAGE("'sudo systemctl stop ModemManager' makes it leave the port alone.");
inline constexpr const char* kPortGone = TARVEL_MESSAGE(
    "The cable was unplugged, or the port has gone: plug the cable in and choose its port again.");
} // namespace hints

// "The port is in use by minicom (process 4242); close it and try again." The
// ModemManager sentence only when ModemManager holds the port, or when nobody
// could be seen holding it and ModemManager runs.
Message busyHint(const HolderReport& report);

// "The device belongs to the group dialout: join it with 'sudo usermod -aG
// dialout alice', then log out and in again." Empty when nothing is known.
Message permissionHint(const std::optional<DeviceAccess>& access);

} // namespace tarvel
