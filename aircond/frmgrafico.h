#pragma once
#include "platform/cad/cadview.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace aircond {

using platform::forms::CommandButton;
using platform::forms::ControlArray;
using platform::forms::Label;

// The psychrometric chart window: the drawing control dbPsycro fills it; the
// picture box PicDatiFreddo with the inlet and outlet states of the cooling
// treatment lies just below its client area. Two small buttons over the
// drawing show the whole chart again and save it as a PNG picture.
class frmgrafico : public platform::forms::Form {
    Q_OBJECT
public:
    frmgrafico();
    static frmgrafico& instance() { return platform::forms::SharedForm<frmgrafico>::get(); }

    platform::cad::CadView* dbPsycro = nullptr;
    QWidget* PicDatiFreddo = nullptr;
    ControlArray<Label> Label1; // "IN", "OUT"
    Label* LbTbsIn = nullptr;
    Label* LbTbsOut = nullptr;
    CommandButton* cmdAdatta = nullptr;
    CommandButton* cmdSalvaImmagine = nullptr;

    // The picture of the selection forms' chart buttons.
    static QIcon icona();

    // Saves the chart as a PNG picture of the window's size (at least
    // 1200 pixels wide); false, after message 7000, when it cannot. A
    // picture saved whose folder's entry the disk did not confirm is told
    // so, and saved.
    bool salvaImmagine(const std::string& percorso);
    // Asks for the file and saves.
    void cmdSalvaImmagine_Click();
    // The name, without ending, that saving proposes (the offer and the
    // position); the window's caption when it is empty.
    void setNomeFile(const std::string& nome) { nomeFile_ = nome; }
    // The file that saving proposes.
    std::string fileProposto() const;

protected:
    void Form_Load() override;

private:
    std::string nomeFile_;
};

} // namespace aircond
