#pragma once
#include "platform/basic/ui.h"

#include <memory>
#include <string>
#include <vector>

// Answers every message box at once and keeps what was shown.
struct FakeUi : platform::UiService {
    std::vector<platform::MessageRequest> messaggi;
    int beep_ = 0;
    int msgBox(const platform::MessageRequest& m) override
    {
        messaggi.push_back(m);
        return platform::defaultAnswer(m.code);
    }
    void beep() override { ++beep_; }
};

// Installs a FakeUi for the life of the object.
struct UiDiProva {
    std::shared_ptr<FakeUi> ui = std::make_shared<FakeUi>();
    UiDiProva() { platform::setUi(ui); }
    ~UiDiProva() { platform::setUi(nullptr); }
};
