#include "frame/forms/frmpassword.h"
#include "frame/core/chiave.h"
#include "frame/core/globals.h"
#include "frame/core/messaggi.h"
#include "frame/forms/testiform.h"
#include "engine/allineamento.h"

#include <QGridLayout>

namespace frame {

using namespace platform::forms;

namespace {
// The typed text cannot be checked: the catalogue cannot be read.
constexpr std::int16_t msgChiaveNonVerificabile = 5005;
} // namespace

frmPassword::frmPassword() : Form("frmPassword")
{
    // A small fixed dialog without caption text or control box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    auto* grid = new QGridLayout(this);
    Label1 = add(new Label(this), "Label1");
    Label1->setCaption("Inserire la password");
    setDataField(Label1, "d0");
    txtChiave = add(new TextBox(this), "txtChiave");
    txtChiave->setEchoMode(QLineEdit::Password);
    Label1->setBuddy(txtChiave);
    Command1 = add(new CommandButton(this), "Command1");
    Command1->setText("OK");
    setTag(Command1, "d1");
    Command1->setDefault(true);
    cmdAllinea = add(new CommandButton(this), "cmdAllinea");
    cmdAllinea->setText("Allineamento");
    setTag(cmdAllinea, "d2");
    cmdAllinea->setVisible(false);
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(txtChiave, 1, 0, 1, 2);
    grid->addWidget(cmdAllinea, 2, 0);
    grid->addWidget(Command1, 2, 1);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // Typed letters become capitals; pasted text stays as it is.
    txtChiave->onKeyPress = [](QChar c) { return c.toUpper(); };
    txtChiave->onKeyUp = [this] {
        checkChiave();
        if (livelloUtente == "INTERNO1")
            cmdAllinea->setVisible(true);
    };
    connect(Command1, &QPushButton::clicked, this, &frmPassword::Command1_Click);
    connect(cmdAllinea, &QPushButton::clicked, this, &frmPassword::cmdAllinea_Click);
}

void frmPassword::Form_Load()
{
    caricaTestiForm(static_cast<std::int16_t>(linguaCorrente), *this);
    adjustSize();
    centre();
    txtChiave->setFocus();
}

void frmPassword::checkChiave()
{
    livelloUtente.clear();
    const auto livello = livelloPerChiave(ss(txtChiave->text()));
    catalogoLeggibile_ = livello.has_value();
    if (livello)
        livelloUtente = *livello;
}

void frmPassword::Command1_Click()
{
    checkChiave();
    if (!catalogoLeggibile_)
        mostraMessaggio(msgChiaveNonVerificabile);
    unload();
}

// The level is checked again when the command is pressed, not only when the
// button was shown.
void frmPassword::cmdAllinea_Click()
{
    checkChiave();
    if (livelloUtente != "INTERNO1") {
        cmdAllinea->setVisible(false);
        return;
    }
    engine::modoAllineamento = true;
    // The screen repaints while the catalogue is calibrated; the form takes
    // no input until both calibrations have ended.
    setEnabled(false);
    engine::allineaCatalogo();
    setEnabled(true);
}

} // namespace frame
