#include "text/message.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

TEST(Message, FillsEachPlaceOnceWithWhatItsArgumentSays) {
    struct Case {
        Message message;
        std::string english;
    };
    const Case cases[] = {
        {Message(TARVEL_MESSAGE("Unable to open %1"), {std::string("/home/a/site 2.tvl")}),
         "Unable to open /home/a/site 2.tvl"},
        // A % in an argument is never taken for a place.
        {Message(TARVEL_MESSAGE("%1 and %2"), {std::string("100%2"), std::string("x")}),
         "100%2 and x"},
        // A place may come twice; one without an argument, or no place, stays.
        {Message(TARVEL_MESSAGE("join %1: usermod %1 %2, %3 %"),
                 {std::string("dialout"), std::string("alice")}),
         "join dialout: usermod dialout alice, %3 %"},
        // Arguments that are messages give their English.
        {Message(TARVEL_MESSAGE("Row %1 not done: %2"),
                 {std::string("3"), Message(TARVEL_MESSAGE("Stopped."))}),
         "Row 3 not done: Stopped."},
        {Message(std::string("plain %1")), "plain %1"},
        {Message::sentence("The dialer did not answer."), "The dialer did not answer."},
        // A count says its English form for one or for any other, %n in
        // every place it stands; a %n an argument brings stays.
        {Message::counted(1, "%n field of %1", TARVEL_COUNTED("%n fields of %1"),
                          {std::string("%n")}),
         "1 field of %n"},
        {Message::counted(0, "%n field", TARVEL_COUNTED("%n fields")), "0 fields"},
        {Message::counted(12, "%n field, %n", TARVEL_COUNTED("%n fields, %n")), "12 fields, 12"},
        {Message(
             TARVEL_MESSAGE("After %1 passes, %2"),
             {std::string("4"), Message::counted(2, "%n answer", TARVEL_COUNTED("%n answers"))}),
         "After 4 passes, 2 answers"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.message.english(), c.english);
}

TEST(Message, AnErrorSaysItsEnglishAndKeepsItsParts) {
    const MessageError error(Message(TARVEL_MESSAGE("Write error (%1), %2"),
                                     {std::string("5"), std::string("Input/output error")}),
                             Message(TARVEL_MESSAGE("Check the cable.")));
    EXPECT_STREQ(error.what(), "Write error (5), Input/output error");
    EXPECT_EQ(error.hint(), "Check the cable.");
    EXPECT_TRUE(error.message().translatable());
    EXPECT_EQ(error.message().pattern(), "Write error (%1), %2");
    EXPECT_FALSE(error.message().arguments()[1].translatable());
}

} // namespace
} // namespace tarvel
