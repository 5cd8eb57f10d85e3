#include "formselezione.h"

#include "frame/core/globals.h"
#include "frame/core/guastifile.h"
#include "frame/core/readers.h"
#include "platform/basic/ui.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

namespace frame {

using namespace platform::forms;

namespace {

// Keeps a heading's caption whole: when the caption (as the screen texts of
// the language set it) is wider than the label, the font steps down from the
// label's own size until it fits.
class TitoloIntero : public QObject {
public:
    explicit TitoloIntero(QLabel& l)
        : QObject(&l), base_(l.font().pointSizeF()),
          suolo_(l.parentWidget() ? l.parentWidget()->font().pointSizeF() : base_)
    {
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            adatta(static_cast<QLabel&>(*o));
        return false;
    }

private:
    void adatta(QLabel& l) const
    {
        QFont f = l.font();
        // A negative indent is Qt's default: half an "x" inside a frame, none without.
        const int rientro = l.indent() >= 0 ? l.indent() : l.frameWidth() > 0 ? l.fontMetrics().horizontalAdvance('x') / 2 : 0;
        const int spazio = l.contentsRect().width() - 2 * rientro;
        // The label's own size follows its panel's, which a window shown
        // smaller to fit the screen makes smaller too.
        const double k = l.parentWidget() && suolo_ > 0 ? l.parentWidget()->font().pointSizeF() / suolo_ : 1.0;
        double punti = base_ * k;
        f.setPointSizeF(punti);
        while (punti > 6 * k && QFontMetrics(f).horizontalAdvance(l.text()) > spazio)
            f.setPointSizeF(punti -= 0.5 * k);
        if (f.pointSizeF() != l.font().pointSizeF())
            l.setFont(f); // repaints with the size that fits
    }

    double base_;
    double suolo_; // the panel's size when the label took its own
};

// Shows a heading while a member of its group shows, hides it otherwise.
class TitoloDelGruppo : public QObject {
public:
    TitoloDelGruppo(QWidget& titolo, const std::vector<QWidget*>& membri)
        : QObject(&titolo), titolo_(titolo), membri_(membri.begin(), membri.end())
    {
        for (QWidget* m : membri)
            m->installEventFilter(this);
        segui();
    }

    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent)
            segui();
        return false;
    }

private:
    void segui()
    {
        bool mostrato = false;
        for (const QPointer<QWidget>& m : membri_)
            mostrato = mostrato || (m && !m->isHidden());
        titolo_.setVisible(mostrato);
    }

    QWidget& titolo_;
    std::vector<QPointer<QWidget>> membri_;
};

} // namespace

void FormSelezione::testoControllo(QWidget* w, const char* caption, const char* campo)
{
    platform::forms::setCaption(w, caption);
    if (campo) {
        if (qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QComboBox*>(w))
            setDataField(w, campo);
        else
            setTag(w, campo);
    }
}

void FormSelezione::striscia(QLabel* l)
{
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 128));
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setIndent(6);
    titoloIntero(l);
}

void FormSelezione::titoloIntero(QLabel* l)
{
    l->installEventFilter(new TitoloIntero(*l));
}

void FormSelezione::titoloDelGruppo(QWidget* titolo, const std::vector<QWidget*>& membri)
{
    new TitoloDelGruppo(*titolo, membri);
}

int FormSelezione::primoSelezionato(const ControlArray<OptionButton>& g, int da, int a)
{
    for (int i = da; i <= a; ++i)
        if (g.has(i) && g(i)->value())
            return i;
    return -1;
}

void FormSelezione::aggiungiCifra(std::string& codice, int indice)
{
    if (indice >= 0)
        codice += std::to_string(indice);
}

std::optional<std::string> FormSelezione::serieEMaschera(const std::string& codice, platform::FillableList& serie)
{
    serie.clear();
    try {
        const auto db = frame::apriDatabase("Refrigeratori.mdb");
        auto rs = db.openDynaset("serie", "codSerie = ?", {codice}, "Serie");
        for (; !rs.eof(); rs.moveNext())
            serie.addItem(frame::leggiCampoTesto(rs, "Serie"));
        rs.close();
        auto maschera = db.openTable("SequenzeInput");
        maschera.setIndex("PrimaryKey");
        maschera.seek("=", {codice});
        if (maschera.noMatch())
            return std::nullopt;
        return frame::leggiCampoTesto(maschera, "DatiInput");
    } catch (const std::exception& e) {
        frame::mostraGuasto(frame::msgCatalogoIlleggibile, e, frame::percorsoApp + "Refrigeratori.mdb");
        return std::nullopt;
    }
}

bool FormSelezione::codiceConSerie(const std::string& codice)
{
    try {
        const auto db = frame::apriDatabase("Refrigeratori.mdb");
        return !db.openDynaset("serie", "codSerie = ?", {codice}).eof();
    } catch (const std::exception&) {
        return false;
    }
}

std::string FormSelezione::nomeDigitato(const ComboBox& c) { return ss(c.currentText().trimmed()); }

void FormSelezione::maiuscoleDigitate(ComboBox* c)
{
    QObject::connect(c->lineEdit(), &QLineEdit::textEdited, c, [c](const QString& t) {
        const QString u = t.toUpper();
        if (u == t)
            return;
        const int pos = c->lineEdit()->cursorPosition();
        c->lineEdit()->setText(u);
        c->lineEdit()->setCursorPosition(pos);
    });
}

void FormSelezione::ricaricaConTesto(ComboBox& c, const std::function<void()>& carica)
{
    const QString testo = c.currentText();
    carica();
    c.setEditText(testo);
}

bool FormSelezione::voceScelta(const ComboBox& c)
{
    return c.currentIndex() >= 0 && c.currentText() == c.itemText(c.currentIndex());
}

void FormSelezione::copiaGriglia(platform::GridModel& g)
{
    if (g.rows() <= 0) {
        platform::Beep();
        return;
    }
    const int riga = g.row();
    QApplication::clipboard()->clear();
    g.setCol(0);
    g.setRow(0);
    g.setColSel(g.cols() - 1);
    g.setRowSel(g.rows() - 1);
    QApplication::clipboard()->setText(qs(g.clip()));
    g.setRow(riga);
    g.setRowSel(riga);
    g.setColSel(g.cols() - 1);
}

} // namespace frame
