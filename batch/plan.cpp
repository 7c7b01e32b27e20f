#include "batch/plan.h"

#include "batch/csv.h"
#include "files/file_access.h"
#include "link/number_fields.h"
#include "link/unreadable_values.h"
#include "text/trimmed.h"
#include "text/utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>

namespace tarvel::batch {
namespace {

// The cell's letters as the dialer's bytes in `page`; nothing when a letter
// has no byte there (it is never replaced by another).
std::optional<std::string> dialerBytes(std::string_view utf8, text::CodePage page) {
    if (!text::isUtf8(utf8))
        return std::nullopt;
    std::string bytes;
    for (const char32_t c : text::decodeUtf8(utf8)) {
        const auto byte = text::byteOf(page, c);
        if (!byte)
            return std::nullopt;
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

bool isSourceColumn(const std::string& name) {
    return name == kSiteColumn || name == kTemplateColumn;
}

std::optional<std::size_t> columnOf(const Plan& plan, const char* name) {
    const auto found = std::find(plan.columns.begin(), plan.columns.end(), name);
    if (found == plan.columns.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - plan.columns.begin());
}

const std::string& cell(const PlanRow& row, std::size_t column) {
    static const std::string kEmpty;
    return column < row.cells.size() ? row.cells[column] : kEmpty;
}

// FNV-1a, 64 bits, as 16 hex digits: names a row's cells, not for secrecy.
std::string fingerprintOf(const Plan& plan, const PlanRow& row) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    auto add = [&](const std::string& text) {
        for (unsigned char c : text) {
            hash ^= c;
            hash *= 0x100000001b3ULL;
        }
        hash ^= 0xFF; // ends each part, so that "ab","c" is not "a","bc"
        hash *= 0x100000001b3ULL;
    };
    for (std::size_t n = 0; n < plan.columns.size(); ++n) {
        add(plan.columns[n]);
        add(cell(row, n));
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

} // namespace

Plan readPlan(const std::filesystem::path& file) {
    const auto bytes = readFileBytes(file);
    if (!bytes)
        throw PlanError(unableToOpen(file));
    if (!text::isUtf8(*bytes))
        throw PlanError(displayPath(file) + " is not UTF-8 text");
    std::vector<CsvLine> records;
    try {
        records = parseCsv(*bytes);
    } catch (const CsvError& e) {
        throw PlanError(displayPath(file) + " is not a CSV file: " + e.what());
    }
    if (records.empty())
        throw PlanError(displayPath(file) + " has no header row");
    Plan plan;
    plan.file = file;
    plan.columns = std::move(records.front().fields);
    for (std::string& column : plan.columns)
        column = std::string(text::trimmed(column));
    for (std::size_t n = 1; n < records.size(); ++n)
        plan.rows.push_back({static_cast<int>(n), records[n].line, std::move(records[n].fields)});
    return plan;
}

std::string problemText(const PlanProblem& problem) {
    std::string where = problem.row == 0 ? "header" : "row " + std::to_string(problem.row);
    if (!problem.key.empty())
        where += ", " + problem.key;
    return where + ": " + problem.message;
}

std::vector<PlanProblem> headerProblems(const Plan& plan) {
    std::vector<PlanProblem> found;
    if (!columnOf(plan, kSiteColumn) && !columnOf(plan, kTemplateColumn))
        found.push_back({0, {}, "no site or template column"});
    std::set<std::string> seen;
    for (const std::string& column : plan.columns) {
        if (column.empty()) {
            found.push_back({0, {}, "a column without a name"});
            continue;
        }
        if (!seen.insert(column).second)
            found.push_back({0, column, "the column is given twice"});
        else if (!isSourceColumn(column) && !catalogue::find(column))
            found.push_back({0, column, "no field has this key"});
    }
    return found;
}

BuiltRow buildRow(const Plan& plan, std::size_t index, ConfigurationSources& sources,
                  text::CodePage page) {
    const PlanRow& row = plan.rows.at(index);
    BuiltRow built;
    built.number = row.number;
    built.fingerprint = fingerprintOf(plan, row);
    auto problem = [&](std::string key, std::string message) {
        built.problems.push_back({row.number, std::move(key), std::move(message)});
    };
    if (row.cells.size() > plan.columns.size())
        problem({}, std::to_string(row.cells.size()) + " cells under " +
                        std::to_string(plan.columns.size()) + " columns");

    const auto siteColumn = columnOf(plan, kSiteColumn);
    const auto templateColumn = columnOf(plan, kTemplateColumn);
    const std::string site(siteColumn ? text::trimmed(cell(row, *siteColumn)) : std::string_view());
    const std::string templateName(templateColumn ? text::trimmed(cell(row, *templateColumn))
                                                  : std::string_view());
    built.site = siteColumn ? site : templateName;

    if (siteColumn) {
        if (site.empty()) {
            problem(kSiteColumn, "no site named");
        } else {
            try {
                built.config = sources.site(site);
            } catch (const std::runtime_error& e) {
                problem(kSiteColumn, e.what());
            }
        }
    }
    if (templateColumn) {
        if (templateName.empty()) {
            if (!siteColumn)
                problem(kTemplateColumn, "no template named");
        } else {
            try {
                sources.applyTemplate(templateName, built.config);
            } catch (const std::runtime_error& e) {
                problem(kTemplateColumn, e.what());
            }
        }
    }

    for (std::size_t n = 0; n < plan.columns.size(); ++n) {
        const std::string& key = plan.columns[n];
        const std::string& value = cell(row, n);
        const auto id = catalogue::find(key);
        if (value.empty() || isSourceColumn(key) || !id)
            continue;
        const auto bytes = dialerBytes(value, page);
        if (!bytes) {
            problem(key, "\"" + value + "\" holds a letter " +
                             std::string(text::codePageName(page)) + " has no byte for");
            continue;
        }
        if (catalogue::spec(*id).kind == FieldKind::RadioMember) {
            if (*bytes != "1" && *bytes != "0") {
                problem(key, "\"" + value + "\" is neither 1 nor 0");
                continue;
            }
            const bool on = *bytes == "1";
            built.config.setChecked(on ? *id : *catalogue::spec(*id).partner, true);
            continue;
        }
        built.config.setText(*id, *bytes);
    }

    for (const NumberFieldFault& fault : numberFieldFaults(built.config))
        problem(catalogue::spec(fault.field).name, fault.message);
    for (const UnreadableValue& value : unreadableValues(built.config))
        if (catalogue::spec(value.field).kind != FieldKind::Number) // named above
            problem(catalogue::spec(value.field).name, value.reason.english());
    return built;
}

std::vector<PlanProblem> checkPlan(const Plan& plan, ConfigurationSources& sources,
                                   text::CodePage page) {
    std::vector<PlanProblem> found = headerProblems(plan);
    for (std::size_t n = 0; n < plan.rows.size(); ++n) {
        const BuiltRow row = buildRow(plan, n, sources, page);
        found.insert(found.end(), row.problems.begin(), row.problems.end());
    }
    return found;
}

} // namespace tarvel::batch
