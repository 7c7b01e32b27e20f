/*
 * Shared plumbing for the command line: it checks arguments, writes output and turns failures into
 * text. Bad arguments are thrown as UsageError, while failed output or an unreadable configuration
 * is thrown as CommandFailure. Messages printed through report() carry the command name, which is
 * kept in one static string, so setCommandName() has to run before the first report that should
 * show it.
 */
#include "cli/cli_support.h"

#include "files/configuration_file.h"
#include "platform/file_system.h"

#include <QFile>

#include <filesystem>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tarvel::cli {

QString helpNaming(const QCommandLineParser& parser, const QString& name) {
    // Qt names the program file as it was started.
    QString text = parser.helpText();
    // Replaces what stands between "Usage: " (7 characters) and " [options]". In "Usage:
    // /usr/bin/tarvel [options]" end is 22, so 15 characters give way to name. Text of another
    // shape is returned unchanged.
    const qsizetype end = text.indexOf(" [options]");
    if (text.startsWith("Usage: ") && end > 0)
        text.replace(7, end - 7, name);
    return text;
}

void printCommandHelp(const QCommandLineParser& parser, const QStringList& args) {
    writeOut(helpNaming(parser, args.first()).toStdString());
}

// Returns false when help was asked for and printed, so the caller has nothing more to do. The
// first entry of args is taken as the command's name, not as an argument, so args must not be
// empty.
bool parseCommand(QCommandLineParser& parser, const QStringList& args, int positionals,
                  const char* positionalName, const char* positionalHelp) {
    const QCommandLineOption help({"h", "help"}, "Displays help for this command.");
    parser.addOption(help);
    if (positionals > 0)
        parser.addPositionalArgument(positionalName, positionalHelp);
    // parse() hands errors back, where process() would print them and exit the program.
    if (!parser.parse(args))
        throw UsageError{parser.errorText().toStdString()};
    // Tested before the arguments are counted, so that --help works without the required ones.
    if (parser.isSet(help)) {
        printCommandHelp(parser, args);
        return false;
    }
    const qsizetype given = parser.positionalArguments().size();
    if (given < positionals)
        throw UsageError{std::string("Missing ") + positionalName + "."};
    // The index equals the number expected, so it picks the first surplus argument: with 1
    // expected and 3 given, the second is named.
    if (given > positionals)
        throw UsageError{"Unexpected argument '" +
                         parser.positionalArguments().at(positionals).toStdString() + "'."};
    return true;
}

QString requiredValue(const QCommandLineParser& parser, const QString& option) {
    if (!parser.isSet(option))
        throw UsageError{"Missing --" + option.toStdString() + "."};
    return parser.value(option);
}

// An absent option gives nullopt, which callers can tell from a given 0; a malformed or
// out-of-range value throws. Both bounds are allowed values.
std::optional<long long> wholeNumber(const QCommandLineParser& parser, const QString& option,
                                     long long minimum, long long maximum) {
    if (!parser.isSet(option))
        return std::nullopt;
    bool ok = false;
    const long long value = parser.value(option).toLongLong(&ok);
    if (!ok || value < minimum || value > maximum)
        throw UsageError{"--" + option.toStdString() + " takes a whole number from " +
                         std::to_string(minimum) + " to " + std::to_string(maximum) + "."};
    return value;
}

std::chrono::milliseconds seconds(const QCommandLineParser& parser, const QString& option,
                                  std::chrono::milliseconds fallback) {
    if (!parser.isSet(option))
        return fallback;
    bool ok = false;
    const double value = parser.value(option).toDouble(&ok);
    // Written as !(value > 0) so that NaN is refused too, since every comparison with it is false.
    // The upper limit is one day.
    if (!ok || !(value > 0) || value > 86400)
        throw UsageError{"--" + option.toStdString() + " takes a number of seconds above 0."};
    // Adding 0.5 before the cast rounds to the nearest millisecond: 0.0016 s becomes 2.1 and then
    // 2 ms.
    return std::chrono::milliseconds(static_cast<long long>(value * 1000 + 0.5));
}

void writeOut(std::string_view bytes) {
    // Cleared first so that an older error isn't reported as the cause of this one.
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
    // fwrite may merely fill the buffer, so a full disk can show up only at the flush. The flush
    // stands first in the condition to run even after a short write.
    if (std::fflush(stdout) != 0 || !written) {
        // Saved before other calls can change errno. Clearing the stream's error flag then lets
        // later output start afresh.
        const int code = errno;
        std::clearerr(stdout);
        throw CommandFailure{"Can't write to standard output (" +
                                 std::string(code != 0 ? std::strerror(code) : "write error") +
                                 ").",
                             {}};
    }
}

// Failures are ignored, as there is no further stream to report them on.
void writeErr(std::string_view bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stderr);
    std::fflush(stderr);
}

namespace {

std::string& commandName() {
    static std::string name = "tarvel";
    return name;
}

// A sentence ends with a full stop, unless it ends with its own mark already.
std::string sentence(std::string text) {
    if (!text.empty() && text.back() != '.' && text.back() != '!' && text.back() != '?')
        text += '.';
    return text;
}

} // namespace

void setCommandName(std::string name) {
    commandName() = std::move(name);
}

void report(const std::string& message, const std::string& hint) {
    const std::string prefix = commandName() + ": ";
    // A message that ends its own line, such as help text, is kept as it is, and the hint follows
    // on a line of its own. Otherwise both are joined: "No port" and "Try --port" become "tarvel:
    // No port. Try --port."
    if (message.ends_with('\n'))
        writeErr(prefix + message + (hint.empty() ? "" : sentence(hint) + "\n"));
    else if (hint.empty())
        writeErr(prefix + sentence(message) + "\n");
    else
        writeErr(prefix + sentence(message) + " " + sentence(hint) + "\n");
}

std::string hexDigits(const unsigned char* bytes, std::size_t count) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        // High half first, so 0x3F gives "3F".
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
    }
    return text;
}

namespace {

namespace fs = std::filesystem;

// Goes through UTF-16 so that the path class converts to the system's own encoding.
fs::path pathOf(const QString& path) {
    return fs::path(path.toStdU16String());
}

std::string systemText(int code) {
    return std::strerror(code);
}

} // namespace

// Finds the reason by trying the file again, and returns an empty string if it opens this time.
std::string whyNotReadable(const QString& text) {
    const fs::path path = pathOf(text);
    std::error_code ec;
    const fs::file_status status = platform::fileStatus(path, ec);
    if (!fs::exists(status))
        return systemText(ENOENT);
    // Tested before opening, because on POSIX systems a directory can be opened for reading
    // without an error.
    if (fs::is_directory(status))
        return systemText(EISDIR);
    errno = 0;
    std::FILE* file = platform::openForReading(path);
    if (!file)
        return systemText(errno);
    std::fclose(file);
    return {};
}

std::string withReason(const std::string& message, const std::string& reason) {
    return reason.empty() ? message : message + " (" + reason + ")";
}

Configuration openFile(const QString& path) {
    Configuration config;
    try {
        openConfiguration(config, pathOf(path));
    } catch (const FileError& e) {
        const std::string message = e.what();
        // Only failures to open get a system reason added; other messages, about the content for
        // instance, pass through as they are. The file may have become readable since, and then
        // withReason() leaves the message bare.
        throw CommandFailure{message.starts_with("Unable to open")
                                 ? withReason(message, whyNotReadable(path))
                                 : message,
                             {}};
    }
    return config;
}

} // namespace tarvel::cli
