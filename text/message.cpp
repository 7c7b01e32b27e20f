/*
 * Builds messages of three kinds (patterns, verbatim texts and counted patterns) and puts them
 * into English. A message holds its arguments as messages, so english() works from the innermost
 * outwards and hands finished strings to the fill functions.
 */
#include "text/message.h"

namespace tarvel {

// A string literal picks this constructor, a std::string the verbatim one; that choice alone sets
// translatable_.
Message::Message(const char* pattern, std::vector<Message> arguments)
    : pattern_(pattern), arguments_(std::move(arguments)), translatable_(true) {}

// The move picks the verbatim constructor, so english() returns the sentence untouched, any % in
// it included.
Message Message::sentence(std::string english) {
    Message message(std::move(english));
    message.sentence_ = true;
    return message;
}

Message Message::counted(std::size_t count, const char* one, const char* many,
                         std::vector<Message> arguments) {
    Message message(many, std::move(arguments));
    message.counted_ = true;
    message.count_ = count;
    message.one_ = one;
    return message;
}

std::string Message::english() const {
    if (!translatable_)
        return pattern_;
    std::vector<std::string> filled;
    filled.reserve(arguments_.size());
    for (const Message& argument : arguments_)
        filled.push_back(argument.english());
    // The count goes in before the arguments, so a %n inside an argument stays: "%n files in %1"
    // with 3 and "a%nb" gives "3 files in a%nb".
    if (counted_)
        return fillPlaces(fillCount(count_ == 1 ? one_ : pattern_, count_), filled);
    return fillPlaces(pattern_, filled);
}

std::string fillCount(const std::string& pattern, std::size_t count) {
    const std::string number = std::to_string(count);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 'n') {
            out += number;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string fillPlaces(const std::string& pattern, const std::vector<std::string>& arguments) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // For '1' this is 0. A character below '1' wraps to a huge number, but the range test
        // comes before `place` is used. With two arguments "%3" stays as written, and "%12" is
        // argument 1 followed by "2".
        const auto place = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && place < arguments.size()) {
            out += arguments[place];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

} // namespace tarvel
