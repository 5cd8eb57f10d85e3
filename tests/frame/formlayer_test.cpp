#include "platform/basic/ui.h"
#include "platform/forms/application.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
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

namespace {
// A form drawn a fifth larger than the screen's free area, with a command in
// its far corner and a label filling a panel.
class FormLarga : public platform::forms::Form {
public:
    explicit FormLarga(QSize s) : Form("FormLarga"), disegno(s)
    {
        resize(s);
        cmdFine = add(new platform::forms::CommandButton(this), "cmdFine");
        cmdFine->setGeometry(s.width() - 110, s.height() - 40, 100, 30);
        pannello = add(new QWidget(this), "pannello");
        pannello->setGeometry(10, 10, s.width() / 2, 100);
        interno = add(new platform::forms::Label(pannello), "interno");
        interno->setGeometry(0, 0, s.width() / 2, 20);
    }
    QSize disegno;
    platform::forms::CommandButton* cmdFine;
    QWidget* pannello;
    platform::forms::Label* interno;
    QSize dipinto;

protected:
    void paintPicture(QPainter&, const QRect& area) override { dipinto = area.size(); }
};
} // namespace

// A form somewhat larger than the screen's free area is shown smaller and
// whole: no scrolling, the window and its far command within the free area,
// places, sizes and fonts in proportion, its picture drawn at its design.
TEST(FormLayer, AFormSomewhatLargerThanTheScreenIsShownSmallerWhole)
{
    const QRect libero = QGuiApplication::primaryScreen()->availableGeometry();
    FormLarga f(libero.size() * 6 / 5);
    const double punti = f.font().pointSizeF();
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.findChild<QScrollArea*>("scrollForm"), nullptr);
    EXPECT_TRUE(libero.contains(f.frameGeometry()));
    EXPECT_GT(f.zoom(), 0.7);
    EXPECT_LT(f.zoom(), 0.85);
    EXPECT_TRUE(f.rect().contains(f.cmdFine->geometry()));
    EXPECT_TRUE(f.pannello->rect().contains(f.interno->geometry()));
    EXPECT_NEAR(f.pannello->width(), f.disegno.width() / 2 * f.zoom(), 1.0);
    EXPECT_LT(f.font().pointSizeF(), punti * (f.zoom() + 0.01));
    f.grab();
    EXPECT_EQ(f.dipinto, f.disegno);
}

// Option buttons exclude the others of their own container only: a group in
// a panel inside it keeps its choice; a click on the checked button leaves
// it checked; code can still uncheck one.
TEST(OptionButton, EachContainerIsAGroupOfItsOwn)
{
    using platform::forms::OptionButton;
    QWidget fuori;
    fuori.resize(300, 120);
    auto opzione = [](QWidget* p, int y) {
        auto* o = new OptionButton(p);
        o->setText("opzione");
        o->setGeometry(0, y, 120, 20);
        return o;
    };
    auto* a = opzione(&fuori, 0);
    auto* b = opzione(&fuori, 30);
    auto* pannello = new QWidget(&fuori);
    pannello->setGeometry(150, 0, 150, 60);
    auto* c = opzione(pannello, 0);
    auto* d = opzione(pannello, 30);
    fuori.show();
    int clicA = 0;
    QObject::connect(a, &OptionButton::Click, [&] { ++clicA; });
    a->setValue(true);
    c->setValue(true);
    EXPECT_EQ(clicA, 1);
    const QPoint cerchio(6, 10);
    QTest::mouseClick(a, Qt::LeftButton, {}, cerchio);
    EXPECT_TRUE(a->value());
    EXPECT_TRUE(c->value());
    EXPECT_EQ(clicA, 1);
    QTest::mouseClick(b, Qt::LeftButton, {}, cerchio);
    EXPECT_TRUE(b->value());
    EXPECT_FALSE(a->value());
    EXPECT_TRUE(c->value());
    d->setValue(true);
    EXPECT_FALSE(c->value());
    EXPECT_TRUE(b->value());
    b->setValue(false);
    EXPECT_FALSE(b->value());
    EXPECT_FALSE(a->value());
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
