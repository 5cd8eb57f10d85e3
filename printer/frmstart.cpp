#include "printer/frmstart.h"
#include "printer/clsreport_11.h"
#include "printer/clsutilities.h"
#include "printer/guastifile.h"

#include "platform/basic/appenv.h"
#include "platform/basic/settings.h"
#include "platform/basic/ui.h"
#include "platform/dao/database.h"

#include <QGridLayout>

namespace printer {

using namespace platform::forms;

frmStart::frmStart() : Form("frmStart")
{
    setCaption("Form2");
    setSizeTwips(4680, 3195);
    setEscapeUnloads(false); // its closing ends the program
    Label1 = add(new Label(this), "Label1");
    Label1->setCaption("offerte");
    cmdPrint = add(new CommandButton(this), "cmdPrint");
    cmdPrint->setText("Print");
    cmdPrint->setDefault(true); // Enter prints the chosen position
    lstOff = add(new ListBox(ListBox::Stile::Normale, this), "lstOff");
    Label1->setBuddy(lstOff);

    // The label at the top left, the command at the top right, the list
    // filling the rest, at every size and screen scaling.
    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(cmdPrint, 0, 2);
    grid->setColumnStretch(1, 1);
    grid->addWidget(lstOff, 1, 0, 1, 3);

    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
}

frmStart::~frmStart() = default;

void frmStart::Form_Load()
{
    Rep11 = std::make_unique<clsReport_11>();
    utilita_ = std::make_unique<clsUtilities>();
    caricaPosizioni();
}

void frmStart::Form_Unload()
{
    Rep11.reset();
    utilita_.reset();
}

void frmStart::caricaPosizioni()
{
    lstOff->clear();
    const std::string selezioni = platform::programFolder() + "/Archivi/selezioni.mdb";
    try {
        platform::Hourglass busy;
        const auto db =
            platform::dao::Database::openReadOnly(selezioni, platform::password(platform::PasswordSetting::Printer));
        auto rs = db.openTable("Posizioni");
        for (; !rs.eof(); rs.moveNext())
            lstOff->addItem(utilita_->getField(rs, "ID"));
    } catch (const std::exception& e) {
        lstOff->clear();
        platform::MsgBox("The list of positions cannot be read.\n" + descriviGuasto(e, selezioni), platform::vbCritical,
                         "Lastrivo");
        return;
    }
    if (lstOff->count() > 0)
        lstOff->setListIndex(0);
}

void frmStart::cmdPrint_Click()
{
    const int i = lstOff->listIndex();
    if (i < 0) {
        platform::MsgBox("Choose a position in the list, then Print.", platform::vbExclamation, "Lastrivo");
        return;
    }
    std::string vID = lstOff->listText(i);
    vID.erase(0, vID.find_first_not_of(' '));
    vID.erase(vID.find_last_not_of(' ') + 1);
    Rep11->Stampa(vID, "SchedaTecnica.rpt", this);
}

} // namespace printer
