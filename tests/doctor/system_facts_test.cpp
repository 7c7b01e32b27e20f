// This computer's facts: a port named on the command line that the system
// has is looked at, listed among its ports or not; one it lacks is told so.
#include "doctor/diagnosis.h"
#include "doctor/system_facts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <type_traits>

namespace tarvel::doctor {
namespace {

struct NamedPortCase {
    const char* port;
    bool there;
};

// Devices every system of its kind has without listing them as ports, and
// names none has.
constexpr bool kPosix = std::is_same_v<std::filesystem::path::value_type, char>;
constexpr NamedPortCase kPosixCases[] = {{"/dev/null", true}, {"/dev/ttyTARVEL-NONE", false}};
constexpr NamedPortCase kWindowsCases[] = {
    {"NUL", true}, {R"(\\.\NUL)", true}, {"COM249", false}, {R"(\\.\COM249)", false}};

bool toldMissing(const std::vector<Finding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding& f) { return f.cause == Cause::NoSuchPort; });
}

TEST(SystemFacts, ANamedPortTheSystemHasIsLookedAtListedOrNot) {
    const auto check = [](const auto& cases) {
        for (const NamedPortCase& c : cases) {
            const SystemFacts facts = systemFacts(c.port);
            const std::vector<Finding> findings = findingsFor(diagnose(facts), facts, c.port);
            EXPECT_EQ(toldMissing(findings), !c.there) << c.port;
        }
    };
    if constexpr (kPosix)
        check(kPosixCases);
    else
        check(kWindowsCases);
}

} // namespace
} // namespace tarvel::doctor
