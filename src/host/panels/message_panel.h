#pragma once

#include <string>

#include "host/panels/panel.h"
#include "host/words.h"

namespace host {

struct Message {
    std::string title;
    std::string icon;
    std::string text;
    std::string detail;  ///< Set apart below the text, such as a file's name; may be empty.
};

/// Tells the player something and waits for "OK".
class MessagePanel final : public Panel {
public:
    MessagePanel(const Words& words, Message message)
        : Panel("message"), words_(words), message_(std::move(message)) {}

private:
    void Fill() override;

    const Words& words_;
    Message message_;
};

}  // namespace host
