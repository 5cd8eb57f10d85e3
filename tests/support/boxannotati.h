#pragma once
#include "platform/forms/desktopui.h"

#include <fstream>
#include <string>

// The desktop's message boxes, each one's text also written to `file`, for
// a test to read once the program that showed them has ended.
struct BoxAnnotati : platform::forms::DesktopUi {
    explicit BoxAnnotati(std::string file) : file_(std::move(file)) {}
    int msgBox(const platform::MessageRequest& m) override
    {
        std::ofstream(file_, std::ios::app) << m.prompt << "\n";
        return DesktopUi::msgBox(m);
    }

private:
    std::string file_;
};
