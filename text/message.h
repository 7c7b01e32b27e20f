#pragma once
// A sentence for the installer as a kind and its arguments: an English
// pattern with places %1 to %9, and what fills them. The command line prints
// the English filled in; the window looks the pattern up in its language
// (context "Messages") and fills in the same arguments, so that no English
// sentence has to be recognised after it was put together.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

// Marks an English pattern for the window's translations; lupdate reads it as
// QT_TRANSLATE_NOOP (scripts/update-translations).
#define TARVEL_MESSAGE(pattern) pattern
// Marks an English pattern whose %n is a count, in its form for any count but
// one; lupdate reads it as QT_TRANSLATE_N_NOOP, so that each language gives
// its own plural forms.
#define TARVEL_COUNTED(pattern) pattern

namespace tarvel {

class Message {
public:
    Message() = default;
    // A pattern marked with TARVEL_MESSAGE, and its arguments in order.
    explicit Message(const char* pattern, std::vector<Message> arguments = {});
    // Text that is shown as it is in every language: a path, a name, a number,
    // the system's own words, or a message put together elsewhere.
    Message(std::string text) : pattern_(std::move(text)) {}
    // A whole sentence worded elsewhere in English (a transfer's failure),
    // which the window knows by that English.
    static Message sentence(std::string english);
    // A pattern that says a count as %n: `one` is the English for a count of
    // 1, `many` (marked with TARVEL_COUNTED) for any other, and the pattern
    // the window translates with the count.
    static Message counted(std::size_t count, const char* one, const char* many,
                           std::vector<Message> arguments = {});

    bool empty() const { return pattern_.empty(); }
    bool translatable() const { return translatable_; }
    bool isSentence() const { return sentence_; }
    bool isCounted() const { return counted_; }
    std::size_t count() const { return count_; }
    // A counted pattern's English for a count of 1.
    const std::string& patternForOne() const { return one_; }
    // The English pattern (the verbatim text when not translatable).
    const std::string& pattern() const { return pattern_; }
    const std::vector<Message>& arguments() const { return arguments_; }

    // The pattern (for a count of 1 its form for one) with %n replaced by the
    // count and every %N by the English of argument N; a % followed by
    // anything else stays as it is.
    std::string english() const;

    friend bool operator==(const Message&, const Message&) = default;

private:
    std::string pattern_;
    std::vector<Message> arguments_;
    bool translatable_ = false;
    bool sentence_ = false;
    bool counted_ = false;
    std::size_t count_ = 0;
    std::string one_;
};

// `pattern` with every %1 to %9 replaced by `arguments[N - 1]`, in one pass,
// so that a % inside an argument is never taken for a place.
std::string fillPlaces(const std::string& pattern, const std::vector<std::string>& arguments);
// `pattern` with every %n replaced by `count`.
std::string fillCount(const std::string& pattern, std::size_t count);

// An error for the installer whose what() is its message in English, with a
// hint on what to do (may be empty).
class MessageError : public std::runtime_error {
public:
    explicit MessageError(Message message, Message hint = {})
        : std::runtime_error(message.english()), message_(std::move(message)),
          hint_(std::move(hint)), hintText_(hint_.english()) {}
    const Message& message() const { return message_; }
    const Message& hintMessage() const { return hint_; }
    const std::string& hint() const { return hintText_; }

private:
    Message message_;
    Message hint_;
    std::string hintText_;
};

} // namespace tarvel
