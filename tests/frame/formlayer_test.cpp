#include "platform/basic/ui.h"
#include "platform/forms/application.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {
struct Registro : platform::UiService {
    std::vector<platform::MessageRequest> messaggi;
    int msgBox(const platform::MessageRequest& m) override
    {
        messaggi.push_back(m);
        return platform::vbOK;
    }
};
} // namespace

// A handler that fails leaves the program running: the user is told and the
// hourglass is gone.
TEST(Application, AFailingHandlerIsShownAndTheProgramGoesOn)
{
    auto ui = std::make_shared<Registro>();
    platform::setUi(ui);
    QPushButton b;
    b.resize(40, 20);
    int clicks = 0;
    QObject::connect(&b, &QPushButton::clicked, [&] {
        if (++clicks == 1) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            throw std::runtime_error("catalogo illeggibile");
        }
    });
    QTest::mouseClick(&b, Qt::LeftButton);
    ASSERT_EQ(ui->messaggi.size(), 1u);
    EXPECT_EQ(ui->messaggi[0].prompt, "catalogo illeggibile");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QTest::mouseClick(&b, Qt::LeftButton); // still working
    EXPECT_EQ(clicks, 2);
    platform::setUi(nullptr);
}

// A failure that no handler caught is told in the words the program set
// for it; when those words cannot be had, in the failure's own text.
TEST(Application, AFailureIsToldInTheProgramsWordsWhenItHasThem)
{
    auto ui = std::make_shared<Registro>();
    platform::setUi(ui);
    QPushButton b;
    b.resize(40, 20);
    QObject::connect(&b, &QPushButton::clicked, [] { throw std::runtime_error("SQL logic error"); });
    platform::forms::Application::setDescrizione(
        [](const std::exception& e) { return "Il comando non è stato eseguito: " + std::string(e.what()).substr(0, 3); });
    QTest::mouseClick(&b, Qt::LeftButton);
    platform::forms::Application::setDescrizione([](const std::exception&) -> std::string {
        throw std::runtime_error("testi illeggibili");
    });
    QTest::mouseClick(&b, Qt::LeftButton);
    platform::forms::Application::setDescrizione(nullptr);
    ASSERT_EQ(ui->messaggi.size(), 2u);
    EXPECT_EQ(ui->messaggi[0].prompt, "Il comando non è stato eseguito: SQL");
    EXPECT_EQ(ui->messaggi[1].prompt, "SQL logic error");
    platform::setUi(nullptr);
}

namespace {
// A form drawn on a 12000 × 9000 twips design with a command in its far corner.
class FormGrande : public platform::forms::Form {
public:
    FormGrande() : Form("frmGrande")
    {
        setSizeTwips(30000, 24000);
        cmdFine = add(new platform::forms::CommandButton(this), "cmdFine");
        place(cmdFine, 28000, 22000, 1500, 400);
        nascosto = add(new QWidget(this), "nascosto");
        nascosto->hide();
    }
    platform::forms::CommandButton* cmdFine;
    QWidget* nascosto;
    QSize dipinto; // the area of the last picture drawn

protected:
    void paintPicture(QPainter&, const QRect& area) override { dipinto = area.size(); }
};
} // namespace

// A form larger than the screen scrolls instead of hiding its controls off
// the screen; the controls keep their names, places and visibility.
TEST(FormLayer, AFormLargerThanTheScreenScrolls)
{
    FormGrande f;
    f.show();
    const QSize room = f.screen()->availableGeometry().size();
    EXPECT_LE(f.width(), room.width());
    EXPECT_LE(f.height(), room.height());
    auto* area = f.findChild<QScrollArea*>("scrollForm");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(f.findChild<platform::forms::CommandButton*>("cmdFine"), f.cmdFine);
    EXPECT_EQ(f.cmdFine->pos(), QPoint(platform::forms::twips(28000), platform::forms::twips(22000)));
    EXPECT_TRUE(f.cmdFine->isVisibleTo(&f));
    EXPECT_FALSE(f.nascosto->isVisibleTo(&f));
    // The form's picture is drawn under the controls at its design size.
    area->widget()->grab();
    EXPECT_EQ(f.dipinto, QSize(platform::forms::twips(30000), platform::forms::twips(24000)));
    area->ensureWidgetVisible(f.cmdFine);
    EXPECT_GT(area->horizontalScrollBar()->value(), 0);
    int clicks = 0;
    QObject::connect(f.cmdFine, &QPushButton::clicked, [&] { ++clicks; });
    f.cmdFine->setFocus();
    QTest::keyClick(f.cmdFine, Qt::Key_Return); // Enter clicks a command
    EXPECT_EQ(clicks, 1);
}

// A command's button drops clicks and keys that arrive while its command
// runs (a run that lets events through) or that were queued before it ended;
// a click after it ends runs it again.
TEST(CommandButton, ClicksWhileItsCommandRunsAreDropped)
{
    platform::forms::CommandButton b;
    b.show();
    const QPoint centro = b.rect().center();
    const auto accoda = [&] {
        for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(&b, new QMouseEvent(t, centro, b.mapToGlobal(centro), Qt::LeftButton,
                                                           t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                           Qt::NoModifier));
        QCoreApplication::postEvent(&b, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    };
    int esecuzioni = 0;
    QObject::connect(&b, &QPushButton::clicked, [&] {
        if (++esecuzioni == 1) {
            accoda();
            QCoreApplication::processEvents(); // as a long run does
            accoda();
        }
    });
    QTest::mouseClick(&b, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(esecuzioni, 1);
    QTest::mouseClick(&b, Qt::LeftButton);
    QTest::keyClick(&b, Qt::Key_Return);
    EXPECT_EQ(esecuzioni, 3);
}

// A command ends however its handler ends: after a handler that throws, its
// button runs again. A click queued on another button while a command runs
// never runs inside it.
TEST(CommandButton, ACommandEndsWholeBeforeAnother)
{
    auto ui = std::make_shared<Registro>();
    platform::setUi(ui);
    QWidget finestra;
    finestra.resize(200, 100);
    auto* a = new platform::forms::CommandButton(&finestra);
    auto* b = new platform::forms::CommandButton(&finestra);
    a->setGeometry(0, 0, 100, 30);
    b->setGeometry(0, 50, 100, 30);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    const QPoint centro = b->rect().center();
    const auto accodaSuB = [&] {
        for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(b, new QMouseEvent(t, centro, b->mapToGlobal(centro), Qt::LeftButton,
                                                           t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                           Qt::NoModifier));
    };
    int esecuzioniA = 0, esecuzioniB = 0;
    bool dentroA = false, bDentroA = false;
    QObject::connect(a, &QPushButton::clicked, [&] {
        switch (++esecuzioniA) {
        case 1:
            throw std::runtime_error("la procedura non è riuscita");
        case 2: // a long run that lets events through, and a click queued after it
            accodaSuB();
            QCoreApplication::processEvents();
            accodaSuB();
            break;
        }
    });
    QObject::connect(b, &QPushButton::clicked, [&] {
        ++esecuzioniB;
        bDentroA = bDentroA || dentroA;
    });

    QTest::mouseClick(a, Qt::LeftButton); // the failure is told
    EXPECT_EQ(ui->messaggi.size(), 1u);
    dentroA = true;
    QTest::mouseClick(a, Qt::LeftButton);
    dentroA = false;
    EXPECT_EQ(esecuzioniA, 2);
    QCoreApplication::processEvents();
    EXPECT_FALSE(bDentroA);
    const int primaB = esecuzioniB; // 0: the queued clicks were dropped
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(esecuzioniB, primaB + 1);
    QTest::mouseClick(a, Qt::LeftButton);
    EXPECT_EQ(esecuzioniA, 3);
    platform::setUi(nullptr);
}
