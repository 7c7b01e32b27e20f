#include "link/answer_fields.h"
#include "link/confirmed_read.h"
#include "link/pass_agreement.h"
#include "link/record_frame.h"
#include "link/record_table.h"
#include "tests/support/dialer_pass.h"

#include "model/field_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvel {
namespace {

FieldId id(const char* name) {
    return *catalogue::find(name);
}

// What the dialer holds.
Configuration dialerConfig() {
    Configuration config;
    config.setText("editTCV1_1", "0987654321");
    config.setText("editPZS1_1", "+421900123456");
    config.setText("editPCO_1", "0220123456");
    config.setText("editPCO_3", "12AB");
    config.setText("spinINTERVAL", "30");
    config.setChecked("rbVST2_2", true);
    config.setText("memoSMSV1", "Alarm on input one: the window of the back room was opened");
    config.setText("memoSMSNV2", "Input two is quiet again");
    return config;
}

// One pass as the dialer answers it: record k at position k, then the
// frames below 0x1000 that make up the count.
PassFrames dialerPass() {
    return testing::dialerAnswers(dialerConfig());
}

// The form before the read: other values everywhere the dialer has some.
Configuration formBefore() {
    Configuration form;
    form.setText("editTCV1_1", "0905111222");
    form.setText("editPZS1_1", "112");
    form.setText("editPCO_1", "0333444555");
    form.setText("memoSMSV1", "Form's own text");
    form.setText("memoSMSNV2", "Form's other text");
    form.setText("memoSMSZAP3", "hidden, never read");
    return form;
}

// Positions of records: editTCV1_1 is record 33, memoSMSV1 records 114 to
// 124 (chunk 1 at 115), editPCO_1 record 291.
constexpr std::size_t kNumber = 33;
constexpr std::size_t kSecondChunk = 115;

struct Case {
    const char* what;
    // Damages the passes; they are three.
    void (*damage)(std::vector<PassFrames>& passes);
    std::vector<const char*> doubtful;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

void setAddress(PassFrames& pass, std::size_t position, std::uint16_t address) {
    (*pass.at(position - 1))[0] = static_cast<std::uint8_t>(address >> 8);
    (*pass.at(position - 1))[1] = static_cast<std::uint8_t>(address & 0xFF);
}

class AsFarAsConfirmed : public ::testing::TestWithParam<Case> {};

TEST_P(AsFarAsConfirmed, TakesTheConfirmedFieldsAndLeavesTheRestInDoubt) {
    std::vector<PassFrames> passes(3, dialerPass());
    GetParam().damage(passes);
    PassAgreement agreement(335);
    for (const PassFrames& pass : passes)
        agreement.add(pass);
    ASSERT_FALSE(agreement.complete());

    const Configuration form = formBefore();
    const ConfirmedRead read = asFarAsConfirmed(agreement, {}, form);

    std::vector<FieldId> doubtful;
    for (const char* name : GetParam().doubtful)
        doubtful.push_back(id(name));
    std::sort(doubtful.begin(), doubtful.end());
    EXPECT_EQ(read.doubtful, doubtful);
    // Every field the failure names is in doubt here too.
    for (FieldId named : unconfirmedAnswers(agreement).fields)
        EXPECT_TRUE(std::binary_search(read.doubtful.begin(), read.doubtful.end(), named))
            << catalogue::spec(named).name;

    const Configuration dialer = dialerConfig();
    for (FieldId f : read.confirmed)
        EXPECT_EQ(read.config.text(f), dialer.text(f)) << catalogue::spec(f).name;
    for (FieldId f : read.doubtful)
        EXPECT_EQ(read.config.text(f), form.text(f)) << catalogue::spec(f).name;
    EXPECT_EQ(read.config.text(id("memoSMSZAP3")), "hidden, never read")
        << "a field no read carries keeps the form's value";
    EXPECT_EQ(read.confirmed.size() + read.doubtful.size(), fieldsReadCarries().size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AsFarAsConfirmed,
    ::testing::Values(
        Case{"a number whose copies do not agree",
             [](std::vector<PassFrames>& passes) {
                 for (std::size_t i = 0; i < passes.size(); ++i)
                     (*passes[i].at(kNumber - 1))[5] ^= static_cast<std::uint8_t>(1 << i);
             },
             {"editTCV1_1"}},
        Case{"a number that never came whole",
             [](std::vector<PassFrames>& passes) {
                 for (PassFrames& pass : passes)
                     pass.at(kNumber - 1).reset();
             },
             {"editTCV1_1"}},
        // Every copy's address damaged towards addresses a read ignores: no
        // copy names the text, yet its second chunk never came.
        Case{"a text chunk whose copies all came with a damaged address",
             [](std::vector<PassFrames>& passes) {
                 const std::uint16_t damaged[] = {0xE010, 0x7010, 0xA010};
                 for (std::size_t i = 0; i < passes.size(); ++i)
                     setAddress(passes[i], kSecondChunk, damaged[i]);
             },
             {"memoSMSV1"}},
        Case{"the codes, which carry many fields",
             [](std::vector<PassFrames>& passes) {
                 for (std::size_t i = 0; i < passes.size(); ++i)
                     (*passes[i].at(293 - 1))[3] ^= static_cast<std::uint8_t>(1 << i);
             },
             {"editPCO_3",     "editAKT_1",         "editAKT_2",        "editAKT_3",
              "editAKT_4",     "editDEAKT_1",       "editDEAKT_2",      "editDEAKT_3",
              "editDEAKT_4",   "editServisVypadok", "editServisObnova", "editServisSamotest",
              "editNastavene", "editOdstavene",     "rbVST1_1",         "rbVST1_2",
              "rbVST2_1",      "rbVST2_2",          "rbVST3_1",         "rbVST3_2",
              "rbVST4_1",      "rbVST4_2"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return "Case" + std::to_string(info.index); });

// A frame cut short at every pass still names the field its address began
// with, as the failure does, even when other frames carry that field whole.
TEST(AsFarAsConfirmed, FramesCutShortNameTheFieldTheyBegan) {
    std::vector<PassFrames> passes(3, dialerPass());
    for (PassFrames& pass : passes)
        pass.at(335 - 1).reset();
    PassAgreement agreement(335);
    for (const PassFrames& pass : passes)
        agreement.add(pass);
    std::vector<std::vector<std::uint16_t>> begun(335);
    begun[335 - 1] = {0x6510, 0x6510, 0x6510};
    const ConfirmedRead read = asFarAsConfirmed(agreement, begun, formBefore());
    EXPECT_EQ(read.doubtful, std::vector<FieldId>{id("memoSMSNV2")});
    EXPECT_EQ(read.config.text(id("memoSMSNV2")), "Form's other text");
    EXPECT_EQ(read.config.text(id("editTCV1_1")), "0987654321");
}

} // namespace
} // namespace tarvel
