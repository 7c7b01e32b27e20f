/*
 * Defines --codepage once and turns the parsed command line into one code page; a set option wins,
 * and the default is not even looked up then.
 */
#include "cli/code_page_option.h"

#include "cli/cli_support.h"

namespace tarvel::cli {

const QCommandLineOption& codePageOption() {
    // Built on the first call and kept, so the reference stays valid for the parser and for the
    // later lookup in chosenCodePage.
    static const QCommandLineOption option(
        "codepage",
        QString::fromStdString("The code page of the texts' bytes: " + text::codePageNames() +
                               " (default: TARVEL_CODEPAGE, else the system's)."),
        "NAME");
    return option;
}

text::CodePage chosenCodePage(const QCommandLineParser& parser) {
    if (parser.isSet(codePageOption())) {
        const std::string name = parser.value(codePageOption()).toStdString();
        if (const auto page = text::codePageNamed(name))
            return *page;
        throw UsageError{"--codepage takes " + text::codePageNames() + ", not '" + name + "'."};
    }
    const text::DefaultCodePage chosen = text::defaultCodePage();
    if (!chosen.problem.empty())
        throw UsageError{chosen.problem + "; it takes " + text::codePageNames() + "."};
    return chosen.page;
}

} // namespace tarvel::cli
