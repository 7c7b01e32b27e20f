#pragma once
// The cable doctor: from what the system knows, each known reason why a cable
// gives no usable port, with what the installer can do about it. The window's
// Check the cable... and `tarvel doctor` show these same findings.

#include "doctor/system_facts.h"
#include "text/message.h"

#include <string>
#include <vector>

namespace tarvel::doctor {

enum class Cause {
    BrlttyHolds,        // brltty took the adapter: no tty
    BrlttyMayClaim,     // brltty's rules take adapters of this kind
    ModemManagerProbes, // ModemManager runs and is not told to leave the port alone
    NoPermission,       // the user may not open the port
    Held,               // another program holds the port
    NoDriver,           // a USB serial adapter without a port (Linux: no driver bound)
    NoComPort,          // Windows: an adapter without a COM port, with its problem code
    ProlificRefused,    // Windows: the Prolific driver refuses the chip
    FtdiProductZero,    // an FTDI chip whose product id was erased
    NoSuchPort,         // the port asked about is not on this computer
};

struct Finding {
    std::string port;   // the port's name; empty for an adapter without one
    std::string device; // "WCH CH340 (1a86:7523)"; empty for a port of no USB device
    Cause cause;
    Message what;   // what is wrong
    Message advice; // what to do
};

// Every finding, adapters in the facts' order, then their ports.
std::vector<Finding> diagnose(const SystemFacts& facts);

// The findings that concern `port` (a name or path): its own, and those of
// adapters without a port, which may be the one meant; for a port the system
// does not have, that first.
std::vector<Finding> findingsFor(const std::vector<Finding>& findings, const SystemFacts& facts,
                                 const std::string& port);

// "WCH CH340 (1a86:7523)", or "USB device 1234:5678" for a chip of no name.
std::string deviceText(const UsbIds& ids);

} // namespace tarvel::doctor

namespace tarvel::doctor {

// What was looked at: "ttyUSB0 (WCH CH340 (1a86:7523))" for each port, then
// each adapter that has no port.
std::vector<std::string> lookedAt(const SystemFacts& facts);

// The findings in English, each as "PORT, DEVICE: what\n  advice\n"; when there
// are none, one line naming the adapters and ports that were looked at.
std::string findingsText(const std::vector<Finding>& findings, const SystemFacts& facts);

} // namespace tarvel::doctor
