#include "link/answer_fields.h"

#include "link/address_list.h"

#include <algorithm>
#include <string>

namespace tarvel {
namespace {

using catalogue::fieldName;

void add(std::vector<FieldId>& fields, const std::string& name) {
    if (const auto id = catalogue::find(name))
        fields.push_back(*id);
}

// The fields of record k (1 to 294), as the record table builds it.
std::vector<FieldId> fieldsOfRecord(int k) {
    std::vector<FieldId> fields;
    const auto list = [&](int first, const char* prefix, int lists) {
        const int i = (k - first) / 8 + 1;
        const int j = (k - first) % 8 + 1;
        add(fields, lists > 0 ? fieldName(prefix, i, j) : fieldName(prefix, j));
    };
    if (k <= 32)
        list(1, "editPZS", 4);
    else if (k <= 64)
        list(33, "editTCV", 4);
    else if (k <= 80)
        list(65, "editPOV", 2);
    else if (k <= 96)
        ; // unused records
    else if (k <= 104)
        list(97, "editTCZSSMS_", 0);
    else if (k <= 112)
        list(105, "editTCPO_", 0);
    else if (k == 113)
        ; // the counts follow from the lists
    else if (k <= 289) {
        static constexpr const char* kFamilies[] = {"memoSMSV", "memoSMSNV", "memoSMSZAP",
                                                    "memoSMSVYP"};
        const int text = (k - 114) / 11;
        add(fields, fieldName(kFamilies[text / 4], text % 4 + 1));
    } else if (k == 290) {
        for (const char* name : {"spinKREDIT", "spinCASRELE1", "spinCAS", "spinINTERVAL"})
            add(fields, name);
    } else if (k == 291) {
        add(fields, "editPCO_1");
    } else if (k == 292) {
        add(fields, "editPCO_2");
    } else if (k == 293) {
        add(fields, "editPCO_3");
        for (const char* family : {"editAKT_", "editDEAKT_"})
            for (int i = 1; i <= 4; ++i)
                add(fields, fieldName(family, i));
        for (const char* name : {"editServisVypadok", "editServisObnova", "editServisSamotest",
                                 "editNastavene", "editOdstavene"})
            add(fields, name);
        for (int member = 1; member <= 2; ++member)
            for (int i = 1; i <= 4; ++i)
                add(fields, fieldName("rbVST", i, member));
    }
    std::sort(fields.begin(), fields.end());
    return fields;
}

} // namespace

std::vector<FieldId> fieldsAtAddress(std::uint16_t address) {
    const auto slot = static_cast<std::uint16_t>(address & 0xFFF0);
    const auto& list = uConst::AddressList;
    const auto found = std::find(list.begin(), list.end(), slot);
    if (found == list.end())
        return {};
    return fieldsOfRecord(static_cast<int>(found - list.begin()) + 1);
}

bool readWritesNothing(std::uint16_t address) {
    const int a = address;
    // As the decoder routes: below the console numbers; the slots that count
    // below the voice-message list (the console numbers and the codes aside)
    // or below the status-SMS list; between the number lists and the texts;
    // between the texts and the timing record; past it.
    return a < 0x1000 || (a > 0x1000 && a <= 0x1FF0 && a != 0x1010 && a != 0x1020) ||
           (a >= 0x2500 && a <= 0x25F0) || (a >= 0x2700 && a < 0x6000) ||
           (a >= 0x6E00 && a < 0x7300) || a > 0x7300;
}

Failure unconfirmedAnswers(const PassAgreement& agreement,
                           const std::vector<std::vector<std::uint16_t>>& begun) {
    std::vector<FieldId> fields;
    std::size_t withoutField = 0;
    for (std::size_t p : agreement.unconfirmed()) {
        std::vector<std::uint16_t> addresses;
        for (const AnswerFrame& copy : agreement.copiesAt(p))
            addresses.push_back(static_cast<std::uint16_t>(copy[0] << 8 | copy[1]));
        if (p <= begun.size())
            addresses.insert(addresses.end(), begun[p - 1].begin(), begun[p - 1].end());
        bool named = false;
        for (std::uint16_t address : addresses) {
            const auto carried = fieldsAtAddress(address);
            fields.insert(fields.end(), carried.begin(), carried.end());
            named = named || !carried.empty();
        }
        if (!named)
            ++withoutField;
    }
    std::sort(fields.begin(), fields.end());
    fields.erase(std::unique(fields.begin(), fields.end()), fields.end());
    return failures::answersUnconfirmed(agreement.passes(), std::move(fields), withoutField);
}

} // namespace tarvel
