#include "platform/basic/ui.h"

#include <QApplication>
#include <QPushButton>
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
