#include "model/configuration.h"

#include <algorithm>
#include <cassert>
#include <iostream>
#include <utility>

namespace tarvel {
namespace {

// Texts empty, numbers "0", every "_1" radio member true.
std::string startUpValue(const FieldSpec& f) {
    if (f.kind == FieldKind::Number)
        return "0";
    if (f.kind == FieldKind::RadioMember)
        return f.entry == 1 ? "1" : "0";
    return {};
}

void toErrorStream(std::string_view name) {
    std::cerr << "tarvel: no field is named \"" << name << "\"; the value is not written\n";
}

constinit UnknownNameReport unknownNameReport = toErrorStream;

void refuseUnknownName(std::string_view name) {
    unknownNameReport(name);
    assert(!"a by-name write names no field");
}

} // namespace

UnknownNameReport reportUnknownNamesTo(UnknownNameReport report) {
    return std::exchange(unknownNameReport, report ? report : toErrorStream);
}

Configuration::Configuration()
    : values_(catalogue::kFieldCount), enabled_(catalogue::kFieldCount, true) {
    const auto fields = catalogue::fields();
    for (FieldId id = 0; id < fields.size(); ++id) {
        const FieldSpec& f = fields[id];
        values_[id] = startUpValue(f);
        if (f.numberList && f.entry > 1)
            enabled_[id] = false;
    }
}

Configuration::Configuration(const Configuration& other)
    : values_(other.values_), enabled_(other.enabled_) {}

Configuration& Configuration::operator=(const Configuration& other) {
    if (this == &other)
        return *this;
    // Through the write operation, so that observers of this one see the change.
    for (FieldId id = 0; id < values_.size(); ++id) {
        // Uses store() because setText() would ignore radio members and run the list rule on a
        // half-copied list. Flags are therefore copied on their own, and an observer hears of a
        // field's flag before its value.
        if (enabled_[id] != other.enabled_[id])
            setEnabled(id, other.enabled_[id]);
        store(id, other.values_[id]);
    }
    return *this;
}

void Configuration::setText(FieldId id, std::string value) {
    const FieldSpec& f = catalogue::spec(id);
    // The early return for an equal value also ends the recursion of the list rule, which empties
    // entries through this method.
    if (f.kind == FieldKind::RadioMember || values_[id] == value)
        return;
    store(id, std::move(value));
    if (f.numberList)
        runListRule(*f.numberList);
}

void Configuration::setChecked(FieldId id, bool checked) {
    const FieldSpec& f = catalogue::spec(id);
    if (f.kind != FieldKind::RadioMember)
        return;
    // The member is stored before its partner is cleared, so observers hear the new "1" first.
    // Unchecking leaves the partner as it is.
    store(id, checked ? "1" : "0");
    if (checked && f.partner)
        store(*f.partner, "0");
}

const std::string* Configuration::text(std::string_view name) const {
    const auto id = catalogue::find(name);
    return id ? &values_[*id] : nullptr;
}

void Configuration::setText(std::string_view name, std::string value) {
    if (const auto id = catalogue::find(name))
        setText(*id, std::move(value));
    else
        refuseUnknownName(name);
}

void Configuration::setChecked(std::string_view name, bool checked) {
    if (const auto id = catalogue::find(name))
        setChecked(*id, checked);
    else
        refuseUnknownName(name);
}

Configuration::ObserverId Configuration::addObserver(Observer observer) {
    observers_.emplace_back(nextObserver_, std::move(observer));
    return nextObserver_++;
}

void Configuration::removeObserver(ObserverId id) {
    std::erase_if(observers_, [id](const auto& entry) { return entry.first == id; });
}

void Configuration::store(FieldId id, std::string value) {
    if (values_[id] == value)
        return;
    values_[id] = std::move(value);
    notify(id, Change::Value);
}

void Configuration::setEnabled(FieldId id, bool enabled) {
    if (enabled_[id] == enabled)
        return;
    enabled_[id] = enabled;
    notify(id, Change::Enabled);
}

// Entry n+1 is open exactly when entry n holds text; emptying an entry empties
// the ones after it. A nested run happens inside the write that empties an entry.
void Configuration::runListRule(std::size_t list) {
    const NumberList& numberList = catalogue::numberLists()[list];
    // Here n counts from 1, so entries[n - 1] is entry n and entries[n] the one after it. With
    // "a", "b", "c" in entries 1 to 3, emptying entry 1 reaches n = 1, closes and empties entry 2,
    // whose nested run closes and empties entry 3, whose nested run closes entry 4.
    for (int n = catalogue::kListLength - 1; n >= 1; --n) {
        const FieldId entry = numberList.entries[n - 1];
        const FieldId next = numberList.entries[n];
        if (!values_[entry].empty()) {
            setEnabled(next, true);
        } else {
            setEnabled(next, false);
            setText(next, std::string{});
        }
    }
}

void Configuration::notify(FieldId id, Change change) {
    // A copy, so that an observer may add or remove observers while it runs.
    const auto observers = observers_;
    // The loop runs over the copy, so an observer removed meanwhile is still called for this
    // change, and one added hears only later ones.
    for (const auto& [observerId, observer] : observers)
        observer(id, change);
}

void Configuration::clear() {
    // Clear's order, family by family; within a family the catalogue's order.
    static constexpr std::string_view kOrder[] = {"editTCV",
                                                  "editPZS",
                                                  "memoSMSV",
                                                  "memoSMSNV",
                                                  "memoSMSZAP",
                                                  "memoSMSVYP",
                                                  "editTCZSSMS_",
                                                  "editTCPO_",
                                                  "editPCO_",
                                                  "editPOV",
                                                  "editAKT_",
                                                  "editDEAKT_",
                                                  "editNastavene",
                                                  "editOdstavene",
                                                  "editServisVypadok",
                                                  "editServisObnova",
                                                  "editServisSamotest",
                                                  "spinINTERVAL",
                                                  "spinCAS",
                                                  "spinCASRELE1",
                                                  "spinKREDIT",
                                                  "rbVST"};
    for (std::string_view family : kOrder)
        for (FieldId id : catalogue::family(family)) {
            const FieldSpec& f = catalogue::spec(id);
            if (f.kind == FieldKind::SmsText && f.hidden)
                continue; // the hidden texts keep theirs
            // A "_1" radio member written true leaves its partner nothing to do.
            if (f.kind == FieldKind::RadioMember)
                setChecked(id, f.entry == 1);
            else
                setText(id, startUpValue(f));
        }
}

} // namespace tarvel
