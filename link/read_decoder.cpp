/*
 * Turns answer frames into field values: decode() joins the two address bytes, asks readRoute()
 * where the frame belongs, and either writes the fields at once or hands the frame on. Phone
 * numbers and record frames stand alone, while a text is spread over frames and gathers in
 * assembly_ until its last chunk writes it. The chunks of one text therefore have to pass through
 * the same decoder in order, with no other text's first chunk in between. What cannot be stored
 * exactly goes through note() into notes_, which grows until reset().
 */
#include "link/read_decoder.h"

#include "link/device_map.h"
#include "model/field_catalogue.h"

#include <array>
#include <string_view>

namespace tarvel {
namespace {

// Position p of the frame, counted from 1.
std::uint8_t byteAt(std::span<const std::uint8_t, kFrameSize> frame, std::size_t p) {
    // p runs from 1 to 18; a p of 0 would wrap around to an index far outside the frame.
    return frame[p - 1];
}

std::string characters(std::span<const std::uint8_t, kFrameSize> frame, std::size_t from,
                       std::size_t count) {
    // subspan() checks no bounds here, so the piece must end within the frame: the longest phone
    // number, 14 characters from position 4, ends at position 17.
    const auto piece = frame.subspan(from - 1, count);
    return std::string(piece.begin(), piece.end());
}

// A zero byte stands for a code field left empty, so it gives no text rather than "00"; 10 gives
// "0A".
std::string codeText(std::uint8_t value) {
    return value == 0 ? std::string{} : HEX(value);
}

std::string characters(int count) {
    return std::to_string(count) + (count == 1 ? " character" : " characters");
}

} // namespace

bool blankLineBreaks(std::string& text) {
    std::string out;
    out.reserve(text.size());
    bool found = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            out.push_back(text[i]);
            continue;
        }
        found = true;
        out.push_back(' ');
        // Stepping over the LF of a CR LF pair keeps the pair to one blank. Two LFs in a row, or
        // an LF before a CR, give two blanks.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    text = std::move(out);
    return found;
}

std::string HEX(std::uint8_t value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // 167 is 10 times 16 plus 7, which picks A and 7 and gives "A7"; small values keep their
    // leading zero, so 5 gives "05".
    return {kDigits[value / 16], kDigits[value % 16]};
}

void ReadDecoder::decode(std::span<const std::uint8_t, kFrameSize> frame, Configuration& config,
                         const Ack& ack) {
    // An empty ack is allowed: a caller that wants only the values, such as a trial decode of
    // stored frames, passes none.
    const auto acknowledge = [&] {
        if (ack)
            ack();
    };
    using Kind = ReadRoute::Kind;
    // The high byte comes first: 0x12 and then 0x34 make 0x1234.
    const auto a = static_cast<std::uint16_t>(byteAt(frame, 1) << 8 | byteAt(frame, 2));
    const ReadRoute r = readRoute(a);

    switch (r.kind) {
    case Kind::Ignored:
        acknowledge();
        return;

    case Kind::Number: {
        const std::uint8_t length = byteAt(frame, 3);
        // Comes before the check for a field, so that a slot without one is acknowledged too.
        acknowledge();
        if (r.field.empty())
            return; // the slot names no field
        // 15 is the dialer's empty number; more is no number it can hold.
        if (length > 15)
            note(r.field, "the dialer gave a number of " + characters(length) +
                              ", more than it can hold; the field is left empty");
        // Lengths 0 and 15 clear the field without a note; the characters start at position 4,
        // right after the length byte.
        config.setText(r.field, length >= 1 && length <= 14 ? characters(frame, 4, length) : "");
        return;
    }

    case Kind::Codes:
        decodeData(frame, kCodesRecord, config);
        acknowledge();
        return;

    case Kind::Timing:
        decodeData(frame, kTimingRecord, config);
        acknowledge();
        return;

    case Kind::Text:
        decodeTextChunk(frame, r.index, r.field, config, acknowledge);
        return;
    }
}

void ReadDecoder::decodeData(std::span<const std::uint8_t, kFrameSize> frame,
                             std::span<const DataField> fields, Configuration& config) {
    for (const DataField& f : fields) {
        // Offsets in the record tables count from the first byte after the address, so offset 0 is
        // position 3.
        const auto byte = [&](std::size_t b) { return byteAt(frame, 3 + b); };
        const std::uint8_t value = byte(f.byte);
        switch (f.encoding) {
        case ByteEncoding::Decimal: {
            // The result of find() is used unchecked, so a Decimal entry of a record table must
            // name a field of the catalogue.
            const int maximum = catalogue::spec(*catalogue::find(f.field)).maximum;
            if (value > maximum)
                note(f.field, "the dialer holds " + std::to_string(value) + ", above the field's " +
                                  "maximum of " + std::to_string(maximum));
            config.setText(f.field, std::to_string(value));
            break;
        }
        case ByteEncoding::Code:
            config.setText(f.field, codeText(value));
            break;
        case ByteEncoding::ObjectCode: {
            // The low byte comes first: 0x34 followed by 0x12 reads "1234". The field is empty
            // only when both are zero; 0x05 followed by 0x00 gives "0005".
            const std::uint8_t high = byte(f.byte + 1);
            config.setText(f.field, value == 0 && high == 0 ? "" : HEX(high) + HEX(value));
            break;
        }
        case ByteEncoding::InputTypes: {
            const std::vector<FieldId> members = fieldsOf(f);
            if (value > 15) {
                note(catalogue::spec(members.front()).name,
                     "the dialer gave input types " + HEX(value) +
                         ", which no input type means; the four inputs keep theirs");
                break;
            }
            // Every "_1" member first, then every "_2".
            for (int member = 1; member <= 2; ++member)
                for (FieldId id : members) {
                    const FieldSpec& spec = catalogue::spec(id);
                    if (spec.entry != member)
                        continue;
                    // Bit listNumber - 1 decides the pair: set checks member 2, clear checks
                    // member 1. With value 5 (binary 0101), list numbers 1 and 3 get member 2, and
                    // 2 and 4 get member 1.
                    const bool normalClose = (value >> (spec.listNumber - 1)) & 1;
                    config.setChecked(id, member == 2 ? normalClose : !normalClose);
                }
            break;
        }
        }
    }
}

void ReadDecoder::decodeTextChunk(std::span<const std::uint8_t, kFrameSize> frame, int chunk,
                                  const std::string& field, Configuration& config, const Ack& ack) {
    const int length = byteAt(frame, 3);
    // Copies the buffer and clears the assembly before writing, so that a setText() that throws
    // leaves no leftovers. Line breaks are replaced only here, on the joined text, because a CR
    // and its LF may come in two different chunks.
    const auto complete = [&] {
        std::string text = assembly_.buffer;
        if (assembly_.announced > static_cast<std::int32_t>(TextAssembly::kMaxLength))
            note(field, "the dialer holds " + characters(assembly_.announced) +
                            "; the form keeps the first " +
                            std::to_string(TextAssembly::kMaxLength));
        assembly_.clear();
        if (blankLineBreaks(text))
            note(field, "a line break became a blank");
        config.setText(field, text);
    };

    if (chunk == 0) {
        // A first chunk always starts afresh: leftovers of a text whose last
        // chunk never came must not lead the next one.
        assembly_.clear();
        if (length == 0) {
            ack();
            config.setText(field, "");
        } else if (length <= 15) {
            append(frame.subspan(3, static_cast<std::size_t>(length)));
            ack();
            complete();
        } else {
            // The first chunk has room for 15 characters after its length byte, later ones for 16.
            // A length of 40 leaves 25 and a chunkCount of 2: chunk 1 brings 16, chunk 2 the last
            // 9. A length of 31 leaves 16 and a chunkCount of 1, so chunk 1 ends the text.
            assembly_.announced = length;
            assembly_.remaining = length - 15;
            assembly_.chunkCount = length / 16;
            append(frame.subspan(3, 15));
            ack();
        }
        return;
    }

    if (chunk < assembly_.chunkCount && assembly_.remaining > 16) {
        append(frame.subspan(2, 16));
        assembly_.remaining -= 16;
        ack();
    } else if (chunk < assembly_.chunkCount && assembly_.remaining == 16) {
        append(frame.subspan(2, 16));
        ack();
        complete();
    } else if (chunk == assembly_.chunkCount && assembly_.remaining > 0) {
        // Takes no more than what remains, so the unused end of the last frame does not get into
        // the text.
        append(frame.subspan(2, static_cast<std::size_t>(std::min(assembly_.remaining, 16))));
        ack();
        complete();
    } else {
        // A chunk that fits no text under way, such as a later chunk while the assembly is empty
        // and chunkCount is 0, is acknowledged but writes nothing.
        ack();
    }
}

// A name the catalogue does not know gets no note, since a note needs the field's id.
void ReadDecoder::note(std::string_view field, std::string what) {
    if (const auto id = catalogue::find(field))
        notes_.push_back({*id, std::move(what)});
}

// The cap holds back characters only; remaining still counts down, so a text of 200 is followed to
// its last chunk before its first 160 are written.
void ReadDecoder::append(std::span<const std::uint8_t> characters) {
    for (std::uint8_t c : characters)
        if (assembly_.buffer.size() < TextAssembly::kMaxLength)
            assembly_.buffer.push_back(static_cast<char>(c));
}

} // namespace tarvel
