// The name of the user running the program, which every record of who did
// what falls back on: told by the account itself when the environment names
// no user (a service, a clean shell), never left to a folder's name.
#include "platform/process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace tarvel::platform {
namespace {

void setVariable(const char* name, const std::optional<std::string>& value) {
#ifdef _WIN32
    _putenv_s(name, value ? value->c_str() : "");
#else
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
#endif
}

TEST(UserName, TheAccountNamesItselfWhenTheEnvironmentNamesNoUser) {
    const std::string named = userName();
    ASSERT_FALSE(named.empty());
    std::vector<std::pair<const char*, std::optional<std::string>>> kept;
    for (const char* variable : {"USER", "LOGNAME", "USERNAME"}) {
        const char* value = std::getenv(variable);
        kept.emplace_back(variable, value ? std::optional<std::string>(value) : std::nullopt);
        setVariable(variable, std::nullopt);
    }
    const std::string account = userName();
    for (const auto& [variable, value] : kept)
        setVariable(variable, value);
    EXPECT_FALSE(account.empty());
}

} // namespace
} // namespace tarvel::platform
