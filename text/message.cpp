#include "text/message.h"

namespace tarvel {

Message::Message(const char* pattern, std::vector<Message> arguments)
    : pattern_(pattern), arguments_(std::move(arguments)), translatable_(true) {}

Message Message::sentence(std::string english) {
    Message message(std::move(english));
    message.sentence_ = true;
    return message;
}

std::string Message::english() const {
    if (!translatable_)
        return pattern_;
    std::vector<std::string> filled;
    filled.reserve(arguments_.size());
    for (const Message& argument : arguments_)
        filled.push_back(argument.english());
    return fillPlaces(pattern_, filled);
}

std::string fillPlaces(const std::string& pattern, const std::vector<std::string>& arguments) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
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
