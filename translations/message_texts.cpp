// The messages of the link that the window shows, for lupdate: it cannot see
// into link/. Numbers stand as %1, %2 (see ui/form/form_texts.h). Not compiled.
// clang-format off
static const char* const kMessageTexts[] = {
    QT_TRANSLATE_NOOP("Messages", "Waiting for answer..."),
    QT_TRANSLATE_NOOP("Messages", "Sending data to dialer..."),
    QT_TRANSLATE_NOOP("Messages", "Reading data from dialer... "),
    QT_TRANSLATE_NOOP("Messages", "Writing not completed!"),
    QT_TRANSLATE_NOOP("Messages", "Error"),
    QT_TRANSLATE_NOOP("Messages", "The dialer now holds part of the old and part of the new configuration and must be sent again."),
    QT_TRANSLATE_NOOP("Messages", "Cancelled."),
    QT_TRANSLATE_NOOP("Messages", "The dialer did not answer."),
    QT_TRANSLATE_NOOP("Messages", "The dialer does not confirm record %1 of %2."),
    QT_TRANSLATE_NOOP("Messages", "The dialer stopped answering at record %1 of %2."),
    QT_TRANSLATE_NOOP("Messages", "The dialer stopped answering after %1 of %2 records, so nothing was read."),
    QT_TRANSLATE_NOOP("Messages", "The dialer's answers came out of step after a stray byte on the line, so nothing was read. Read again."),
    QT_TRANSLATE_NOOP("Messages", "The connection to the dialer was lost."),
    QT_TRANSLATE_NOOP("Messages", "Check the cable and that the dialer is powered."),
    QT_TRANSLATE_NOOP("Messages", "Check that the cable is plugged in and that the right port is chosen."),
    QT_TRANSLATE_NOOP("Messages", "Correct the field and send again."),
    QT_TRANSLATE_NOOP("Messages", "The cable or its connector is the likely cause: check them and read again."),
};
// clang-format on
