/*
 * Keeps the player's messages in arrival order. addMessage appends a message with a lifetime taken
 * from its length and traces it, and update counts down only the front entry. draw stacks the
 * messages upward from y 600, and texts and dump report them oldest first.
 */
#include "flight/MessageLog.h"

#include <ostream>

#include "media/Font.h"
#include "media/Trace.h"

namespace vantrell {

void MessageLog::addMessage(const std::string& text) {
    // Only the newest is compared, so "A", "B", "A" keeps all three.
    if (!messages_.empty() && messages_.back().text == text) return;
    // A 12-character text lives 1200 ms from when it becomes the oldest; its width is measured
    // once here.
    messages_.push_back(Message{text, static_cast<int>(text.size()) * kMsPerCharacter, font_->width(text)});
    trace_->line("Message: " + text);
}

void MessageLog::update(double frameSeconds) {
    if (messages_.empty()) return;
    Message& oldest = messages_.front();
    oldest.remainingMs -= static_cast<int>(frameSeconds * 1000.0);
    if (oldest.remainingMs <= 0) messages_.erase(messages_.begin());
}

void MessageLog::draw() {
    constexpr int kSpanLeft = 200;
    constexpr int kSpanWidth = 600;
    for (size_t i = 0; i < messages_.size(); ++i) {
        // Index 0, the oldest, sits lowest, one line height above 600, and each newer message sits
        // a line higher.
        const int y = 600 - static_cast<int>(i + 1) * font_->lineHeight();
        font_->drawTextAligned(kSpanLeft, y, kSpanWidth, messages_[i].text, TextAlign::Centre, 1.0);
    }
}

std::vector<std::string> MessageLog::texts() const {
    std::vector<std::string> result;
    for (const Message& m : messages_) result.push_back(m.text);
    return result;
}

void MessageLog::dump(std::ostream& out) const {
    out << "messages=";
    for (size_t i = 0; i < messages_.size(); ++i) out << (i ? " | " : "") << messages_[i].text;
    out << '\n';
}

}  // namespace vantrell
