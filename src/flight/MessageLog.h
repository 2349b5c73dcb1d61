#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vantrell {

class Font;
class Trace;

// The flight's messages to the player along the bottom of the space view. Each stays for
// 100 ms per character, but only the oldest counts down, so a burst reads in order.
class MessageLog {
public:
    static constexpr int kMsPerCharacter = 100;

    MessageLog(Font& font, Trace& trace) : font_(&font), trace_(&trace) {}

    // A repeat of the newest message is not added again.
    void addMessage(const std::string& text);
    void update(double frameSeconds);
    void draw();
    void clear() { messages_.clear(); }
    // The texts, oldest first.
    std::vector<std::string> texts() const;
    int remainingMs(size_t index) const { return messages_[index].remainingMs; }
    size_t size() const { return messages_.size(); }
    // The messages key, oldest first, joined with " | ".
    void dump(std::ostream& out) const;

private:
    struct Message {
        std::string text;
        int remainingMs;
        int width;
    };

    Font* font_;
    Trace* trace_;
    std::vector<Message> messages_;
};

}  // namespace vantrell
