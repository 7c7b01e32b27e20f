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
    // Static because a reference to it is returned. A row shorter than the header reads as if its
    // missing cells were empty.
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
    // Column names are hashed with the cells, so renaming or moving a column changes the
    // fingerprint even when the values stay the same.
    for (std::size_t n = 0; n < plan.columns.size(); ++n) {
        add(plan.columns[n]);
        add(cell(row, n));
    }
    // Sixteen digits and the terminating zero.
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
        throw PlanError(Message(TARVEL_MESSAGE("%1 is not UTF-8 text"), {displayPath(file)}));
    std::vector<CsvLine> records;
    try {
        records = parseCsv(*bytes);
    } catch (const CsvError& e) {
        throw PlanError(
            Message(TARVEL_MESSAGE("%1 is not a CSV file: %2"), {displayPath(file), e.message()}));
    }
    if (records.empty())
        throw PlanError(Message(TARVEL_MESSAGE("%1 has no header row"), {displayPath(file)}));
    Plan plan;
    plan.file = file;
    plan.columns = std::move(records.front().fields);
    for (std::string& column : plan.columns)
        column = std::string(text::trimmed(column));
    for (std::size_t n = 1; n < records.size(); ++n)
        plan.rows.push_back({static_cast<int>(n), records[n].line, std::move(records[n].fields)});
    return plan;
}

Message problemMessage(const PlanProblem& problem) {
    if (problem.row == 0)
        return problem.key.empty()
                   ? Message(TARVEL_MESSAGE("header: %1"), {problem.message})
                   : Message(TARVEL_MESSAGE("header, %1: %2"), {problem.key, problem.message});
    const std::string row = std::to_string(problem.row);
    return problem.key.empty()
               ? Message(TARVEL_MESSAGE("row %1: %2"), {row, problem.message})
               : Message(TARVEL_MESSAGE("row %1, %2: %3"), {row, problem.key, problem.message});
}

std::string problemText(const PlanProblem& problem) {
    return problemMessage(problem).english();
}

std::vector<PlanProblem> headerProblems(const Plan& plan) {
    std::vector<PlanProblem> found;
    if (!columnOf(plan, kSiteColumn) && !columnOf(plan, kTemplateColumn))
        found.push_back({0, {}, Message(TARVEL_MESSAGE("no site or template column"))});
    std::set<std::string> seen;
    for (const std::string& column : plan.columns) {
        if (column.empty()) {
            found.push_back({0, {}, Message(TARVEL_MESSAGE("a column without a name"))});
            continue;
        }
        if (!seen.insert(column).second)
            found.push_back({0, column, Message(TARVEL_MESSAGE("the column is given twice"))});
        else if (!isSourceColumn(column) && !catalogue::find(column))
            found.push_back({0, column, Message(TARVEL_MESSAGE("no field has this key"))});
    }
    return found;
}

namespace {

// A source's failure in the window's language when it says it so.
Message whyNot(const std::runtime_error& e) {
    if (const auto* said = dynamic_cast<const MessageError*>(&e))
        return said->message();
    return Message(std::string(e.what()));
}

// The row's site, then its template over it.
void buildSources(const Plan& plan, const PlanRow& row, ConfigurationSources& sources,
                  BuiltRow& built) {
    const auto siteColumn = columnOf(plan, kSiteColumn);
    const auto templateColumn = columnOf(plan, kTemplateColumn);
    const std::string site(siteColumn ? text::trimmed(cell(row, *siteColumn)) : std::string_view());
    const std::string templateName(templateColumn ? text::trimmed(cell(row, *templateColumn))
                                                  : std::string_view());
    built.site = siteColumn ? site : templateName;
    auto problem = [&](const char* key, Message message) {
        built.problems.push_back({row.number, key, std::move(message)});
    };
    if (siteColumn && site.empty()) {
        problem(kSiteColumn, Message(TARVEL_MESSAGE("no site named")));
    } else if (siteColumn) {
        try {
            SiteSource found = sources.site(site);
            built.config = std::move(found.config);
            built.siteFile = std::move(found.file);
            built.siteName = std::move(found.name);
            if (!built.siteName.empty()) // as the Sites window names it
                built.site = built.siteName;
            built.siteAddress = std::move(found.address);
        } catch (const std::runtime_error& e) {
            problem(kSiteColumn, whyNot(e));
        }
    }
    if (templateColumn && templateName.empty() && !siteColumn) {
        problem(kTemplateColumn, Message(TARVEL_MESSAGE("no template named")));
    } else if (templateColumn && !templateName.empty()) {
        try {
            sources.applyTemplate(templateName, built.config);
        } catch (const std::runtime_error& e) {
            problem(kTemplateColumn, whyNot(e));
        }
    }
}

// The plan's field columns in catalogue order, so that a list's entries are
// written first to last whatever the columns' order.
std::vector<std::size_t> fieldColumnsInListOrder(const Plan& plan) {
    std::vector<std::pair<FieldId, std::size_t>> fields;
    for (std::size_t n = 0; n < plan.columns.size(); ++n)
        if (const auto id = catalogue::find(plan.columns[n]);
            id && !isSourceColumn(plan.columns[n]))
            fields.emplace_back(*id, n);
    std::ranges::sort(fields);
    std::vector<std::size_t> columns;
    for (const auto& [id, n] : fields)
        columns.push_back(n);
    return columns;
}

// Each non-empty field cell through the field's write operation; a number the
// list cannot keep (the entry before it is empty) is a problem, not dropped.
void buildCells(const Plan& plan, const PlanRow& row, text::CodePage page, BuiltRow& built) {
    struct Written {
        FieldId id;
        const std::string& value;
    };
    std::vector<Written> written;
    for (const std::size_t n : fieldColumnsInListOrder(plan)) {
        const std::string& key = plan.columns[n];
        const std::string& value = cell(row, n);
        const auto id = catalogue::find(key);
        if (value.empty() || isSourceColumn(key) || !id)
            continue;
        const auto bytes = dialerBytes(value, page);
        if (!bytes) {
            built.problems.push_back(
                {row.number, key,
                 Message(TARVEL_MESSAGE("\"%1\" holds a letter %2 has no byte for"),
                         {value, std::string(text::codePageName(page))})});
            continue;
        }
        if (catalogue::spec(*id).kind == FieldKind::RadioMember) {
            if (*bytes != "1" && *bytes != "0") {
                built.problems.push_back(
                    {row.number, key,
                     Message(TARVEL_MESSAGE("\"%1\" is neither 1 nor 0"), {value})});
                continue;
            }
            const bool on = *bytes == "1";
            built.config.setChecked(on ? *id : *catalogue::spec(*id).partner, true);
            continue;
        }
        built.config.setText(*id, *bytes);
        written.push_back({*id, value});
    }
    for (const Written& kept : written)
        if (built.config.text(kept.id).empty()) // the list rule emptied it
            built.problems.push_back(
                {row.number, catalogue::spec(kept.id).name,
                 Message(TARVEL_MESSAGE(
                             "\"%1\" is not kept: the number before it in the list is empty"),
                         {kept.value})});
}

} // namespace

BuiltRow buildRow(const Plan& plan, std::size_t index, ConfigurationSources& sources,
                  text::CodePage page) {
    const PlanRow& row = plan.rows.at(index);
    BuiltRow built;
    built.number = row.number;
    built.fingerprint = fingerprintOf(plan, row);
    if (row.cells.size() > plan.columns.size())
        built.problems.push_back(
            {row.number,
             {},
             Message(TARVEL_MESSAGE("%1 cells under %2 columns"),
                     {std::to_string(row.cells.size()), std::to_string(plan.columns.size())})});
    buildSources(plan, row, sources, built);
    buildCells(plan, row, page, built);
    // The checks a send makes before it wakes the dialer.
    for (const NumberFieldFault& fault : numberFieldFaults(built.config))
        built.problems.push_back({row.number, catalogue::spec(fault.field).name, fault.message});
    for (const UnreadableValue& value : unreadableValues(built.config))
        if (catalogue::spec(value.field).kind != FieldKind::Number) // named above
            built.problems.push_back({row.number, catalogue::spec(value.field).name, value.reason});
    return built;
}

std::vector<PlanProblem> checkPlan(const Plan& plan, ConfigurationSources& sources,
                                   text::CodePage page) {
    // Header problems come first, then those of the rows in plan order; rows are built even when
    // the header has faults.
    std::vector<PlanProblem> found = headerProblems(plan);
    for (std::size_t n = 0; n < plan.rows.size(); ++n) {
        const BuiltRow row = buildRow(plan, n, sources, page);
        found.insert(found.end(), row.problems.begin(), row.problems.end());
    }
    return found;
}

} // namespace tarvel::batch
