#pragma once
#include "platform/basic/ui.h"

#include <deque>
#include <memory>
#include <vector>

// Answers message boxes from a queue (the first button when it is empty),
// counts beeps and program ends; installed for the life of the object.
struct TestUi : platform::UiService {
    std::vector<platform::MessageRequest> messaggi;
    std::deque<int> risposte;
    int beep_count = 0;
    int fine = 0;
    int msgBox(const platform::MessageRequest& m) override
    {
        messaggi.push_back(m);
        if (risposte.empty())
            return platform::defaultAnswer(m.code);
        const int r = risposte.front();
        risposte.pop_front();
        return r;
    }
    void beep() override { ++beep_count; }
    void endProgram() override { ++fine; }
    void doEvents() override {}
};

// Installs a TestUi and removes it at the end of the scope.
class TestUiScope {
public:
    TestUiScope() : ui_(std::make_shared<TestUi>()) { platform::setUi(ui_); }
    ~TestUiScope() { platform::setUi(nullptr); }
    TestUi& operator*() const { return *ui_; }
    TestUi* operator->() const { return ui_.get(); }

private:
    std::shared_ptr<TestUi> ui_;
};
