#pragma once
// A plan of many dialers: a CSV file with a header row. A `site` column names
// the configuration each row starts from (a site of the library or a .tvl
// file), a `template` column a template applied over it; every other column
// is a field key whose cells set that field for their row. An empty cell
// leaves the field as the site or template has it. Rows are counted from 1
// below the header.

#include "model/configuration.h"
#include "text/code_page.h"
#include "text/message.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvel::batch {

inline constexpr const char* kSiteColumn = "site";
inline constexpr const char* kTemplateColumn = "template";

// A plan that cannot be read at all; what() names the file and why.
class PlanError : public MessageError {
public:
    using MessageError::MessageError;
};

struct PlanRow {
    int number = 0; // from 1, the first row below the header
    int line = 0;   // the line of the file it starts on
    std::vector<std::string> cells;
};

struct Plan {
    std::filesystem::path file;
    std::vector<std::string> columns;
    std::vector<PlanRow> rows;
};

// Throws PlanError when the file cannot be read, is no CSV, is no UTF-8 or has
// no header row.
Plan readPlan(const std::filesystem::path& file);

// One thing wrong with a row (or, with row 0, with the header), by key: a
// column name or a field key.
struct PlanProblem {
    int row = 0;
    std::string key;
    Message message;
    friend bool operator==(const PlanProblem&, const PlanProblem&) = default;
};

// "row 3, editTCV1_1: 20 characters; the dialer takes 14"; "header, x: ...":
// as a message for the window's language, and its English.
Message problemMessage(const PlanProblem& problem);
std::string problemText(const PlanProblem& problem);

// The site a `site` cell names: its configuration, its file, and when the
// file is a site of the library (or holds a [Site] section) the site's name
// and address, UTF-8.
struct SiteSource {
    Configuration config;
    std::filesystem::path file;
    std::string name; // empty for a plain configuration file
    std::string address;
};

// Where the configurations of the `site` and `template` cells come from.
class ConfigurationSources {
public:
    virtual ~ConfigurationSources() = default;
    // The site a site cell names. Throws std::runtime_error (a MessageError
    // says it in the window's language too) whose what() says why there is none.
    virtual SiteSource site(const std::string& name) = 0;
    // Writes the fields the named template sets into `config`. Throws
    // std::runtime_error whose what() says why it cannot.
    virtual void applyTemplate(const std::string& name, Configuration& config) = 0;
};

// A row built as a send would take it.
struct BuiltRow {
    int number = 0;
    // The site's name, else the site cell, or the template cell of a plan without sites.
    std::string site;
    Configuration config;
    std::vector<PlanProblem> problems; // empty when the row can be sent
    std::string fingerprint;           // changes whenever a cell of the row does
    std::filesystem::path siteFile;    // the site's real file; empty without a site
    std::string siteName;              // as the site's file names it; empty for a plain file
    std::string siteAddress;
};

// The header's problems: no site or template column, a name given twice, a
// column that is no field key.
std::vector<PlanProblem> headerProblems(const Plan& plan);

// Builds row `index` of the plan: the site, then the template, then each
// non-empty cell through the field's write operation, then the checks a send
// makes before it wakes the dialer (number fields, fields the dialer cannot
// take whole). Cells are UTF-8; each character must have a byte of its own in
// `page`, the code page of the dialer's texts. A radio member's cell is 1 or 0.
BuiltRow buildRow(const Plan& plan, std::size_t index, ConfigurationSources& sources,
                  text::CodePage page = text::CodePage::Windows1252);

// The header's problems, then every row's, in order.
std::vector<PlanProblem> checkPlan(const Plan& plan, ConfigurationSources& sources,
                                   text::CodePage page = text::CodePage::Windows1252);

} // namespace tarvel::batch
