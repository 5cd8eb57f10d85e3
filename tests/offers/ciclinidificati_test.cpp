// The system asks the program to end while a window that waits for the user
// is open inside a running command's events: whatever opened it, and
// however it waits (the print form's own loop, the file and print dialogs,
// a message box, a form, a bare event loop), the request closes it, the
// command returns and the program ends with status 0; a command that does
// not return after the close is ended by a second request. Each case is the
// program in a process of its own, with its real handling of the signals.
#include "offers/frmprint.h"
#include "platform/basic/ui.h"
#include "platform/forms/application.h"
#include "platform/forms/desktopui.h"
#include "platform/forms/form.h"
#include "platform/report/reportviewer.h"
#include "support/contenutofile.h"
#include "support/tempfolder.h"
#include "support/terminazione.h"

#include <QApplication>
#include <QEventLoop>
#include <QPrinter>
#include <QTimer>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <ostream>
#include <thread>

namespace {

struct Attesa {
    const char* nome;
    std::function<void()> apri;
};
void PrintTo(const Attesa& a, std::ostream* os) { *os << a.nome; }

const Attesa attese[] = {
    {"PrintForm", [] { offers::frmPrint().showModal(); }},
    {"PdfFileDialog", [] { platform::report::reportDialogs().pdfFileName(nullptr, "scheda.pdf"); }},
    {"PrintDialog",
     [] {
         QPrinter stampante;
         platform::report::reportDialogs().setupPrinter(nullptr, stampante);
     }},
    {"ErrorBoxOfTheViewer", [] { platform::report::reportDialogs().showError(nullptr, "guasto"); }},
    {"MessageBox", [] { platform::MsgBox("domanda", platform::vbYesNo, "Orvisel"); }},
    {"Form", [] { platform::forms::Form("frmProva").showModal(); }},
    {"EventLoop", [] { QEventLoop().exec(); }},
};

struct FineInUnaAttesa : ::testing::TestWithParam<Attesa> {};

// The program's own windows, dialogs and message boxes, and its answer to a
// request to end, in place of the tests' stand-ins.
void finestreVere()
{
    offers::frmPrint::setModalRunner(nullptr);
    platform::report::setReportDialogs(nullptr);
    platform::forms::Form::setModalRunner(nullptr);
    platform::setUi(std::make_shared<platform::forms::DesktopUi>());
    platform::forms::Application::endOnTermination();
}

} // namespace

TEST_P(FineInUnaAttesa, OpenedByARunningCommandIsClosedByTheRequest)
{
    const Attesa& attesa = GetParam();
    if (eseguitoDaSolo()) {
        TempFolder cartella;
        finestreVere();
        QTimer::singleShot(0, [&cartella, &attesa] {
            // A command that lets events run; what it runs meanwhile waits for the user.
            bool chiusa = false;
            QTimer::singleShot(0, [&chiusa, &attesa] {
                ::kill(::getpid(), SIGTERM);
                attesa.apri();
                chiusa = true;
            });
            while (!chiusa)
                platform::ui().doEvents();
            std::ofstream(cartella.file("comando.txt")) << "ritornato";
        });
        std::exit(QApplication::exec());
    }
    TempFolder esterna;
    ASSERT_TRUE(finitoDaSe(rieseguiDaSolo(esterna.path(), std::chrono::seconds(30))));
    EXPECT_EQ(leggiFile((cartellaDelProcesso(esterna.path()) / "comando.txt").string()), "ritornato");
}

// The command goes on after the request closed its window and never returns,
// letting no events run: a second request a second and more after the first
// ends the program at once, with status 128 + its number.
TEST_P(FineInUnaAttesa, ASecondRequestEndsACommandThatGoesOnAfterTheClose)
{
    const Attesa& attesa = GetParam();
    if (eseguitoDaSolo()) {
        TempFolder cartella;
        finestreVere();
        QTimer::singleShot(0, [&cartella, &attesa] {
            ::kill(::getpid(), SIGTERM);
            attesa.apri();
            std::ofstream(cartella.file("chiusa.txt")) << "chiusa";
            const auto poi = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
            while (std::chrono::steady_clock::now() < poi)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ::kill(::getpid(), SIGHUP);
            for (;;)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        });
        std::exit(QApplication::exec());
    }
    TempFolder esterna;
    const int stato = rieseguiDaSolo(esterna.path(), std::chrono::seconds(20));
    EXPECT_EQ(leggiFile((cartellaDelProcesso(esterna.path()) / "chiusa.txt").string()), "chiusa");
    ASSERT_NE(stato, -1) << "the second request did not end the program";
    ASSERT_TRUE(WIFEXITED(stato)) << "ended by signal " << WTERMSIG(stato);
    EXPECT_EQ(WEXITSTATUS(stato), 128 + SIGHUP);
}

INSTANTIATE_TEST_SUITE_P(Attese, FineInUnaAttesa, ::testing::ValuesIn(attese),
                         [](const auto& info) { return std::string(info.param.nome); });
