#include "model/field_catalogue.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

namespace tarvel::catalogue {
namespace {

constexpr int kPhoneLimit = 14;
constexpr int kSmsLimit = 158;
constexpr int kHiddenSmsLimit = 160;

// The form's group boxes.
const char* const kGroupSms = "GroupBox1";
const char* const kGroupVoice = "GroupBox7";
const char* const kGroupControl = "GroupBox6";
const char* const kGroupStatus = "GroupBox4";
const char* const kGroupHearing = "GroupBox5";
const char* const kGroupTexts = "GroupBox2";
const char* const kGroupControlTexts = "GroupBox3";
const char* const kGroupConsole = "GroupBox8";
const char* const kGroupEgs = "GroupBox9";

// The keys of byName are views of the names inside fields, so fields must neither grow nor be
// copied apart from the index once it is filled.
struct Catalogue {
    std::vector<FieldSpec> fields;
    std::vector<NumberList> lists;
    std::vector<std::string> sections;
    std::unordered_map<std::string_view, FieldId> byName;
};

class Builder {
public:
    Catalogue build();

private:
    void smsNumbers();
    void smsTexts();
    void otherLists();
    void numberFields();
    void console();
    void eventCodes();
    void inputTypes();
    void index();

    FieldSpec& add(FieldSpec spec) {
        if (spec.family.empty())
            spec.family = spec.name;
        if (catalogue_.sections.empty() || catalogue_.sections.back() != spec.section)
            catalogue_.sections.push_back(spec.section);
        catalogue_.fields.push_back(std::move(spec));
        return catalogue_.fields.back();
    }

    // A list of eight phone entries named prefix + list + "_" + n (list > 0) or prefix + n.
    void phoneList(const std::string& section, const std::string& prefix, int list,
                   const std::string& group, const std::string& page, const std::string& labelWord,
                   const std::string& hint) {
        NumberList numberList{prefix, list, {}};
        for (int n = 1; n <= kListLength; ++n) {
            numberList.entries[n - 1] = catalogue_.fields.size();
            FieldSpec& f =
                add({.name = list > 0 ? fieldName(prefix, list, n) : fieldName(prefix, n),
                     .family = prefix,
                     .kind = FieldKind::PhoneNumber,
                     .section = section,
                     .typedLimit = kPhoneLimit,
                     .input = InputClass::Digits,
                     .group = group,
                     .page = page,
                     .label = std::to_string(n) + ". " + labelWord,
                     .hint = hint});
            f.numberList = catalogue_.lists.size();
            f.listNumber = list;
            f.entry = n;
        }
        catalogue_.lists.push_back(numberList);
    }

    // Text `entry` of a family: family + entry.
    void sms(const std::string& section, const std::string& family, int entry, int limit,
             const std::string& group, const std::string& page, const std::string& label,
             const std::string& hint, bool hidden = false) {
        FieldSpec& f = add({.name = fieldName(family, entry),
                            .family = family,
                            .kind = FieldKind::SmsText,
                            .section = section,
                            .typedLimit = limit,
                            .input = InputClass::Text,
                            .group = group,
                            .page = page,
                            .label = label,
                            .hint = hint,
                            .hidden = hidden});
        f.entry = entry;
    }

    // A code of `family`; a code alone is a family of its own.
    void code(const std::string& section, const std::string& name, int entry, FieldKind kind,
              const std::string& group, const std::string& page, const std::string& label,
              const std::string& hint, const std::string& family = {}) {
        FieldSpec& f = add({.name = name,
                            .family = family,
                            .kind = kind,
                            .section = section,
                            .typedLimit = kind == FieldKind::FourDigitCode ? 4 : 2,
                            .input = InputClass::Hex,
                            .group = group,
                            .page = page,
                            .label = label,
                            .hint = hint});
        f.entry = entry;
    }

    // The section is the name without its first four characters, so "spinCAS" gives "CAS". Names
    // must keep a prefix of that length; one shorter than four characters would make substr()
    // throw. The digits become the typed limit, while maximum bounds the value, as in 3 digits for
    // 180.
    void number(const std::string& name, int maximum, int digits, const std::string& group,
                const std::string& label, const std::string& unit, const std::string& hint,
                bool hidden = false) {
        // Each number field has a section of its own, named after it.
        add({.name = name,
             .kind = FieldKind::Number,
             .section = name.substr(4),
             .typedLimit = digits,
             .input = InputClass::NumberEntry,
             .maximum = maximum,
             .group = group,
             .label = label,
             .unit = unit,
             .hint = hint,
             .hidden = hidden});
    }

    Catalogue catalogue_;
};

// The phone numbers an SMS goes to when an input changes.
void Builder::smsNumbers() {
    for (int i = 1; i <= 4; ++i)
        phoneList("TCV", "editTCV", i, kGroupSms, ordinal(i) + " input", "Num.",
                  "Phone number to which SMS will be sent when changing status " + ordinal(i) +
                      " input");
}

// The texts sent when an input changes, and those that switch the relay and EGS mode.
void Builder::smsTexts() {
    for (int i = 1; i <= 4; ++i)
        sms("SMSV", "memoSMSV", i, kSmsLimit, kGroupTexts, "activated", ordinal(i) + " input",
            "Text message sended when " + ordinal(i) + " input will be activated");
    for (int i = 1; i <= 4; ++i)
        sms("SMSNV", "memoSMSNV", i, kSmsLimit, kGroupTexts, "deactivated", ordinal(i) + " input",
            "Text message sended when " + ordinal(i) + " input will be deactivated");

    sms("SMSZAP", "memoSMSZAP", 1, kSmsLimit, kGroupControlTexts, "ON", "Relay",
        "Text messages which will switch on output relay");
    sms("SMSZAP", "memoSMSZAP", 2, kSmsLimit, kGroupControlTexts, "ON", "EGS",
        "Text messages which will armed dialer in EGS mode");
    sms("SMSZAP", "memoSMSZAP", 3, kHiddenSmsLimit, kGroupControlTexts, "ON", "3. Relay", "", true);
    sms("SMSZAP", "memoSMSZAP", 4, kHiddenSmsLimit, kGroupControlTexts, "ON", "4. Relay", "", true);
    sms("SMSVYP", "memoSMSVYP", 1, kSmsLimit, kGroupControlTexts, "OFF", "Relay",
        "Text messages which will switch off output relay");
    sms("SMSVYP", "memoSMSVYP", 2, kSmsLimit, kGroupControlTexts, "OFF", "EGS",
        "Text messages which will disarmed dialer in EGS mode");
    sms("SMSVYP", "memoSMSVYP", 3, kHiddenSmsLimit, kGroupControlTexts, "OFF", "3. Relais", "",
        true);
    sms("SMSVYP", "memoSMSVYP", 4, kHiddenSmsLimit, kGroupControlTexts, "OFF", "4. Relais", "",
        true);
}

// The lists of the status SMS, hearing, relay and EGS control and voice messages.
void Builder::otherLists() {
    phoneList("TCZSSMS", "editTCZSSMS_", 0, kGroupStatus, "", "Number",
              "Phone number to which will be sent SMS with the status of GSM dialer");
    phoneList("TCPO", "editTCPO_", 0, kGroupHearing, "", "Num.",
              "Phone numbers used for remote tapping / hearing");
    phoneList("POV", "editPOV", 1, kGroupControl, "Relay", "Num.",
              "Phone numbers which will control the output relay");
    phoneList("POV", "editPOV", 2, kGroupControl, "EGS", "Num.",
              "Phone numbers which will control the GSM dialer in EGS mode");
    for (int i = 1; i <= 4; ++i)
        phoneList("PZS", "editPZS", i, kGroupVoice, ordinal(i) + " input", "Num.",
                  "Phone numbers used for playing the voice messages when " + ordinal(i) +
                      " input will be activated");
}

// The four number fields, each a section of its own.
void Builder::numberFields() {
    number("spinINTERVAL", 180, 3, kGroupStatus, "Send every", "(days)",
           "Interval of automatic sending messages about GSM dialer status in days");
    number("spinCAS", 23, 2, kGroupStatus, "Time", "(hour)",
           "Time of automatic message sending about the GSM dialer status");
    number("spinKREDIT", 9, 1, kGroupStatus, "Warnung auf", "\u20AC", "", true);
    catalogue_.fields.back().label2 = "den Kredit unter";
    number("spinCASRELE1", 255, 3, kGroupControlTexts, "Output set time (sec.)", "",
           "Output relay set time in seconds, max. 255 (0=bistable mode)");
}

// The central security control console: two numbers and the object code.
void Builder::console() {
    // Console numbers are phone numbers outside any list.
    for (int n = 1; n <= 2; ++n) {
        FieldSpec& f =
            add({.name = fieldName("editPCO_", n),
                 .family = "editPCO_",
                 .kind = FieldKind::PhoneNumber,
                 .section = "PCO",
                 .typedLimit = kPhoneLimit,
                 .input = InputClass::Digits,
                 .group = kGroupConsole,
                 .label = std::to_string(n) + ". Number",
                 .hint = ordinal(n) + " phone number of central security control console"});
        f.entry = n;
    }
    code("PCO", "editPCO_3", 3, FieldKind::FourDigitCode, kGroupConsole, "",
         "Objekt Code:", "Object code sended to central security control console", "editPCO_");
}

// The event codes of the inputs and the service codes.
void Builder::eventCodes() {
    const std::string activationPage = "Event code - input activation  ";
    const std::string deactivationPage = "Event code - input deactivation";
    const std::string servicePage = " Service codes" + std::string(27, ' ');
    for (int i = 1; i <= 4; ++i)
        code("AKT", fieldName("editAKT_", i), i, FieldKind::TwoDigitCode, kGroupEgs, activationPage,
             ordinal(i) + " input", "", "editAKT_");
    for (int i = 1; i <= 4; ++i)
        code("DEAKT", fieldName("editDEAKT_", i), i, FieldKind::TwoDigitCode, kGroupEgs,
             deactivationPage, ordinal(i) + " input", "", "editDEAKT_");

    const std::string console = "Code sended to central security control console ";
    code("SERVIS", "editServisVypadok", 1, FieldKind::TwoDigitCode, kGroupEgs, servicePage,
         "Power failure", console + "during main power failure");
    code("SERVIS", "editServisObnova", 2, FieldKind::TwoDigitCode, kGroupEgs, servicePage,
         "Restoring power", console + "during restoration of main power");
    code("SERVIS", "editServisSamotest", 3, FieldKind::TwoDigitCode, kGroupEgs, servicePage,
         "Automat. Test", console + "during automatic test of connection");
    code("SERVIS", "editNastavene", 4, FieldKind::TwoDigitCode, kGroupEgs, "", "Armed",
         console + "by setting up to the guarding mode(only in EGS mode)");
    code("SERVIS", "editOdstavene", 5, FieldKind::TwoDigitCode, kGroupEgs, "", "Disarmed",
         console + "by switching off to the guarding mode (only in EGS mode)");
}

// The four radio pairs of the input types.
void Builder::inputTypes() {
    const std::string inputTypePage = "Input type" + std::string(32, ' ');
    for (int i = 1; i <= 4; ++i) {
        const FieldId open = catalogue_.fields.size();
        for (int member = 1; member <= 2; ++member) {
            FieldSpec& f = add({.name = fieldName("rbVST", i, member),
                                .family = "rbVST",
                                .kind = FieldKind::RadioMember,
                                .section = "AKT-DEAKT",
                                .group = kGroupEgs,
                                .page = inputTypePage,
                                .innerPage = ordinal(i) + " input",
                                .label = member == 1 ? "Normal Open" : "Normal Close",
                                .hint = "Optional input type normal open/normal close"});
            f.listNumber = i;
            f.entry = member;
            f.partner = member == 1 ? open + 1 : open;
        }
    }
}

// The lists in the order their families are walked, and the names looked up.
void Builder::index() {
    assert(catalogue_.fields.size() == kFieldCount);
    assert(catalogue_.lists.size() == kNumberListCount);
    // Lists in the order list families are walked: TCV, PZS, POV, TCZSSMS, TCPO.
    std::stable_sort(catalogue_.lists.begin(), catalogue_.lists.end(),
                     [](const NumberList& a, const NumberList& b) {
                         auto rank = [](const NumberList& l) {
                             static const std::array<std::string_view, 5> order{
                                 "editTCV", "editPZS", "editPOV", "editTCZSSMS_", "editTCPO_"};
                             return std::find(order.begin(), order.end(), l.prefix) - order.begin();
                         };
                         return rank(a) < rank(b);
                     });
    for (std::size_t l = 0; l < catalogue_.lists.size(); ++l)
        for (FieldId id : catalogue_.lists[l].entries)
            catalogue_.fields[id].numberList = l;
    for (FieldId id = 0; id < catalogue_.fields.size(); ++id)
        catalogue_.byName.emplace(catalogue_.fields[id].name, id);
}

// In file order.
Catalogue Builder::build() {
    smsNumbers();
    smsTexts();
    otherLists();
    numberFields();
    console();
    eventCodes();
    inputTypes();
    index();
    return std::move(catalogue_);
}

const Catalogue& instance() {
    // Built by the first caller; the language makes this initialisation happen once even with
    // several threads. Being local, it is also ready for callers that run during static
    // initialisation.
    static const Catalogue catalogue = Builder{}.build();
    return catalogue;
}

// The fields whose `member` is `value`, in file order.
std::vector<FieldId> fieldsWhere(std::string FieldSpec::*member, std::string_view value) {
    std::vector<FieldId> ids;
    const auto& all = instance().fields;
    for (FieldId id = 0; id < all.size(); ++id)
        if (all[id].*member == value)
            ids.push_back(id);
    return ids;
}

} // namespace

std::span<const FieldSpec> fields() {
    return instance().fields;
}

const FieldSpec& spec(FieldId id) {
    // An id outside the catalogue throws std::out_of_range, while find() answers an unknown name
    // with an empty optional.
    return instance().fields.at(id);
}

std::optional<FieldId> find(std::string_view name) {
    const auto& byName = instance().byName;
    if (auto it = byName.find(name); it != byName.end())
        return it->second;
    return std::nullopt;
}

std::vector<FieldId> family(std::string_view family) {
    const auto all = fields();
    std::vector<FieldId> ids = fieldsWhere(&FieldSpec::family, family);
    std::stable_sort(ids.begin(), ids.end(), [&](FieldId a, FieldId b) {
        return std::pair(all[a].listNumber, all[a].entry) <
               std::pair(all[b].listNumber, all[b].entry);
    });
    return ids;
}

std::span<const NumberList> numberLists() {
    return instance().lists;
}

std::span<const std::string> sections() {
    return instance().sections;
}

std::vector<FieldId> fieldsInSection(std::string_view section) {
    return fieldsWhere(&FieldSpec::section, section);
}

std::string fieldName(std::string_view prefix, int n) {
    return std::string(prefix) + std::to_string(n);
}

// The list number comes first: prefix "editTCV" with 2 and 3 gives "editTCV2_3". The same form
// names the radio pairs, as in "rbVST1_2".
std::string fieldName(std::string_view prefix, int list, int n) {
    return std::string(prefix) + std::to_string(list) + "_" + std::to_string(n);
}

std::string ordinal(int n) {
    static const std::array<std::string_view, 4> words{"1st", "2nd", "3rd", "4th"};
    // Words exist for 1 to 4, the range build() uses; the check keeps words[n - 1] in bounds, and
    // a number such as 5 becomes "5th".
    return n >= 1 && n <= 4 ? std::string(words[n - 1]) : std::to_string(n) + "th";
}

} // namespace tarvel::catalogue
