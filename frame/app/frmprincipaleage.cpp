#include "frame/app/frmprincipaleage.h"
#include "frame/core/avvio.h"
#include "frame/app/avvioprogramma.h"
#include "frame/core/clsutilities.h"
#include "frame/forms/cls_liveupdate.h"
#include "frame/app/frmfiltro.h"
#include "frame/forms/frmpassword.h"
#include "frame/forms/frmunits.h"
#include "frame/core/globals.h"
#include "frame/core/modlink.h"
#include "frame/forms/testiform.h"
#include "chillers/frmrefrigeratoriage.h"
#include "engine/allineamento.h"
#include "engine/livelloutente.h"
#include "platform/basic/settings.h"
#include "platform/basic/ui.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace frame {

using namespace platform::forms;

namespace {

const QColor bianco(0xFF, 0xFF, 0xFF);
const QColor rosso(0xFF, 0x00, 0x00);
const QColor grigioChiaro(0xC0, 0xC0, 0xC0);

// The makers' site opened by the logo: a setting, with this default.
std::string sitoProduttori()
{
    const std::string s = platform::setting("MakersSite");
    return s.empty() ? "https://www.orvisel.com" : s;
}

void coloreTesto(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

void carattere(QWidget* w, const char* famiglia, double punti, bool grassetto)
{
    QFont f(famiglia);
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    w->setFont(f);
}

// The makers' logo: a small emblem of three air waves in a ring.
QPixmap logo(int lato, qreal dpr)
{
    QPixmap pm(QSize(lato, lato) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1, 1, lato - 2, lato - 2);
    p.setPen(QPen(QColor(0x6C, 0xB4, 0xE8), lato / 14.0));
    p.setBrush(QColor(0x10, 0x24, 0x40));
    p.drawEllipse(r);
    p.setPen(QPen(bianco, lato / 16.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        QPainterPath onda;
        const qreal y = lato * (0.35 + 0.15 * i);
        onda.moveTo(lato * 0.22, y);
        onda.cubicTo(lato * 0.4, y - lato * 0.1, lato * 0.6, y + lato * 0.1, lato * 0.78, y);
        p.drawPath(onda);
    }
    return pm;
}

} // namespace

Label* frmPrincipaleAGE::etichetta(const std::string& nome, int index, const std::string& testo,
                                   const std::string& campo, int left, int top, int width, int height)
{
    auto* l = add(new Label(this), nome, index);
    l->setCaption(testo);
    setDataField(l, campo);
    place(l, left, top, width, height);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
}

frmPrincipaleAGE::frmPrincipaleAGE() : Form("frmPrincipaleAGE")
{
    setCaption("ZUNFO - Menù Principale");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twips(11880), twips(9120));
    setEscapeUnloads(false); // its closing ends the program
    setAutoFillBackground(false);

    // Hidden entries and texts carried by the menu.
    struct Nascosta { const char* nome; int i; const char* testo; const char* campo; int left, top; };
    const Nascosta nascoste[] = {
        {"lbScelta", 0, "Refrigeratori e pompe di calore", "d3", 9960, 5880},
        {"lbScelta", 9, "Link Download", "d5", 9600, 7200},
        {"lbScelta", 14, "Condizionatori autonomi Monoblocco", "d21", 9960, 6600},
        {"lbSlogan", 0, "Una flessibilità Totale", "d23", 240, 8400},
        {"lbSlogan", 1, "per Risposte ad Alta Specificità", "d24", 240, 8640},
        {"lbDescr", 3, "UM", "d6", 9622, 8200},
        {"lbDescr", 8, "", "d48", 240, 8880},
    };
    for (const Nascosta& n : nascoste) {
        Label* l = etichetta(n.nome, n.i, n.testo, n.campo, n.left, n.top, 1800, 255);
        l->hide();
        if (std::string(n.nome) == "lbScelta")
            lbScelta.add(n.i, l);
        else if (std::string(n.nome) == "lbSlogan")
            lbSlogan.add(n.i, l);
        else
            lbDescr.add(n.i, l);
    }
    const char* lingue[] = {"ITALIANO", "ENGLISH", "DEUTSCH", "FRANÇAISES", "ESPAÑOL", "Rumeno", "RUSSIAN"};
    const char* campiLingue[] = {"d10", "d11", "d12", "d13", "d14", "d14", "d25"};
    for (int i = 0; i < 7; ++i) {
        Label* l = etichetta("lblingua", i, lingue[i], campiLingue[i], 240 + i * 1500, 60, 1400, 255);
        coloreTesto(l, bianco);
        l->hide();
        lblingua.add(i, l);
        connect(l, &Label::Click, this, [this, i] { lblingua_Click(i); });
    }

    cmbLingue = add(new ComboBox(this), "cmbLingue");
    place(cmbLingue, 240, 1320, 1695, 390);
    carattere(cmbLingue, "Arial", 11.25, true);
    cmbLingue->setMinimumHeight(cmbLingue->sizeHint().height());

    Label* belvanta = etichetta("lbScelta", 13, "Belvanta", "d22", 4620, 6120, 2655, 375);
    coloreTesto(belvanta, rosso);
    carattere(belvanta, "Arial", 8.25, true);
    lbScelta.add(13, belvanta);

    // The commands at the right edge end inside the window.
    Label* esci = etichetta("lbScelta", 3, "Esci", "d6", 9622, 7500, 2220, 195);
    coloreTesto(esci, grigioChiaro);
    carattere(esci, "Arial", 8, false);
    lbScelta.add(3, esci);

    lbUM = etichetta("lbUM", -1, "Unità di misura", "d26", 9622, 7800, 2220, 360);
    coloreTesto(lbUM, bianco);
    carattere(lbUM, "Verdana", 8.25, true);

    lb = etichetta("lb", -1, "vers", "d4", 6480, 60, 5295, 255);
    lb->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    coloreTesto(lb, bianco);

    Image1 = add(new Label(this), "Image1");
    place(Image1, 2280, 3480, 1935, 1245);

    imgNOLU = add(new Label(this), "imgNOLU");
    place(imgNOLU, 0, 7560, 450, 450);
    imgNOLU->setPixmap(logo(twips(450), devicePixelRatioF()));
    imgNOLU->setScaledContents(true); // whole on a menu made smaller to fit the screen
    imgNOLU->setClickable(true);

    // The update panel, above the hot area.
    PicDownload = add(new QFrame(this), "PicDownload");
    place(PicDownload, 2280, 3000, 8295, 2415);
    PicDownload->setAutoFillBackground(true);
    QPalette pp = PicDownload->palette();
    pp.setColor(QPalette::Window, QColor(0x0D, 0x49, 0xA5));
    PicDownload->setPalette(pp);
    LblInfoDownload = add(new Label(PicDownload), "LblInfoDownload");
    LblInfoDownload->setCaption("E' disponibile un aggiornamento del software. Effettuare il download?");
    setDataField(LblInfoDownload, "d27");
    place(LblInfoDownload, 120, 720, 8175, 495);
    carattere(LblInfoDownload, "Arial Narrow", 14.25, true);
    coloreTesto(LblInfoDownload, bianco);
    cmdDownloadSI = add(new Label(PicDownload), "cmdDownloadSI");
    cmdDownloadSI->setCaption("SI");
    setDataField(cmdDownloadSI, "d28");
    place(cmdDownloadSI, 7080, 1880, 975, 255);
    cmdDownloadNO = add(new Label(PicDownload), "cmdDownloadNO");
    cmdDownloadNO->setCaption("NO");
    setDataField(cmdDownloadNO, "d29");
    place(cmdDownloadNO, 5400, 1880, 975, 255);
    for (Label* b : {cmdDownloadSI, cmdDownloadNO}) {
        b->setAlignment(Qt::AlignCenter);
        carattere(b, "Arial", 12, true);
        coloreTesto(b, bianco);
        b->setClickable(true);
    }
    PicDownload->hide();

    for (Label* l : {belvanta, esci, lbUM})
        l->setClickable(true);
    setTabOrder(cmbLingue, belvanta);
    setTabOrder(belvanta, lbUM);
    setTabOrder(lbUM, esci);
    setTabOrder(esci, imgNOLU);

    for (const auto& [i, l] : lbScelta.items())
        connect(l, &Label::Click, this, [this, i = i] { lbScelta_Click(i); });
    connect(lbUM, &Label::Click, this, &frmPrincipaleAGE::lbUM_Click);
    connect(cmbLingue, &ComboBox::Click, this, &frmPrincipaleAGE::cmbLingue_Click);
    connect(Image1, &Label::MouseDown, this, &frmPrincipaleAGE::Image1_MouseDown);
    connect(imgNOLU, &Label::Click, this, &frmPrincipaleAGE::imgNOLU_Click);
    connect(cmdDownloadSI, &Label::Click, this, &frmPrincipaleAGE::cmdDownloadSI_Click);
    connect(cmdDownloadNO, &Label::Click, this, &frmPrincipaleAGE::cmdDownloadNO_Click);
}

void frmPrincipaleAGE::Form_Load()
{
    avviaVerificaAggiornamenti();
    apriDatabaseTecnici();
    if (Label* l = lblingua(linguaCorrente))
        coloreTesto(l, rosso);
    caricaTestiForm(static_cast<std::int16_t>(linguaCorrente), *this);
    utilita.loadLingue();
    loadLingueCombo(*cmbLingue);
    centre();
    cmbLingue->setFocus();
}

void frmPrincipaleAGE::avviaVerificaAggiornamenti()
{
    if (!liveUpdate)
        return;
    liveUpdate->PicDownload = PicDownload;
    liveUpdate->VerificaAggiornamenti();
}

void frmPrincipaleAGE::impostaAggiornamento(bool attiva)
{
    if (attiva)
        avviaVerificaAggiornamenti();
    else
        PicDownload->hide();
}

void frmPrincipaleAGE::Form_Unload()
{
    salvaLingua();
    chiudiTesti();
    chiudiDatabaseTecnici();
    rilasciaOggetti();
    if (!riapertura_)
        platform::ui().endProgram();
}

void frmPrincipaleAGE::loadLingueCombo(ComboBox& cmb)
{
    cmb.clear();
    int posizione = -1;
    if (utilita.vLingua)
        for (int i = 1; i <= utilita.vLingua->count(); ++i) {
            const auto item = utilita.vLingua->item(i);
            cmb.addItem(item->descrLingua);
            cmb.setItemData(cmb.listCount() - 1, item->IDLingua);
            if (item->IDLingua == linguaCorrente)
                posizione = cmb.listCount() - 1;
        }
    // A language the table lacks gives way to the first of the list.
    if (posizione < 0 && cmb.listCount() > 0)
        posizione = 0;
    cmb.setListIndex(posizione);
}

void frmPrincipaleAGE::cmbLingue_Click()
{
    const int i = cmbLingue->listIndex();
    if (i < 0)
        return;
    linguaCorrente = cmbLingue->itemData(i);
    linguaStampa = linguaCorrente;
    caricaTestiForm(static_cast<std::int16_t>(linguaCorrente), *this);
    caricaTestiFormCaricati(*this);
}

void frmPrincipaleAGE::lblingua_Click(int index)
{
    if (Label* l = lblingua(linguaCorrente))
        coloreTesto(l, bianco);
    linguaCorrente = index;
    if (Label* l = lblingua(linguaCorrente))
        coloreTesto(l, rosso);
    linguaStampa = index;
    caricaTestiForm(static_cast<std::int16_t>(linguaCorrente), *this);
    caricaTestiFormCaricati(*this);
}

void frmPrincipaleAGE::lbScelta_Click(int index)
{
    engine::modoAllineamento = false;
    frmUnits& units = frmUnits::instance();
    units.LoadDefault();
    units.getUM();
    switch (index) {
    case 0:
        chillers::frmRefrigeratoriAGE::instance().showModeless();
        break;
    case 3:
        salvaLingua();
        platform::ui().endProgram();
        break;
    case 9:
        apriLinkDownload();
        break;
    case 13:
        FrmFiltro::instance().showModal();
        break;
    default:
        break;
    }
}

void frmPrincipaleAGE::lbUM_Click() { frmUnits::instance().showModal(); }

// Left button with exactly Ctrl and Alt held opens the user-level form; at an
// internal level the menu then closes and opens again.
void frmPrincipaleAGE::Image1_MouseDown(int button, int shift)
{
    if (button != 1 || shift != 6)
        return;
    frmPassword::instance().showModal();
    const int n = engine::lenLivelloUtente();
    if (livelloUtente.substr(0, static_cast<size_t>(n)) != "INTERNO")
        return;
    riapertura_ = true;
    unload();
    mostraMenuPrincipale();
}

void frmPrincipaleAGE::imgNOLU_Click() { utilita.Browser(sitoProduttori(), false); }

void frmPrincipaleAGE::cmdDownloadSI_Click()
{
    if (liveUpdate)
        liveUpdate->ScaricaAggiornamento();
    unload();
}

void frmPrincipaleAGE::cmdDownloadNO_Click() { PicDownload->hide(); }

// The menu picture: a dark ground with the flow lines and the fan of the
// product line.
void frmPrincipaleAGE::paintPicture(QPainter& p, const QRect& area)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = area;
    QLinearGradient fondo(r.topLeft(), r.bottomRight());
    fondo.setColorAt(0, QColor(0x05, 0x0A, 0x14));
    fondo.setColorAt(0.6, QColor(0x0B, 0x1A, 0x33));
    fondo.setColorAt(1, QColor(0x02, 0x04, 0x08));
    p.fillRect(r, fondo);

    // Flow lines across the picture.
    for (int i = 0; i < 9; ++i) {
        QPainterPath linea;
        const qreal y = r.height() * (0.18 + 0.07 * i);
        linea.moveTo(0, y);
        linea.cubicTo(r.width() * 0.3, y - r.height() * 0.06, r.width() * 0.6, y + r.height() * 0.06, r.width(), y);
        QColor c(0x2E, 0x7D, 0xC8);
        c.setAlphaF(0.10 + 0.03 * (i % 3));
        p.setPen(QPen(c, twips(30)));
        p.drawPath(linea);
    }

    // The fan, behind the hot area of the hidden gesture.
    const QPointF centro(twips(2280 + 1935 / 2), twips(3480 + 1245 / 2));
    const qreal raggio = twips(1100);
    QRadialGradient alone(centro, raggio * 1.6);
    alone.setColorAt(0, QColor(0x2E, 0x7D, 0xC8, 90));
    alone.setColorAt(1, QColor(0x2E, 0x7D, 0xC8, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(alone);
    p.drawEllipse(centro, raggio * 1.6, raggio * 1.6);
    p.setPen(QPen(QColor(0x6C, 0xB4, 0xE8), twips(45)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centro, raggio, raggio);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9C, 0xCC, 0xF0, 200));
    for (int k = 0; k < 5; ++k) {
        p.save();
        p.translate(centro);
        p.rotate(k * 72.0);
        QPainterPath pala;
        pala.moveTo(0, 0);
        pala.cubicTo(raggio * 0.25, -raggio * 0.35, raggio * 0.85, -raggio * 0.25, raggio * 0.8, 0);
        pala.cubicTo(raggio * 0.6, raggio * 0.1, raggio * 0.25, raggio * 0.12, 0, 0);
        p.drawPath(pala);
        p.restore();
    }
    p.setBrush(QColor(0x10, 0x24, 0x40));
    p.drawEllipse(centro, raggio * 0.16, raggio * 0.16);

    // A band under the menu entries on the right.
    QRectF banda(twips(9500), twips(7300), twips(2380), twips(1000));
    p.setBrush(QColor(0xFF, 0xFF, 0xFF, 18));
    p.drawRoundedRect(banda, twips(90), twips(90));
}

} // namespace frame
