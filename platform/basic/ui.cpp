#include "ui.h"

#include <QCoreApplication>

namespace platform {

namespace {
std::shared_ptr<UiService>& slot()
{
    static std::shared_ptr<UiService> s = std::make_shared<UiService>();
    return s;
}

long mostrati = 0;
} // namespace

int defaultAnswer(int code)
{
    switch (code & 7) {
    case vbAbortRetryIgnore: return vbAbort;
    case vbYesNoCancel:
    case vbYesNo: return vbYes;
    case vbRetryCancel: return vbRetry;
    default: return vbOK;
    }
}

int rispostaSenzaScelta(int code)
{
    switch (code & 7) {
    case vbOKCancel:
    case vbYesNoCancel:
    case vbRetryCancel: return vbCancel;
    case vbYesNo: return vbNo;
    case vbAbortRetryIgnore: return vbAbort;
    default: return vbOK;
    }
}

int UiService::msgBox(const MessageRequest& m) { return rispostaSenzaScelta(m.code); }

void UiService::doEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void UiService::endProgram()
{
    if (QCoreApplication::instance())
        QCoreApplication::exit(0);
}

int MsgBox(const std::string& prompt, int code, const std::string& title)
{
    ++mostrati;
    return ui().msgBox({prompt, code, title});
}

long messaggiMostrati() { return mostrati; }

UiService& ui() { return *slot(); }
void setUi(std::shared_ptr<UiService> s) { slot() = s ? std::move(s) : std::make_shared<UiService>(); }

} // namespace platform
