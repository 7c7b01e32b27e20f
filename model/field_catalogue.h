#pragma once
// The 140 configuration fields of one dialer, as one table in the order of the
// configuration file. Every other list of fields (file entries, record inputs,
// form widgets, Clear) is derived from this table.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

// Index of a field in the catalogue, 0 to 139, in file order.
using FieldId = std::size_t;

enum class FieldKind {
    PhoneNumber,   // digits and "+", typed up to 14
    SmsText,       // printable text, typed up to 158 (160 for the hidden texts)
    TwoDigitCode,  // hexadecimal, typed up to 2
    FourDigitCode, // hexadecimal, typed up to 4
    Number,        // unsigned decimal text, 0 up to the field's maximum
    RadioMember,   // one member of a radio pair
};

// Which key filter the form applies to typed characters.
enum class InputClass { Digits, Text, Hex, NumberEntry, None };

struct FieldSpec {
    std::string name; // the field's name: the control's object name and the file key
    // The name without its numbers ("editTCV", "memoSMSZAP", "editPCO_", "rbVST");
    // a field whose name has none is a family of its own.
    std::string family;
    FieldKind kind;
    std::string section; // section of the configuration file
    int typedLimit = 0;  // characters (or digits) the user can type; 0 for radio members
    InputClass input = InputClass::None;
    int maximum = 0; // number fields: the largest value

    // Number-list entries: which of the twelve lists, its list number (the
    // control's Tag; 0 for the two lists without one) and the entry 1..8.
    std::optional<std::size_t> numberList;
    int listNumber = 0;
    int entry = 0;

    // Radio members: the other member of the pair.
    std::optional<FieldId> partner;

    // Where and how the form shows it.
    std::string group;     // group box object name, e.g. "GroupBox1"
    std::string page;      // page caption inside the group, empty when none
    std::string innerPage; // inner page caption (input types), empty when none
    std::string label;
    std::string label2; // second label line (spinKREDIT only)
    std::string unit;   // unit label after a number field
    std::string hint;   // the hint shown; empty when none
    bool hidden = false;
};

// One of the twelve phone-number lists whose entries open one at a time.
struct NumberList {
    std::string prefix; // "editTCV" (named prefix + list + "_" + n) or "editTCPO_" (prefix + n)
    int listNumber = 0; // 1..4 for the numbered families, 0 for the single lists
    std::array<FieldId, 8> entries{};
};

namespace catalogue {

constexpr std::size_t kFieldCount = 140;
constexpr std::size_t kNumberListCount = 12;
constexpr int kListLength = 8;

// All fields in file order.
std::span<const FieldSpec> fields();
const FieldSpec& spec(FieldId id);

// The field of that exact name (case counts), or nothing.
std::optional<FieldId> find(std::string_view name);

// The fields of one family, list number first, entry second (editTCV1_1 ..
// editTCV4_8; rbVST1_1, rbVST1_2, rbVST2_1 ...); none for an unknown family.
std::vector<FieldId> family(std::string_view family);

// The twelve lists: editTCV1..4, editPZS1..4, editPOV1..2, editTCZSSMS_, editTCPO_.
std::span<const NumberList> numberLists();

// The 18 file sections in file order, and the fields of one section in order.
std::span<const std::string> sections();
std::vector<FieldId> fieldsInSection(std::string_view section);

// Field names composed as the system composes them: prefix + n, or
// prefix + list + "_" + n. Negative numbers keep their minus sign.
std::string fieldName(std::string_view prefix, int n);
std::string fieldName(std::string_view prefix, int list, int n);

// "1st", "2nd", "3rd", "4th".
std::string ordinal(int n);

} // namespace catalogue
} // namespace tarvel
