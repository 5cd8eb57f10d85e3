#include "frame/forms/testiform.h"
#include "frame/core/globals.h"
#include "frame/core/linguaqt.h"
#include "frame/core/mod_units.h"
#include "frame/core/readers.h"
#include "platform/basic/ui.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>

namespace frame {

using namespace platform::forms;

namespace {

// The field that names a control's text, and whether the control takes one.
std::string campoTesto(const QWidget* w)
{
    if (qobject_cast<const QLabel*>(w))
        return w->objectName() == "txtFT" ? std::string() : dataField(w);
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QComboBox*>(w))
        return dataField(w);
    if (qobject_cast<const QGroupBox*>(w) || qobject_cast<const QPushButton*>(w) || qobject_cast<const QRadioButton*>(w))
        return tag(w);
    return {};
}

} // namespace

bool caricaTestiForm(std::int16_t lingua, Form& frm)
{
    // The form's dialogs (a file to save, a printer) speak its language too.
    usaLinguaQt(lingua);
    auto rs = dbTesti.openTable("TestiVideo");
    rs.setIndex("PrimaryKey");
    impostaCharsetForm(frm);
    rs.seek("=", {static_cast<int>(lingua), frm.name()});
    if (rs.noMatch()) {
        platform::Beep();
        return false;
    }
    for (QWidget* w : frm.controls()) {
        const std::string campo = campoTesto(w);
        if (campo.empty() || !esisteCampoRecordset(rs, campo))
            continue;
        std::string testo = leggiCampoTesto(rs, campo);
        if (auto b = qobject_cast<QPushButton*>(w)) {
            if (!b->toolTip().isEmpty())
                b->setToolTip(qs(testo));
            if (!b->text().isEmpty())
                b->setText(qs(testo));
        } else if (auto c = qobject_cast<ComboBox*>(w)) {
            riempiListaDaTesto(*c, testo);
        } else {
            setCaption(w, testo);
        }
    }
    frm.setCaption(leggiCampoTesto(rs, "d70"));
    return true;
}

void caricaTestiFormCaricati(const Form& scelta)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* f = qobject_cast<Form*>(w);
        if (f && f != &scelta && f->isLoaded() && !f->isUnloaded())
            caricaTestiForm(static_cast<std::int16_t>(linguaCorrente), *f);
    }
}

void impostaCharsetForm(Form& frm)
{
    const int cs = linguaCorrente == 5 ? 204 : 201;
    for (QWidget* w : frm.controls()) {
        const bool conTesto = qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QGroupBox*>(w) ||
                              qobject_cast<QPushButton*>(w) || qobject_cast<QRadioButton*>(w) ||
                              qobject_cast<QAbstractItemView*>(w);
        if (conTesto)
            setCharset(w, cs);
    }
}

void riempiListaDaTesto(ComboBox& lst, std::string& testo)
{
    const int posizione = lst.listIndex();
    lst.clear();
    while (!testo.empty()) {
        const size_t p = testo.find("\r\n");
        if (p == std::string::npos) {
            lst.addItem(testo);
            testo.clear();
        } else {
            lst.addItem(testo.substr(0, p));
            testo.erase(0, p + 2);
        }
    }
    // A position the shorter list lacks selects nothing.
    lst.setListIndex(posizione < lst.listCount() ? posizione : -1);
}

void aggiornaEtichettaUnita(QWidget& ctl, const std::string& tipo)
{
    std::string c = caption(&ctl);
    aggiornaEtichettaUnita(c, tipo);
    setCaption(&ctl, c);
}

} // namespace frame
