#pragma once
#include "platform/report/reportviewer.h"

#include <QDialog>

#include <functional>

namespace offers {

// The preview window: caption "PreView", maximised, the viewer filling it.
class frmPrint : public QDialog {
    Q_OBJECT
public:
    explicit frmPrint(QWidget* parent = nullptr);

    platform::report::ReportViewer* crViewer1 = nullptr;

    // Shows the window modally; returns when the user closes it.
    void showModal();

    // How the modal window is shown: tests install a runner that inspects
    // the window and returns at once.
    using Runner = std::function<void(frmPrint&)>;
    static void setModalRunner(Runner r);
};

} // namespace offers
