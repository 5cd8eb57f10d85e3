#pragma once
#include "platform/basic/ui.h"

namespace platform::forms {

// The message boxes, beep, pointer and program end of the desktop; the
// program installs it at start with installDesktopUi().
class DesktopUi : public platform::UiService {
public:
    int msgBox(const platform::MessageRequest& m) override;
    void beep() override;
    void setBusy(bool on) override;
    void waitEvents() override;
    // The events of a command that has not returned: a request to end waits.
    void doEvents() override;
    void endProgram() override;
};

// Installs DesktopUi and the browser opener.
void installDesktopUi();

} // namespace platform::forms
