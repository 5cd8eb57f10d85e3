#include "frame/forms/frmpassword.h"
#include "frame/core/chiave.h"
#include "frame/core/globals.h"
#include "engine/allineamento.h"
#include "platform/basic/ui.h"

#include <QGridLayout>

namespace frame {

using namespace platform::forms;

frmPassword::frmPassword() : Form("frmPassword")
{
    // A small fixed dialog without caption text or control box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    auto* grid = new QGridLayout(this);
    Label1 = add(new Label(this), "Label1");
    Label1->setCaption("Insert your password");
    txtChiave = add(new TextBox(this), "txtChiave");
    txtChiave->setEchoMode(QLineEdit::Password);
    Label1->setBuddy(txtChiave);
    Command1 = add(new CommandButton(this), "Command1");
    Command1->setText("OK");
    Command1->setDefault(true);
    cmdAllinea = add(new CommandButton(this), "cmdAllinea");
    cmdAllinea->setText("Allineamento");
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
        platform::MsgBox("The password cannot be checked: the catalogue cannot be read.", platform::vbExclamation,
                         "Orvisel");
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
    engine::allineaRefrigeratori();
    engine::allineaCondizionatori();
    setEnabled(true);
}

} // namespace frame
