/*
 * Recognises COM names in the forms people type and turns them into one spelling or into a device
 * path. Both public functions rest on portNumber, take only a result above zero as a COM name, and
 * hand back other text unchanged.
 */
#include "ports/port_names.h"

#include <charconv>

namespace tarvel {

namespace {

constexpr std::string_view kDevicePrefix = R"(\\.\)";
constexpr int kLastPort = 256;

bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// The port number of "COMn" (any case), or 0 when the text is no COM name.
int portNumber(std::string_view name) {
    // The size is tested first so that name[3] exists. Refusing a leading zero rules out COM03 as
    // well as COM0.
    if (name.size() < 4 || !sameLetters(name.substr(0, 3), "com") || name[3] == '0')
        return 0;
    int number = 0;
    const auto digits = name.substr(3);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // A number too large for int sets the error, and "COM3x" leaves the end short of the text.
    if (error != std::errc() || end != digits.data() + digits.size())
        return 0;
    return number <= kLastPort ? number : 0;
}

} // namespace

std::string windowsPortName(std::string_view typed) {
    std::string_view name = typed;
    if (name.starts_with(kDevicePrefix))
        name.remove_prefix(kDevicePrefix.size());
    if (name.ends_with(':'))
        name.remove_suffix(1);
    const int number = portNumber(name);
    // "COM-3" parses to a negative number, hence the test for more than zero. The fallback returns
    // `typed`, with any prefix or colon removed above still in place.
    return number > 0 ? "COM" + std::to_string(number) : std::string(typed);
}

std::string windowsDevicePath(std::string_view name) {
    const std::string canonical = windowsPortName(name);
    if (portNumber(canonical) > 0)
        return std::string(kDevicePrefix) + canonical;
    return std::string(name);
}

} // namespace tarvel
