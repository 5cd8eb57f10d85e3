#pragma once
#include "platform/basic/ui.h"

#include <string>
#include <vector>

// Message boxes answered as by their default button, their texts kept in
// the order shown.
struct MessaggiRegistrati : platform::UiService {
    std::vector<std::string> messaggi;
    int msgBox(const platform::MessageRequest& m) override
    {
        messaggi.push_back(m.prompt);
        return platform::defaultAnswer(m.code);
    }
};
