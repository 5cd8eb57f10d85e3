#include "application.h"
#include "platform/basic/ui.h"

#include <exception>

namespace platform::forms {

bool Application::notify(QObject* receiver, QEvent* e)
{
    try {
        return QApplication::notify(receiver, e);
    } catch (const std::exception& ex) {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        platform::MsgBox(ex.what(), platform::vbCritical, applicationName().toStdString());
    }
    return false;
}

} // namespace platform::forms
