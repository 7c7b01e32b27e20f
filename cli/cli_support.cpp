#include "cli/cli_support.h"

#include "files/configuration_file.h"

#include <filesystem>

#include <cstdio>

namespace tarvel::cli {

bool parseCommand(QCommandLineParser& parser, const QStringList& args, int positionals,
                  const char* positionalName, const char* positionalHelp) {
    const QCommandLineOption help({"h", "help"}, "Displays help for this command.");
    parser.addOption(help);
    if (positionals > 0)
        parser.addPositionalArgument(positionalName, positionalHelp);
    if (!parser.parse(args))
        throw UsageError{parser.errorText().toStdString()};
    if (parser.isSet(help)) {
        // Qt names the program file; the usage line names the command.
        QString text = parser.helpText();
        const qsizetype end = text.indexOf(" [options]");
        if (text.startsWith("Usage: ") && end > 0)
            text.replace(7, end - 7, args.first());
        writeOut(text.toStdString());
        return false;
    }
    const qsizetype given = parser.positionalArguments().size();
    if (given < positionals)
        throw UsageError{std::string("Missing ") + positionalName + "."};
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
    if (!ok || !(value > 0) || value > 86400)
        throw UsageError{"--" + option.toStdString() + " takes a number of seconds above 0."};
    return std::chrono::milliseconds(static_cast<long long>(value * 1000 + 0.5));
}

void writeOut(std::string_view bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

void writeErr(std::string_view bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stderr);
    std::fflush(stderr);
}

void report(const std::string& message, const std::string& hint) {
    if (hint.empty())
        writeErr(message.ends_with('\n') ? message : message + "\n");
    else if (message.ends_with('\n'))
        writeErr(message + hint + "\n");
    else
        writeErr(message + " " + hint + "\n");
}

std::string hexDigits(const unsigned char* bytes, std::size_t count) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
    }
    return text;
}

Configuration openFile(const QString& path) {
    Configuration config;
    try {
        openConfiguration(config, std::filesystem::path(path.toStdString()));
    } catch (const FileError& e) {
        throw CommandFailure{e.what(), {}};
    }
    return config;
}

} // namespace tarvel::cli
