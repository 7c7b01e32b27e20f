#pragma once
// Sites and templates the window's site tests share: a site's fields, its
// description, the company's template before and after a change.

#include "model/configuration.h"
#include "model/field_catalogue.h"
#include "sites/site_library.h"
#include "sites/site_template.h"

#include <QTableWidget>

#include <string>

namespace tarvel::testing {

inline Configuration withNumber(const std::string& number) {
    Configuration config;
    config.setText("editTCV1_1", number);
    return config;
}

inline sites::SiteInfo named(const char* name, const char* customer) {
    sites::SiteInfo info;
    info.name = name;
    info.customer = customer;
    return info;
}

inline int visibleRows(const QTableWidget* table) {
    int n = 0;
    for (int row = 0; row < table->rowCount(); ++row)
        n += table->isRowHidden(row) ? 0 : 1;
    return n;
}

inline std::string valueIn(const Configuration& config, const char* name) {
    return config.text(*catalogue::find(name));
}

// The company's template: the console's number and the object code.
inline sites::Template company(const char* objectCode = "12AB") {
    Configuration values;
    values.setText("editPCO_1", "0905111222");
    values.setText("editPCO_3", objectCode);
    return sites::makeTemplate("Company", values,
                               {*catalogue::find("editPCO_1"), *catalogue::find("editPCO_3")});
}

// The company's template after the console's object code changed.
inline sites::Template changedCompany() {
    return company("34CD");
}

// A site's fields with company() applied.
inline Configuration withCompany(const std::string& number) {
    Configuration config = withNumber(number);
    config.setText("editPCO_1", "0905111222");
    config.setText("editPCO_3", "12AB");
    return config;
}

// A site that had company() applied when it was made.
inline sites::SiteInfo applied(const char* name) {
    sites::SiteInfo info = named(name, "Jana");
    sites::recordTemplate(company(), info);
    return info;
}

// A site that had company() applied before the template changed: the digest
// it records is no longer the template's.
inline sites::SiteInfo appliedBeforeAChange(const char* name, const char* customer) {
    sites::SiteInfo info = named(name, customer);
    sites::recordTemplate(company(), info);
    info.templateDigest = "an older digest";
    return info;
}

} // namespace tarvel::testing
