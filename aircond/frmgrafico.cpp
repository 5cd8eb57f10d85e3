/*
 * Builds a fixed-size window around a psychrometric chart and saves that chart as a PNG. The
 * constructor creates the controls with their default texts, and Form_Load then loads those of the
 * current language. A click on the save button asks for a path, starting from the one fileProposto
 * suggests, and hands it to salvaImmagine, which draws the picture from the CadView's drawing
 * rather than from the screen. The drawing itself is not filled here: other code reaches it
 * through the public dbPsycro.
 */
#include "frmgrafico.h"

#include "frame/core/globals.h"
#include "frame/core/messaggi.h"
#include "frame/core/scritturafile.h"
#include "frame/forms/testiform.h"
#include "platform/basic/savefolder.h"
#include "platform/report/savebox.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <algorithm>

namespace aircond {

using namespace platform::forms;

frmgrafico::frmgrafico() : Form("frmgrafico")
{
    setCaption("Diagramma psicrometrico");
    QFont f = font();
    f.setPointSizeF(8.25);
    f.setBold(true);
    // Font and palette are set on the form before the controls exist; Qt hands both down to child
    // widgets that set none of their own.
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowMaximizeButtonHint &
                   ~Qt::WindowContextHelpButtonHint);
    setSizeTwips(12750, 9195);
    // Freezes the size just set in twips, so it must follow setSizeTwips.
    setFixedSize(size());

    dbPsycro = add(new platform::cad::CadView(this), "dbPsycro");
    place(dbPsycro, 0, 0, 12735, 9135);

    PicDatiFreddo = add(new QWidget(this), "PicDatiFreddo");
    place(PicDatiFreddo, 120, 9240, 3855, 855);
    auto etichetta = [this](Label* l, const char* testo, const char* campo) {
        l->setCaption(testo);
        if (campo)
            setDataField(l, campo);
        return l;
    };
    for (int i = 0; i < 2; ++i) {
        Label1.add(i, etichetta(add(new Label(PicDatiFreddo), "Label1", i), i == 0 ? "IN" : "OUT", i == 0 ? "d0" : "d1"));
        Label1(i)->setAlignment(Qt::AlignCenter);
        place(Label1(i), 0, 120 + i * 360, 975, 255);
    }
    LbTbsIn = add(new Label(PicDatiFreddo), "LbTbsIn");
    LbTbsOut = add(new Label(PicDatiFreddo), "LbTbsOut");
    // The same tops as the two captions, 120 and 480, put each value on the line of its "IN" or
    // "OUT".
    for (int i = 0; i < 2; ++i) {
        Label* l = i == 0 ? LbTbsIn : LbTbsOut;
        place(l, 1080, 120 + i * 360, 1575, 255);
        QPalette lp = l->palette();
        lp.setColor(QPalette::WindowText, Qt::blue);
        l->setPalette(lp);
    }

    // Picture buttons in the upper right corner of the drawing.
    cmdAdatta = add(new CommandButton(this), "cmdAdatta");
    place(cmdAdatta, 11820, 60, 390, 390);
    cmdAdatta->setIcon(style()->standardIcon(QStyle::SP_TitleBarNormalButton));
    cmdAdatta->setToolTip("Mostra tutto il diagramma");
    setTag(cmdAdatta, "d2");
    cmdSalvaImmagine = add(new CommandButton(this), "cmdSalvaImmagine");
    place(cmdSalvaImmagine, 12270, 60, 390, 390);
    cmdSalvaImmagine->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    cmdSalvaImmagine->setToolTip("Salva immagine");
    setTag(cmdSalvaImmagine, "d3");
    connect(cmdAdatta, &CommandButton::clicked, dbPsycro, &platform::cad::CadView::fitAll);
    connect(cmdSalvaImmagine, &CommandButton::clicked, this, &frmgrafico::cmdSalvaImmagine_Click);
}

QIcon frmgrafico::icona()
{
    // Saturation curve, two RH curves and a treatment line, drawn at two sizes.
    QIcon icon;
    for (int lato : {16, 32}) {
        QPixmap pm(lato, lato);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // All coordinates below are for a 16 by 16 field; at 32 pixels the painter doubles them.
        p.scale(lato / 16.0, lato / 16.0);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(1.5, 14.5), QPointF(14.5, 14.5));
        // The factor k lowers the curve: its right end lies at 14.5 - 13 * k, so 1.5 for
        // saturation and 10.6 for 0.3, as y grows downwards.
        for (double k : {1.0, 0.6, 0.3}) {
            QPainterPath c(QPointF(1.5, 14.5 - 1.5 * k));
            c.cubicTo(QPointF(8, 14 - 3 * k), QPointF(11, 13 - 8 * k), QPointF(13, 14.5 - 13 * k));
            p.setPen(QPen(k == 1.0 ? Qt::black : Qt::darkGray, 1));
            p.drawPath(c);
        }
        p.setPen(QPen(Qt::blue, 2));
        p.drawLine(QPointF(12.5, 9), QPointF(7, 11.5));
        icon.addPixmap(pm);
    }
    return icon;
}

void frmgrafico::Form_Load() { frame::caricaTestiForm(frame::linguaCorrente, *this); }

bool frmgrafico::salvaImmagine(const std::string& percorso)
{
    // Small windows are enlarged in proportion: 849 by 609 pixels become 1200 by 861. From 1200
    // pixels on the factor stays 1, and the inner max avoids a division by zero.
    const QSize dimensione = dbPsycro->size() * std::max(1.0, 1200.0 / std::max(1, dbPsycro->width()));
    platform::WriteFailure motivo;
    if (dbPsycro->drawing().savePicture(percorso, dimensione, &motivo))
        return true;
    // Reached both when nothing was written and when only the confirmation is lacking; the message
    // appears in either case, and the return value tells them apart.
    frame::mostraScritturaFallita(7000, motivo);
    return platform::fileWritten(motivo); // saved, its folder's entry not confirmed
}

std::string frmgrafico::fileProposto() const
{
    // Without an offer and a position, the chart by its caption.
    return platform::proposedSavePath(nomeFile_, caption(), ".png");
}

void frmgrafico::cmdSalvaImmagine_Click()
{
    const std::string percorso = platform::report::saveFileName(this, cmdSalvaImmagine->toolTip(), fileProposto(),
                                                                "PNG (*.png)", ".png");
    // An empty path means that no file was chosen. The folder is remembered only after a
    // successful save, so a failed one does not change the next proposal.
    if (!percorso.empty() && salvaImmagine(percorso))
        platform::rememberSaveFolder(percorso);
}

} // namespace aircond
