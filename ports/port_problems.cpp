/*
 * Composes the help for a busy or forbidden port from facts the caller has gathered. Both hints
 * test their cases in order and return at the first that fits, so moving a test changes which
 * sentence is shown. Holders and commands are Messages themselves, passed as arguments to the
 * outer sentence.
 */
#include "ports/port_problems.h"

#include <algorithm>

namespace tarvel {
namespace {

constexpr const char* kModemManager = "ModemManager";

Message named(const PortHolder& holder) {
    return Message(TARVEL_MESSAGE("%1 (process %2)"),
                   {holder.program, std::to_string(holder.processId)});
}

} // namespace

Message busyHint(const HolderReport& report) {
    // Searches all holders, so ModemManager decides the hint even when another program is listed
    // before it.
    const auto modemManager =
        std::find_if(report.holders.begin(), report.holders.end(),
                     [](const PortHolder& h) { return h.program == kModemManager; });
    if (modemManager != report.holders.end())
        return Message(TARVEL_MESSAGE("%1 holds the port; %2"),
                       {named(*modemManager), Message(hints::kStopModemManager)});
    if (!report.holders.empty()) {
        // Each round wraps the text so far as the first argument of a new Message, so three
        // holders grow from "A" to "A, B" to "A, B, C".
        Message who = named(report.holders.front());
        for (std::size_t i = 1; i < report.holders.size(); ++i)
            who = Message(TARVEL_MESSAGE("%1, %2"), {who, named(report.holders[i])});
        return Message(TARVEL_MESSAGE("The port is in use by %1; close it and try again."), {who});
    }
    // No holder was seen, but some processes could not be looked at, so this is worded as a guess.
    // After a complete look ModemManager is not mentioned.
    if (!report.complete && report.modemManagerRunning)
        return Message(TARVEL_MESSAGE("Another program is using the port, probably ModemManager, "
                                      "which takes USB serial adapters; %1"),
                       {Message(hints::kStopModemManager)});
    return Message(TARVEL_MESSAGE("Another program is using the port; close it and try again."));
}

Message permissionHint(const std::optional<DeviceAccess>& access) {
    if (!access)
        return {};
    // Tested before membership, because belonging to the group is no help when the group itself
    // may not use the device.
    if (!access->groupMayUse)
        return Message(TARVEL_MESSAGE("Only %1 may use the device."), {access->owner});
    // A listed member gains nothing from joining again, so this case has to come before the
    // usermod advice.
    if (access->userInGroup)
        return Message(TARVEL_MESSAGE("You are in the group %1, which may use the device, but this "
                                      "session started before you joined it: log out and in "
                                      "again."),
                       {access->group});
    return Message(TARVEL_MESSAGE("The device belongs to the group %1: join it with 'sudo usermod "
                                  "-aG %1 %2', then log out and in again."),
                   {access->group, access->userName});
}

} // namespace tarvel
