#include "ports/port_problems.h"

#include <algorithm>

namespace tarvel {
namespace {

constexpr const char* kModemManager = "ModemManager";

std::string named(const PortHolder& holder) {
    return holder.program + " (process " + std::to_string(holder.processId) + ")";
}

} // namespace

std::string busyHint(const HolderReport& report) {
    const auto modemManager =
        std::find_if(report.holders.begin(), report.holders.end(),
                     [](const PortHolder& h) { return h.program == kModemManager; });
    if (modemManager != report.holders.end())
        return named(*modemManager) + " holds the port; " + hints::kStopModemManager;
    if (!report.holders.empty()) {
        std::string who;
        for (const PortHolder& holder : report.holders)
            who += (who.empty() ? "" : ", ") + named(holder);
        return "The port is in use by " + who + "; close it and try again.";
    }
    if (!report.complete && report.modemManagerRunning)
        return "Another program is using the port, probably ModemManager, which takes USB serial "
               "adapters; " +
               std::string(hints::kStopModemManager);
    return "Another program is using the port; close it and try again.";
}

std::string permissionHint(const std::optional<DeviceAccess>& access) {
    if (!access)
        return {};
    if (!access->groupMayUse)
        return "Only " + access->owner + " may use the device.";
    if (access->userInGroup)
        return "You are in the group " + access->group +
               ", which may use the device, but this session started before you joined it: log "
               "out and in again.";
    return "The device belongs to the group " + access->group +
           ": join it with 'sudo usermod -aG " + access->group + " " + access->userName +
           "', then log out and in again.";
}

} // namespace tarvel
