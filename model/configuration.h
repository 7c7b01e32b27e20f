#pragma once
// The values of the 140 fields and the enabled flags of the list entries.
// Every change (typing, Open, Read, Clear) goes through setText or setChecked,
// so the list rule and the radio rule hold after every write.

#include "model/field_catalogue.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

// Where a by-name write that names no field is reported; the default writes
// the name to the error stream. Gives the one it replaces.
using UnknownNameReport = void (*)(std::string_view name);
UnknownNameReport reportUnknownNamesTo(UnknownNameReport report);

class Configuration {
public:
    enum class Change { Value, Enabled };
    using Observer = std::function<void(FieldId, Change)>;
    using ObserverId = std::uint64_t;

    // The start-up state: texts empty, numbers "0", every "_1" radio member
    // true, entry 1 of every list enabled and entries 2 to 8 disabled.
    Configuration();

    // Copies carry values and flags, never observers.
    Configuration(const Configuration& other);
    Configuration& operator=(const Configuration& other);

    // Text of a field; radio members read "1" or "0". Values are byte strings.
    const std::string& text(FieldId id) const { return values_.at(id); }
    bool isChecked(FieldId id) const { return values_.at(id) == "1"; }
    bool isEnabled(FieldId id) const { return enabled_.at(id); }

    // Writes a text field. A list entry whose value changes runs the list rule at
    // once; an unchanged value does nothing. Ignored for radio members.
    void setText(FieldId id, std::string value);
    // Writes a radio member; true sets its partner false. Ignored for text fields.
    void setChecked(FieldId id, bool checked);

    // The same by name. A name outside the catalogue finds nothing; a write to
    // it stores nothing and is refused loudly, since a misspelled name would
    // lose a value without a word: debug builds stop at an assert, others
    // report the name (see reportUnknownNamesTo).
    const std::string* text(std::string_view name) const;
    void setText(std::string_view name, std::string value);
    void setChecked(std::string_view name, bool checked);

    // Observers hear of every change of a value or an enabled flag, after it is stored.
    ObserverId addObserver(Observer observer);
    void removeObserver(ObserverId id);

    // The start-up state again, written field by field in Clear's order. The
    // four hidden SMS texts keep their values.
    void clear();

    // Same values (enabled flags follow from them).
    friend bool operator==(const Configuration& a, const Configuration& b) {
        return a.values_ == b.values_;
    }

private:
    void store(FieldId id, std::string value);
    void setEnabled(FieldId id, bool enabled);
    void runListRule(std::size_t list);
    void notify(FieldId id, Change change);

    std::vector<std::string> values_;
    std::vector<bool> enabled_;
    std::vector<std::pair<ObserverId, Observer>> observers_;
    ObserverId nextObserver_ = 1;
};

} // namespace tarvel
