// doctor: why a cable gives no usable port, and what to do about it.
#include "cli/cli_support.h"
#include "cli/commands.h"

#include "doctor/diagnosis.h"
#include "doctor/linux_facts.h"

#include <nlohmann/json.hpp>

namespace tarvel::cli {
namespace {

// A recorded Linux tree (sys, run/udev, proc, udev rules) in place of this
// computer's, for tests; its ports are free and may be used.
doctor::SystemFacts factsToLookAt(const std::string& port) {
    const QString fake = qEnvironmentVariable("TARVEL_FAKE_SYSTEM");
    // An empty value counts the same as an unset variable. With a recorded tree `port` plays no
    // part here; narrowing the result to that port is left to findingsFor in runDoctor.
    if (fake.isEmpty())
        return doctor::systemFacts(port);
    const doctor::PortUsers free{[](const std::string&) {
                                     return HolderReport{{}, true, false};
                                 },
                                 [](const std::string&) { return std::optional<DeviceAccess>(); },
                                 [](const std::string&) { return true; }};
    return doctor::linuxFacts(fake.toStdString(), free);
}

} // namespace

int runDoctor(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Looks for what keeps a cable from giving a usable port (a service that takes the "
        "adapter, a missing driver, a port held by another program, missing rights) and says "
        "what to do. Exit 0 when nothing is wrong, 1 when a cause was found.");
    const QCommandLineOption port("port", "Look at this port only (a name or a path).", "PORT");
    const QCommandLineOption json("json", "Print a JSON array of {port, device, cause, advice}.");
    parser.addOptions({port, json});
    if (!parseCommand(parser, args, 0, "", ""))
        return kSuccess;
    const std::string named = parser.value(port).toStdString();
    // An empty name stands for "all ports" from here on, so an explicit --port "" has to be
    // refused or it would silently widen the search.
    if (parser.isSet(port) && named.empty())
        throw UsageError{"--port needs a port's name or path."};

    const doctor::SystemFacts facts = factsToLookAt(named);
    std::vector<doctor::Finding> findings = doctor::diagnose(facts);
    if (!named.empty())
        findings = doctor::findingsFor(findings, facts, named);

    if (parser.isSet(json)) {
        // Made an array explicitly so that no findings print as "[]"; a default json value would
        // print as "null".
        nlohmann::json list = nlohmann::json::array();
        for (const doctor::Finding& f : findings)
            list.push_back({{"port", f.port},
                            {"device", f.device},
                            {"cause", f.what.english()},
                            {"advice", f.advice.english()}});
        writeOut(list.dump(2) + "\n");
    } else {
        writeOut(doctor::findingsText(findings, facts));
    }
    // Both output forms share this exit status. It is taken after the narrowing to one port, so
    // with --port a cause that findingsFor leaves out does not make the command fail.
    return findings.empty() ? kSuccess : kFailure;
}

} // namespace tarvel::cli
