/*
 * Writes the values of one answer frame into a configuration. The first two bytes give the
 * address, readRoute tells what the frame carries, and the number, code, timing or text fields are
 * then filled from fixed positions. A text can span several frames, so its pieces wait in
 * assembly_ between calls: the chunks of one text must reach the same decoder in order. Values
 * that cannot be kept exactly are reported in notes_, which grows until reset().
 */
#include "link/read_decoder.h"

#include "link/device_map.h"
#include "model/field_catalogue.h"

#include <array>
#include <string_view>

namespace tarvel {
namespace {

using catalogue::fieldName;

// Position p of the frame, counted from 1.
std::uint8_t byteAt(std::span<const std::uint8_t, kFrameSize> frame, std::size_t p) {
    return frame[p - 1];
}

// `from` counts from 1 as in byteAt, and from - 1 + count must stay within the 18 bytes, which
// subspan requires: from 4 with count 14 takes positions 4 to 17.
std::string characters(std::span<const std::uint8_t, kFrameSize> frame, std::size_t from,
                       std::size_t count) {
    const auto piece = frame.subspan(from - 1, count);
    return std::string(piece.begin(), piece.end());
}

// Zero means no code and gives an empty text, never "00"; 0x0A gives "0A".
std::string codeText(std::uint8_t value) {
    return value == 0 ? std::string{} : HEX(value);
}

std::string characters(int count) {
    return std::to_string(count) + (count == 1 ? " character" : " characters");
}

} // namespace

// The LF after a CR is skipped along with it, so "A\r\nB" becomes "A B", while "A\n\nB" gets two
// blanks.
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
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    text = std::move(out);
    return found;
}

std::string HEX(std::uint8_t value) {
    // The quotient by 16 picks the high digit and the remainder the low one: 0x2C gives 2 and 12,
    // so "2C".
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[value / 16], kDigits[value % 16]};
}

void ReadDecoder::decode(std::span<const std::uint8_t, kFrameSize> frame, Configuration& config,
                         const Ack& ack) {
    // `ack` may be empty, as when ReadTransfer decodes frames it has already acknowledged; through
    // this wrapper every branch can call it untested.
    const auto acknowledge = [&] {
        if (ack)
            ack();
    };
    using Kind = ReadRoute::Kind;
    // High byte first: 0x01 then 0x20 is address 0x0120.
    const auto a = static_cast<std::uint16_t>(byteAt(frame, 1) << 8 | byteAt(frame, 2));
    const ReadRoute r = readRoute(a);

    switch (r.kind) {
    case Kind::Ignored:
        acknowledge();
        return;

    case Kind::Number: {
        const std::uint8_t length = byteAt(frame, 3);
        acknowledge();
        if (r.field.empty())
            return; // the slot names no field
        // 15 is the dialer's empty number; more is no number it can hold.
        if (length > 15)
            note(r.field, "the dialer gave a number of " + characters(length) +
                              ", more than it can hold; the field is left empty");
        // Lengths 1 to 14 take the characters from position 4 on. Any other length still writes an
        // empty text, so that an earlier number does not stay in the field.
        config.setText(r.field, length >= 1 && length <= 14 ? characters(frame, 4, length) : "");
        return;
    }

    case Kind::Codes: {
        const std::uint8_t low = byteAt(frame, 3);
        const std::uint8_t high = byteAt(frame, 4);
        // The low byte comes first in the frame but last in the text: 0x34 then 0x12 gives "1234".
        // Only two zero bytes mean empty; 0x34 then 0 gives "0034".
        config.setText("editPCO_3", low == 0 && high == 0 ? "" : HEX(high) + HEX(low));
        for (int i = 1; i <= 4; ++i)
            config.setText(fieldName("editAKT_", i), codeText(byteAt(frame, 4 + i)));
        for (int i = 1; i <= 4; ++i)
            config.setText(fieldName("editDEAKT_", i), codeText(byteAt(frame, 8 + i)));
        config.setText("editServisVypadok", codeText(byteAt(frame, 13)));
        config.setText("editServisObnova", codeText(byteAt(frame, 14)));
        config.setText("editServisSamotest", codeText(byteAt(frame, 15)));
        config.setText("editNastavene", codeText(byteAt(frame, 17)));
        config.setText("editOdstavene", codeText(byteAt(frame, 18)));
        const std::uint8_t types = byteAt(frame, 16);
        if (types > 15)
            note("rbVST1_1", "the dialer gave input types " + HEX(types) +
                                 ", which no input type means; the four inputs keep theirs");
        if (types <= 15) {
            for (int member = 1; member <= 2; ++member)
                for (int i = 1; i <= 4; ++i) {
                    // Bit i - 1 belongs to input i; a set bit checks member 2 and unchecks member
                    // 1. Types 5 (binary 0101) checks member 2 for inputs 1 and 3 and member 1 for
                    // inputs 2 and 4.
                    const bool normalClose = (types >> (i - 1)) & 1;
                    config.setChecked(fieldName("rbVST", i, member),
                                      member == 2 ? normalClose : !normalClose);
                }
        }
        acknowledge();
        return;
    }

    case Kind::Timing: {
        const auto number = [&](std::string_view name, std::size_t position) {
            const int value = byteAt(frame, position);
            // The result of find is dereferenced untested, so `name` must be in the catalogue.
            const int maximum = catalogue::spec(*catalogue::find(name)).maximum;
            if (value > maximum)
                note(name, "the dialer holds " + std::to_string(value) + ", above the field's " +
                               "maximum of " + std::to_string(maximum));
            config.setText(name, std::to_string(value));
        };
        number("spinKREDIT", 4);
        number("spinCASRELE1", 5);
        number("spinCAS", 17);
        number("spinINTERVAL", 18);
        acknowledge();
        return;
    }

    case Kind::Text:
        decodeTextChunk(frame, r.index, r.field, config, acknowledge);
        return;
    }
}

void ReadDecoder::decodeTextChunk(std::span<const std::uint8_t, kFrameSize> frame, int chunk,
                                  const std::string& field, Configuration& config, const Ack& ack) {
    const int length = byteAt(frame, 3);
    const auto complete = [&] {
        // The text is copied and `announced` is read before clear() wipes both.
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
            assembly_.announced = length;
            assembly_.remaining = length - 15;
            // Chunks still to come after the first 15 characters, 16 to each. Length 40 leaves 25
            // and gives chunkCount 2: chunk 1 brings 16, chunk 2 the last 9.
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
        // The last chunk may be only partly filled; bytes after the remaining characters are not
        // text and stay out.
        append(frame.subspan(2, static_cast<std::size_t>(std::min(assembly_.remaining, 16))));
        ack();
        complete();
    } else {
        // A chunk with no text under way, or one past chunkCount, is acknowledged so that the
        // dialer goes on, but writes nothing.
        ack();
    }
}

void ReadDecoder::note(std::string_view field, std::string what) {
    if (const auto id = catalogue::find(field))
        notes_.push_back({*id, std::move(what)});
}

// Characters past the limit are dropped here while `remaining` still counts them, so a longer text
// ends at its own last chunk.
void ReadDecoder::append(std::span<const std::uint8_t> characters) {
    for (std::uint8_t c : characters)
        if (assembly_.buffer.size() < TextAssembly::kMaxLength)
            assembly_.buffer.push_back(static_cast<char>(c));
}

} // namespace tarvel
