// The question before a stored position is overwritten (message 18), on the
// desktop's own message box: only an explicit Yes replaces the position;
// Escape, the close box and the end of the program leave it as it was.
#include "cartellaofferte.h"

#include "platform/forms/application.h"
#include "platform/forms/desktopui.h"
#include "support/terminazione.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

using namespace testofferte;

namespace {

// Once the box is up, `azione` does to it what the user or the system does.
void allaDomanda(std::function<void(QMessageBox&)> azione)
{
    auto* attesa = new QTimer(qApp);
    QObject::connect(attesa, &QTimer::timeout, [attesa, azione = std::move(azione)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        attesa->deleteLater();
        attesa->stop();
        azione(*box);
    });
    attesa->start(5);
}

void premiEscape(QMessageBox& box)
{
    QKeyEvent premuto(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&box, &premuto);
}

// Position P1 of offer OFF holds the VKB 40; the user now picked the VKA 06
// and saves it under the same names, on the desktop's message box.
class Sovrascrittura : public CartellaOfferte {
protected:
    void SetUp() override
    {
        CartellaOfferte::SetUp();
        ASSERT_TRUE(offers::salvaPosizioneCondizionatore("OFF", "P1", form));
        ASSERT_EQ(posizioneSalvata("OFF", "P1").at("Cod").toString(), "VKB40");
        form.griglia.setRow(0);
        form.griglia.setRowSel(0);
        platform::setUi(std::make_shared<platform::forms::DesktopUi>());
    }
    std::string codiceSalvato() { return posizioneSalvata("OFF", "P1").at("Cod").toString(); }
};

} // namespace

TEST_F(Sovrascrittura, OnlyAnExplicitYesReplacesThePosition)
{
    struct Caso {
        const char* come;
        int lingua;
        std::function<void(QMessageBox&)> azione;
        const char* codice;
    };
    const Caso casi[] = {
        {"Escape", 0, premiEscape, "VKB40"},
        {"Escape", 1, premiEscape, "VKB40"},
        {"close box", 0, [](QMessageBox& b) { b.close(); }, "VKB40"},
        {"close box", 1, [](QMessageBox& b) { b.close(); }, "VKB40"},
        {"No", 0, [](QMessageBox& b) { b.button(QMessageBox::No)->click(); }, "VKB40"},
        {"Yes", 1, [](QMessageBox& b) { b.button(QMessageBox::Yes)->click(); }, "VKA06"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.come) + ", language " + std::to_string(c.lingua));
        frame::linguaCorrente = frame::linguaStampa = c.lingua;
        std::string domanda;
        allaDomanda([&](QMessageBox& box) {
            domanda = box.text().toStdString();
            c.azione(box);
        });
        EXPECT_EQ(offers::salvaPosizioneCondizionatore("OFF", "P1", form), std::string(c.codice) == "VKA06");
        EXPECT_EQ(domanda, messaggio(18));
        EXPECT_EQ(codiceSalvato(), c.codice);
    }
}

// The desktop ends the program (SIGTERM) while the question is open: the
// program ends as asked, status 0, and the position is not replaced.
TEST_F(Sovrascrittura, TheEndOfTheProgramWhileTheQuestionIsOpenReplacesNothing)
{
    if (eseguitoDaSolo()) {
        platform::forms::Application::endOnTermination();
        allaDomanda([](QMessageBox&) { ::kill(::getpid(), SIGTERM); });
        QTimer::singleShot(0, [this] { offers::salvaPosizioneCondizionatore("OFF", "P1", form); });
        std::exit(QApplication::exec());
    }
    TempFolder esterna;
    ASSERT_TRUE(finitoDaSe(rieseguiDaSolo(esterna.path())));
    // The store of that program, read as this one reads its own.
    const std::string propria = frame::percorsoApp;
    frame::percorsoApp = cartellaDelProcesso(esterna.path()).string() + "/";
    const std::string codice = codiceSalvato();
    frame::percorsoApp = propria;
    EXPECT_EQ(codice, "VKB40");
}
