#include "link/unreadable_values.h"

#include "link/answer_check.h"
#include "link/device_map.h"
#include "link/number_fields.h"
#include "link/read_back.h"
#include "link/read_decoder.h"
#include "link/record_fit.h"
#include "link/record_frame.h"
#include "link/record_table.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace tarvel {
namespace {

bool isControl(unsigned char c) {
    return c < 32;
}

// A character as a message shows it: quoted when printable, else its code.
std::string shownCharacter(unsigned char c) {
    if (c > 32 && c < 127)
        return std::string("\"") + static_cast<char>(c) + "\"";
    char code[8];
    std::snprintf(code, sizeof code, "0x%02X", c);
    return code;
}

// A value as a message shows it: quoted, with every byte outside printable
// ASCII as \xHH.
std::string shownValue(const std::string& text) {
    std::string shown = "\"";
    for (unsigned char c : text) {
        if (c >= 32 && c < 127 && c != '\\') {
            shown.push_back(static_cast<char>(c));
            continue;
        }
        char code[8];
        std::snprintf(code, sizeof code, "\\x%02X", c);
        shown += code;
    }
    return shown + "\"";
}

Message count(std::size_t n) {
    return Message(std::to_string(n));
}

// Why the dialer's answer `frame` would be taken for damage; `text`: the
// value of the field it carries.
Message refusal(const AnswerFault& fault, std::span<const std::uint8_t, kFrameSize> frame,
                const std::string& text) {
    using Kind = AnswerFault::Kind;
    switch (fault.kind) {
    case Kind::PhoneCharacter:
        return Message(TARVEL_MESSAGE("%1 is not a phone number's character (0-9, +, *, #): no "
                                      "read of the dialer could be confirmed"),
                       {Message(shownCharacter(frame[fault.at]))});
    case Kind::TextTooLong:
        break;
    case Kind::TextZero:
        return Message(TARVEL_MESSAGE("character %1 is the control character %2, which a text "
                                      "cannot hold: no read of the dialer could be confirmed"),
                       {count(fault.at - 2), Message(shownCharacter(frame[fault.at]))});
    case Kind::OffSlot:
    case Kind::NoRecord:
        return Message(
            TARVEL_MESSAGE("its record goes to an address the dialer does not answer from"));
    }
    return Message(TARVEL_MESSAGE("%1 characters: no read of the dialer could be confirmed with "
                                  "a text of more than %2"),
                   {count(text.size()), count(kLongestAnnouncedText)});
}

// A control character in a text the form shows, line breaks apart: a read
// gives it back, but no text of the form holds one.
std::optional<Message> controlCharacter(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (isControl(c) && c != '\r' && c != '\n')
            return Message(TARVEL_MESSAGE("character %1 is the control character %2, which a "
                                          "text cannot hold"),
                           {count(i + 1), Message(shownCharacter(c))});
    }
    return std::nullopt;
}

bool readCarries(FieldId id) {
    const auto& carried = fieldsReadCarries();
    return std::binary_search(carried.begin(), carried.end(), id);
}

} // namespace

std::vector<UnreadableValue> unreadableValues(const Configuration& config) {
    std::map<FieldId, UnreadableValue> found; // the first reason of each field
    const auto name = [&](FieldId id, Message reason, bool refused) {
        found.try_emplace(id, UnreadableValue{id, std::move(reason), refused});
    };

    // The records cannot be built from a number field at fault; the others
    // are judged with it at 0.
    Configuration built = config;
    for (const NumberFieldFault& fault : numberFieldFaults(config)) {
        name(fault.field, Message(fault.message), true);
        built.setText(fault.field, "0");
    }

    const RecordTable table = fill(built, LocalTime{});
    Configuration readBack = unreadConfiguration();
    ReadDecoder decoder;
    for (int k = RecordTable::kFirst; k <= RecordTable::kLast; ++k) {
        const RecordFrame frame = frameOf(table[k]);
        if (const auto fault = answerFault(frame.bytes))
            for (FieldId id : fieldsOfRecord(mapRecord(static_cast<std::size_t>(k))))
                name(id, refusal(*fault, frame.bytes, built.text(id)), true);
        decoder.decode(frame.bytes, readBack, {});
    }

    for (FieldId id = 0; id < catalogue::kFieldCount; ++id)
        if (catalogue::spec(id).kind == FieldKind::SmsText && readCarries(id))
            if (auto reason = controlCharacter(config.text(id)))
                name(id, std::move(*reason), true);

    for (const FieldNotSentWhole& cut : fieldsNotSentWhole(config))
        name(cut.field, cut.reason, false);

    // Whatever else a read would give back otherwise; the number fields are
    // numbers, whatever their leading zeros.
    for (const FieldDifference& d : readBackDifferences(built, readBack))
        if (catalogue::spec(d.field).kind != FieldKind::Number)
            name(d.field,
                 Message(TARVEL_MESSAGE("a read would give back %1"), {Message(shownValue(d.b))}),
                 false);

    std::vector<UnreadableValue> all;
    for (auto& [id, value] : found)
        all.push_back(std::move(value));
    return all;
}

std::vector<UnreadableValue> refusedValues(const Configuration& config) {
    auto all = unreadableValues(config);
    std::erase_if(all, [](const UnreadableValue& v) { return !v.refused; });
    return all;
}

} // namespace tarvel
