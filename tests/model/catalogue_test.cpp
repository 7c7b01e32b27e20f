#include "model/field_catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace tarvel {
namespace {

TEST(Catalogue, HoldsTheFieldCountsOfEachKind) {
    std::map<FieldKind, int> counts;
    for (const FieldSpec& f : catalogue::fields())
        ++counts[f.kind];
    // The six counts below add up to this total: 98 + 16 + 13 + 1 + 4 + 8 = 140. A field that
    // changes kind, or gets a new one, therefore upsets at least one of them even when the total
    // stays the same.
    EXPECT_EQ(catalogue::fields().size(), 140u);
    EXPECT_EQ(counts[FieldKind::PhoneNumber], 98);
    EXPECT_EQ(counts[FieldKind::SmsText], 16);
    EXPECT_EQ(counts[FieldKind::TwoDigitCode], 13);
    EXPECT_EQ(counts[FieldKind::FourDigitCode], 1);
    EXPECT_EQ(counts[FieldKind::Number], 4);
    EXPECT_EQ(counts[FieldKind::RadioMember], 8);
}

TEST(Catalogue, SectionsStandInFileOrderWithTheirKeyCounts) {
    // These sizes also add up to 140, so with the right catalogue size no field is left outside
    // the sections or counted in two of them.
    const std::vector<std::pair<std::string, std::size_t>> expected{
        {"TCV", 32},    {"SMSV", 4},   {"SMSNV", 4},    {"SMSZAP", 4}, {"SMSVYP", 4},
        {"TCZSSMS", 8}, {"TCPO", 8},   {"POV", 16},     {"PZS", 32},   {"INTERVAL", 1},
        {"CAS", 1},     {"KREDIT", 1}, {"CASRELE1", 1}, {"PCO", 3},    {"AKT", 4},
        {"DEAKT", 4},   {"SERVIS", 5}, {"AKT-DEAKT", 8}};
    // This must stop the test on a mismatch, because the loop indexes sections() up to the
    // expected size.
    ASSERT_EQ(catalogue::sections().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(catalogue::sections()[i], expected[i].first);
        EXPECT_EQ(catalogue::fieldsInSection(expected[i].first).size(), expected[i].second)
            << expected[i].first;
    }
}

TEST(Catalogue, FamiliesAreOrderedListFirstEntrySecond) {
    auto names = [](std::string_view section) {
        std::vector<std::string> out;
        for (FieldId id : catalogue::fieldsInSection(section))
            out.push_back(catalogue::spec(id).name);
        return out;
    };
    const auto tcv = names("TCV");
    // The index in the section is (list - 1) * 8 + (entry - 1). List 2 entry 1 is at 8, and list 4
    // entry 8 is at 3 * 8 + 7 = 31.
    EXPECT_EQ(tcv[0], "editTCV1_1");
    EXPECT_EQ(tcv[7], "editTCV1_8");
    EXPECT_EQ(tcv[8], "editTCV2_1");
    EXPECT_EQ(tcv[31], "editTCV4_8");
    EXPECT_EQ(names("SERVIS"),
              (std::vector<std::string>{"editServisVypadok", "editServisObnova",
                                        "editServisSamotest", "editNastavene", "editOdstavene"}));
    // The same rule holds for the radio members: the input number comes first, then "_1" before
    // "_2".
    EXPECT_EQ(names("AKT-DEAKT"),
              (std::vector<std::string>{"rbVST1_1", "rbVST1_2", "rbVST2_1", "rbVST2_2", "rbVST3_1",
                                        "rbVST3_2", "rbVST4_1", "rbVST4_2"}));
    EXPECT_EQ(names("TCZSSMS").back(), "editTCZSSMS_8");
}

TEST(Catalogue, EachFieldsNameComposesFromItsFamily) {
    using catalogue::fieldName;
    struct Case {
        const char* family;
        std::size_t size;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {"editTCV", 32, "editTCV1_1", "editTCV4_8"},
        {"editPCO_", 3, "editPCO_1", "editPCO_3"},
        {"memoSMSZAP", 4, "memoSMSZAP1", "memoSMSZAP4"},
        {"editTCPO_", 8, "editTCPO_1", "editTCPO_8"},
        {"rbVST", 8, "rbVST1_1", "rbVST4_2"},
        {"editNastavene", 1, "editNastavene", "editNastavene"},
        {"spinCAS", 1, "spinCAS", "spinCAS"},
    };
    for (const Case& c : cases) {
        const auto ids = catalogue::family(c.family);
        ASSERT_EQ(ids.size(), c.size) << c.family;
        EXPECT_EQ(catalogue::spec(ids.front()).name, c.first);
        EXPECT_EQ(catalogue::spec(ids.back()).name, c.last);
    }
    EXPECT_TRUE(catalogue::family("editTC").empty());
    // Every field is in exactly one family, at a name its family composes.
    std::size_t total = 0;
    std::set<std::string> families;
    for (const FieldSpec& f : catalogue::fields()) {
        const std::string composed = f.family == f.name ? f.name
                                     : f.listNumber > 0 ? fieldName(f.family, f.listNumber, f.entry)
                                                        : fieldName(f.family, f.entry);
        EXPECT_EQ(composed, f.name);
        if (families.insert(f.family).second)
            total += catalogue::family(f.family).size();
    }
    EXPECT_EQ(total, catalogue::kFieldCount);
}

TEST(Catalogue, LookupFindsComposedNamesAndNothingElse) {
    using catalogue::fieldName;
    // fieldName() only composes text and checks no range, so 0 or -3 gives a name too. Rejecting
    // such a name is left to find(), which matches the exact spelling: "edittcv1_1" fails on
    // letter case alone.
    EXPECT_EQ(fieldName("editTCV", 3, 5), "editTCV3_5");
    EXPECT_EQ(fieldName("editTCZSSMS_", 8), "editTCZSSMS_8");
    EXPECT_EQ(fieldName("editPZS1_", -3), "editPZS1_-3");
    EXPECT_TRUE(catalogue::find("editTCV3_5"));
    EXPECT_TRUE(catalogue::find("memoSMSV2"));
    for (const std::string& name :
         {fieldName("editPCO_", 4), fieldName("editPZS1_", 0), fieldName("editPZS1_", -3),
          fieldName("editTCV", 5, 1), std::string("edittcv1_1"), std::string(""),
          std::string("comboPort")})
        EXPECT_FALSE(catalogue::find(name)) << name;
}

TEST(Catalogue, NamesAreUniqueAndFindReturnsTheirIndex) {
    std::set<std::string> seen;
    const auto fields = catalogue::fields();
    for (FieldId id = 0; id < fields.size(); ++id) {
        // insert() reports false in second when the name was already in the set, so a duplicate is
        // caught at its later position.
        EXPECT_TRUE(seen.insert(fields[id].name).second) << fields[id].name;
        // This ties ids to positions: inserting a field in the middle shifts the id of each field
        // after it, and find() must follow.
        EXPECT_EQ(catalogue::find(fields[id].name), id);
    }
}

TEST(Catalogue, TwelveListsOfEightEntriesCarryTheirListNumber) {
    const auto lists = catalogue::numberLists();
    ASSERT_EQ(lists.size(), 12u);
    std::vector<std::string> firstNames;
    for (std::size_t l = 0; l < lists.size(); ++l) {
        for (int n = 1; n <= 8; ++n) {
            // Entries are numbered from 1 as in the field names, while the array counts from 0,
            // hence n - 1.
            const FieldSpec& f = catalogue::spec(lists[l].entries[n - 1]);
            // numberList holds the index into numberLists(), not the number in the name; that one
            // is listNumber, checked below.
            EXPECT_EQ(f.numberList, l);
            EXPECT_EQ(f.entry, n);
            EXPECT_EQ(f.listNumber, lists[l].listNumber);
            // A positive list number goes between prefix and entry: "editTCV", 3, 5 gives
            // "editTCV3_5". Without one the prefix must bring its own underscore, as
            // "editTCZSSMS_" with 8 gives "editTCZSSMS_8".
            const std::string expected =
                lists[l].listNumber > 0
                    ? catalogue::fieldName(lists[l].prefix, lists[l].listNumber, n)
                    : catalogue::fieldName(lists[l].prefix, n);
            EXPECT_EQ(f.name, expected);
        }
        firstNames.push_back(catalogue::spec(lists[l].entries[0]).name);
    }
    EXPECT_EQ(firstNames, (std::vector<std::string>{"editTCV1_1", "editTCV2_1", "editTCV3_1",
                                                    "editTCV4_1", "editPZS1_1", "editPZS2_1",
                                                    "editPZS3_1", "editPZS4_1", "editPOV1_1",
                                                    "editPOV2_1", "editTCZSSMS_1", "editTCPO_1"}));
    // numberList is an optional because 0 is a valid index, that of the first list. A field
    // outside the lists must therefore hold no value rather than 0.
    EXPECT_FALSE(catalogue::spec(*catalogue::find("editPCO_1")).numberList);
}

TEST(Catalogue, LimitsClassesAndHiddenFields) {
    struct Row {
        const char* name;
        int limit;
        InputClass input;
        int maximum;
        bool hidden;
    };
    // A maximum of 0 stands beside each input class other than NumberEntry here, so it does not
    // mean that the largest allowed value is 0. In the same way the radio member has a typed limit
    // of 0 because nothing is typed into it.
    const Row rows[] = {
        {"editTCV1_1", 14, InputClass::Digits, 0, false},
        {"editPCO_2", 14, InputClass::Digits, 0, false},
        {"editPCO_3", 4, InputClass::Hex, 0, false},
        {"editAKT_4", 2, InputClass::Hex, 0, false},
        {"editOdstavene", 2, InputClass::Hex, 0, false},
        {"memoSMSV1", 158, InputClass::Text, 0, false},
        {"memoSMSZAP3", 160, InputClass::Text, 0, true},
        {"memoSMSVYP4", 160, InputClass::Text, 0, true},
        {"spinINTERVAL", 3, InputClass::NumberEntry, 180, false},
        {"spinCAS", 2, InputClass::NumberEntry, 23, false},
        {"spinKREDIT", 1, InputClass::NumberEntry, 9, true},
        {"spinCASRELE1", 3, InputClass::NumberEntry, 255, false},
        {"rbVST2_2", 0, InputClass::None, 0, false},
    };
    for (const Row& row : rows) {
        // The result of find() is dereferenced unchecked, so each row must name a field that
        // exists.
        const FieldSpec& f = catalogue::spec(*catalogue::find(row.name));
        EXPECT_EQ(f.typedLimit, row.limit) << row.name;
        EXPECT_EQ(f.input, row.input) << row.name;
        EXPECT_EQ(f.maximum, row.maximum) << row.name;
        EXPECT_EQ(f.hidden, row.hidden) << row.name;
    }
    int hidden = 0;
    for (const FieldSpec& f : catalogue::fields())
        hidden += f.hidden;
    // The table above covers three hidden fields; the other two are memoSMSZAP4 and memoSMSVYP3.
    // The total catches a field that becomes hidden without a row here.
    EXPECT_EQ(hidden, 5);
}

TEST(Catalogue, RadioMembersArePartnersWithinTheirInput) {
    for (int i = 1; i <= 4; ++i) {
        const FieldId open = *catalogue::find(catalogue::fieldName("rbVST", i, 1));
        const FieldId close = *catalogue::find(catalogue::fieldName("rbVST", i, 2));
        // The link has to point both ways, since either member may be the one that is chosen and
        // must find the other.
        EXPECT_EQ(catalogue::spec(open).partner, close);
        EXPECT_EQ(catalogue::spec(close).partner, open);
        EXPECT_EQ(catalogue::spec(open).innerPage, catalogue::ordinal(i) + " input");
    }
}

TEST(Catalogue, TextsTheFormShowsKeepTheirBlanks) {
    // The trailing blanks belong to the stored title, so a trimmed title fails. Writing them as a
    // count keeps their number readable.
    EXPECT_EQ(catalogue::spec(*catalogue::find("rbVST1_1")).page,
              "Input type" + std::string(32, ' '));
    EXPECT_EQ(catalogue::spec(*catalogue::find("editAKT_1")).page,
              "Event code - input activation  ");
    EXPECT_EQ(catalogue::spec(*catalogue::find("editServisObnova")).page,
              " Service codes" + std::string(27, ' '));
    EXPECT_EQ(catalogue::spec(*catalogue::find("editPZS3_2")).hint,
              "Phone numbers used for playing the voice messages when 3rd input will be activated");
    // Labels follow the family, not a common pattern: the same entry 4 is "4. Number" in one list
    // and "4. Num." in another.
    EXPECT_EQ(catalogue::spec(*catalogue::find("editTCZSSMS_4")).label, "4. Number");
    EXPECT_EQ(catalogue::spec(*catalogue::find("editTCPO_4")).label, "4. Num.");
    EXPECT_EQ(catalogue::spec(*catalogue::find("memoSMSVYP3")).label, "3. Relais");
    EXPECT_EQ(catalogue::spec(*catalogue::find("memoSMSZAP3")).label, "3. Relay");
    EXPECT_EQ(catalogue::spec(*catalogue::find("editNastavene")).hint,
              "Code sended to central security control console by setting up to the guarding "
              "mode(only in EGS mode)");
}

} // namespace
} // namespace tarvel
