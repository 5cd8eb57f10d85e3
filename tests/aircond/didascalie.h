// What a user would see cut or out of place on a form: captions whose
// letters fall outside their control, grid headings and cells that do not
// fit their column, grids that scroll sideways or hide rows under their
// heading, controls outside their window, captions on top of each other,
// lists and grids run into by another control, lists whose check squares
// are larger than the form's options, and heading strips over nothing or
// without text. Each check returns one
// line per fault, empty when there is none; the form must have been shown.
#pragma once

#include "platform/forms/form.h"
#include "platform/grid/flexgrid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

namespace didascalie {

inline std::string riga(const QWidget* w, const QString& testo, int serve, int ha, const char* cosa = "")
{
    return w->objectName().toStdString() + " " + std::to_string(platform::forms::controlIndex(w)) + " \"" +
           testo.toStdString() + "\" " + cosa + std::to_string(serve) + ">" + std::to_string(ha) + "\n";
}

// The text as drawn: trailing blanks leave no mark.
inline QString inchiostro(const QString& t)
{
    QString s = t;
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

// Where a label draws its text, as QLabel lays it out: the contents less
// the margin, and the indent on the aligned sides (a framed label without
// an indent of its own keeps half an "x").
inline QRect spazioTesto(const QLabel& l)
{
    QRect r = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    int rientro = l.indent();
    if (rientro < 0 && l.frameWidth() > 0)
        rientro = l.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - l.margin();
    if (rientro > 0) {
        const Qt::Alignment a = QStyle::visualAlignment(l.layoutDirection(), l.alignment());
        if (a & Qt::AlignLeft)
            r.setLeft(r.left() + rientro);
        if (a & Qt::AlignRight)
            r.setRight(r.right() - rientro);
        if (a & Qt::AlignTop)
            r.setTop(r.top() + rientro);
        if (a & Qt::AlignBottom)
            r.setBottom(r.bottom() - rientro);
    }
    return r;
}

// The rectangle a label's text needs, laid out (and wrapped at word
// boundaries, when the label wraps) within its text space and aligned as
// the label aligns it: a word wider than the space sticks out of it.
inline QRect testoLabel(const QLabel& l)
{
    const int flags = int(l.alignment()) | (l.wordWrap() ? Qt::TextWordWrap : 0);
    return l.fontMetrics().boundingRect(spazioTesto(l), flags, inchiostro(l.text()));
}

// An option's or check box's text beside its indicator.
inline QRect spazioOpzione(const QAbstractButton& b, QStyle::SubElement& indicatore)
{
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.text = b.text();
    opt.icon = b.icon();
    opt.iconSize = b.iconSize();
    const bool radio = qobject_cast<const QRadioButton*>(&b) != nullptr;
    indicatore = radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator;
    return b.style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, &b);
}

inline bool conTesto(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return !l->text().trimmed().isEmpty() && l->pixmap().isNull();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return !b->text().trimmed().isEmpty() || !b->icon().isNull();
    return false;
}

// The part of a control its caption covers, in `suolo`'s coordinates.
inline QRect areaDidascalia(const QWidget* w, const QWidget* suolo)
{
    QRect r;
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        r = testoLabel(*l);
    } else if (qobject_cast<const QPushButton*>(w)) {
        r = w->rect();
    } else if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        QStyle::SubElement indicatore;
        const QRect spazio = spazioOpzione(*b, indicatore);
        QStyleOptionButton opt;
        opt.initFrom(b);
        const QRect testo(spazio.left(), spazio.top(), b->fontMetrics().horizontalAdvance(inchiostro(b->text())) + 2,
                          spazio.height());
        r = testo.united(b->style()->subElementRect(indicatore, &opt, b)).intersected(b->rect());
    }
    return QRect(w->mapTo(suolo, r.topLeft()), r.size());
}

// The ground the controls lie on: the form, or the canvas that scrolls
// them when the form is larger than the screen.
inline const QWidget* suolo(const platform::forms::Form& form)
{
    if (auto* area = form.findChild<QScrollArea*>("scrollForm"))
        return area->widget();
    return &form;
}

// Paints the whole form once, as a user scrolling over it would: headings
// that shrink their font to stay whole do so when painted.
inline void dipingi(const platform::forms::Form& form)
{
    const_cast<QWidget*>(suolo(form))->grab();
}

inline std::vector<const QWidget*> visibili(const platform::forms::Form& form)
{
    std::vector<const QWidget*> v;
    for (const QWidget* w : form.controls())
        if (w->isVisibleTo(&form))
            v.push_back(w);
    return v;
}

// A heading strip: the dark blue of the option panels' titles.
inline bool striscia(const QWidget* w)
{
    return w->palette().color(QPalette::Window) == QColor(0, 0, 128);
}

// What a heading can stand over: a control that shows something, not a
// bare panel or frame, an empty label or another strip.
inline bool contenutoVisibile(const QWidget* w)
{
    if (w->metaObject() == &QWidget::staticMetaObject || qobject_cast<const QGroupBox*>(w) || striscia(w))
        return false;
    return !qobject_cast<const QLabel*>(w) || conTesto(w);
}

} // namespace didascalie

namespace didascalie {

// A text as a widget's painting draws it: its baseline's start in the
// widget's coordinates, its letters and its font.
struct TestoDisegnato {
    QPointF inizio;
    QString testo;
    QFont font;
};

// A paint engine that keeps the texts drawn through it and draws nothing.
class MotoreTesti : public QPaintEngine {
public:
    MotoreTesti() : QPaintEngine(QPaintEngine::AllFeatures) {}
    std::vector<TestoDisegnato> testi;
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& s) override
    {
        if (s.state() & QPaintEngine::DirtyTransform)
            trasformazione_ = s.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& t) override
    {
        testi.push_back({trasformazione_.map(p), t.text(), t.font()});
    }
    Type type() const override { return QPaintEngine::User; }

private:
    QTransform trasformazione_;
};

// A surface of a widget's size and resolution on which it paints itself.
class FoglioTesti : public QPaintDevice {
public:
    explicit FoglioTesti(const QWidget& w) : w_(w) {}
    QPaintEngine* paintEngine() const override { return &motore_; }
    const std::vector<TestoDisegnato>& testi() const { return motore_.testi; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return w_.width();
        case PdmHeight: return w_.height();
        case PdmWidthMM: return w_.widthMM();
        case PdmHeightMM: return w_.heightMM();
        case PdmDpiX:
        case PdmPhysicalDpiX: return w_.logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY: return w_.logicalDpiY();
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    const QWidget& w_;
    mutable MotoreTesti motore_;
};

// The texts a widget draws when it paints itself (not its children).
inline std::vector<TestoDisegnato> testiDisegnati(QWidget& w)
{
    FoglioTesti foglio(w);
    w.render(&foglio, QPoint(), QRegion(), QWidget::RenderFlags());
    return foglio.testi();
}

// The room a control gives its caption: a label's inside its frame, a
// command's within its bevel, an option's or check box's the whole control.
inline QRect spazioDisegno(QWidget& w)
{
    if (auto* l = qobject_cast<QLabel*>(&w))
        return l->contentsRect();
    if (auto* p = qobject_cast<QPushButton*>(&w)) {
        QStyleOptionButton opt;
        opt.initFrom(p);
        return p->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, p);
    }
    return w.rect();
}

} // namespace didascalie

// One line per shown control whose caption is cut: name, index, text,
// needed > available, for each line cut. The caption is measured as its painting draws it, by
// the metrics of the font it is drawn in, line by line where it wraps:
// every line must lie within the room its control gives it, across and down.
// `escluse` names controls that never show their text.
inline std::string didascalieTagliate(const QWidget& form, const std::set<QString>& escluse = {})
{
    using namespace didascalie;
    std::string tagliate;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (escluse.count(w->objectName()) || !conTesto(w) || !w->isVisibleTo(w->window()))
            continue;
        const QRect spazio = spazioDisegno(*w);
        auto* l = qobject_cast<QLabel*>(w);
        const QString didascalia = l ? l->text() : static_cast<QAbstractButton*>(w)->text();
        for (const TestoDisegnato& t : testiDisegnati(*w)) {
            const QString testo = inchiostro(t.testo);
            if (testo.trimmed().isEmpty())
                continue;
            const QFontMetricsF fm(t.font, w);
            const int sinistra = qRound(t.inizio.x()), destra = qRound(t.inizio.x() + fm.horizontalAdvance(testo));
            const int sopra = qRound(t.inizio.y() - fm.ascent()), sotto = qRound(t.inizio.y() + fm.descent());
            if (sinistra < spazio.left() || destra > spazio.left() + spazio.width())
                tagliate += riga(w, didascalia, std::max(destra, spazio.left() + spazio.width()) -
                                                std::min(sinistra, spazio.left()),
                                 spazio.width(), "across ");
            if (sopra < spazio.top() || sotto > spazio.top() + spazio.height())
                tagliate += riga(w, didascalia, std::max(sotto, spazio.top() + spazio.height()) -
                                                std::min(sopra, spazio.top()),
                                 spazio.height(), "down ");
        }
    }
    return tagliate;
}

// One line per shown combo box whose current entry does not fit the field
// the box shows it in.
inline std::string combinazioniTagliate(const QWidget& form)
{
    using namespace didascalie;
    std::string tagliate;
    for (QComboBox* c : form.findChildren<QComboBox*>()) {
        if (!c->isVisibleTo(c->window()) || c->currentText().trimmed().isEmpty())
            continue;
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = c->isEditable();
        opt.frame = c->hasFrame();
        opt.currentText = c->currentText();
        const QRect campo = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        const int serve = c->fontMetrics().horizontalAdvance(inchiostro(c->currentText()));
        if (serve > campo.width())
            tagliate += riga(c, c->currentText(), serve, campo.width(), "across ");
    }
    return tagliate;
}

// One line per grid fault: a heading or cell whose text (bold where the
// cell is) does not fit its column less the margins the view keeps, or is
// taller than its row; columns wider than the grid, so that it scrolls
// sideways; rows that do not all show in a grid whose first row is its
// heading (scrolling would take the heading away).
inline std::string celleTagliate(const platform::forms::Form& form)
{
    using namespace didascalie;
    std::string tagliate;
    for (const QWidget* w : visibili(form)) {
        auto* v = qobject_cast<const platform::FlexGrid*>(w);
        if (!v)
            continue;
        const auto& g = v->grid();
        const QString nome = v->objectName() + " ";
        if (v->horizontalHeader()->length() > v->viewport()->width())
            tagliate += riga(v, nome + "columns", v->horizontalHeader()->length(), v->viewport()->width(), "across ");
        if (g.fixedRows() > 0 && v->verticalHeader()->length() > v->viewport()->height())
            tagliate += riga(v, nome + "rows", v->verticalHeader()->length(), v->viewport()->height(), "down ");
        const int margine = v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
        for (int r = 0; r < g.rows(); ++r)
            for (int c = 0; c < g.cols(); ++c) {
                const QString testo = inchiostro(QString::fromStdString(g.textMatrix(r, c)));
                if (testo.trimmed().isEmpty() || v->isColumnHidden(c))
                    continue;
                QFont f = v->font();
                f.setBold(g.isBold(r, c));
                const QFontMetrics fm(f);
                const QString dove = nome + QString("%1,%2 ").arg(r).arg(c) + testo;
                // A grid that wraps its text shows it on as many lines as it needs.
                const int spazio = v->columnWidth(c) - 2 * margine;
                const QRect serve = v->wordWrap() ? fm.boundingRect(QRect(0, 0, spazio, 100000), Qt::TextWordWrap, testo)
                                                  : QRect(0, 0, fm.horizontalAdvance(testo), fm.height());
                if (serve.width() > spazio)
                    tagliate += riga(v, dove, serve.width(), spazio, "across ");
                if (serve.height() > v->rowHeight(r))
                    tagliate += riga(v, dove, serve.height(), v->rowHeight(r), "down ");
            }
    }
    return tagliate;
}

// One line per control that does not lie wholly within its parent (the
// form, its scrolling canvas, or a panel), and per pair of captions that
// lie on top of each other.
inline std::string fuoriPosto(const platform::forms::Form& form)
{
    using namespace didascalie;
    std::string errori;
    const QWidget* terra = suolo(form);
    const auto tutti = visibili(form);
    for (const QWidget* w : tutti) {
        const QWidget* p = w->parentWidget();
        if (p && !p->rect().contains(w->geometry()))
            errori += w->objectName().toStdString() + " " + std::to_string(platform::forms::controlIndex(w)) +
                      " outside " + (p == terra ? std::string("the window") : p->objectName().toStdString()) + "\n";
    }
    std::vector<std::pair<const QWidget*, QRect>> didascalie;
    for (const QWidget* w : tutti)
        if (conTesto(w))
            didascalie.emplace_back(w, areaDidascalia(w, terra));
    for (size_t i = 0; i < didascalie.size(); ++i)
        for (size_t k = i + 1; k < didascalie.size(); ++k) {
            const auto& [a, ra] = didascalie[i];
            const auto& [b, rb] = didascalie[k];
            if (ra.intersects(rb) && !a->isAncestorOf(b) && !b->isAncestorOf(a))
                errori += a->objectName().toStdString() + " " + std::to_string(platform::forms::controlIndex(a)) +
                          " \"" + platform::forms::caption(a) + "\" over " + b->objectName().toStdString() + " " +
                          std::to_string(platform::forms::controlIndex(b)) + " \"" + platform::forms::caption(b) +
                          "\"\n";
        }
    return errori;
}

// Whether a control draws something of its own: what a heading can stand
// over, a caption, or a label's frame though it has no caption yet.
inline bool mostraQualcosa(const QWidget* w)
{
    auto* l = qobject_cast<const QLabel*>(w);
    return didascalie::contenutoVisibile(w) || didascalie::conTesto(w) || (l && l->frameShape() != QFrame::NoFrame);
}

// One line per list or grid that another shown control lies on, or runs
// into: a list over the heading of the grid below it hides the heading's
// top, and the grid's heading the list's last entries.
inline std::string elenchiCoperti(const platform::forms::Form& form)
{
    using namespace didascalie;
    std::string errori;
    const QWidget* terra = suolo(form);
    const auto tutti = visibili(form);
    auto rettangolo = [&](const QWidget* w) { return QRect(w->mapTo(terra, QPoint(0, 0)), w->size()); };
    for (size_t i = 0; i < tutti.size(); ++i) {
        const QWidget* v = tutti[i];
        if (!qobject_cast<const QAbstractItemView*>(v))
            continue;
        for (size_t k = 0; k < tutti.size(); ++k) {
            const QWidget* w = tutti[k];
            const bool coppiaVista = qobject_cast<const QAbstractItemView*>(w) && k < i;
            if (w == v || coppiaVista || !mostraQualcosa(w) || w->isAncestorOf(v) || v->isAncestorOf(w))
                continue;
            const QRect comune = rettangolo(v).intersected(rettangolo(w));
            if (!comune.isEmpty())
                errori += v->objectName().toStdString() + " and " + w->objectName().toStdString() + " " +
                          std::to_string(platform::forms::controlIndex(w)) + " overlap by " +
                          std::to_string(comune.width()) + "x" + std::to_string(comune.height()) + "\n";
        }
    }
    return errori;
}

// One line per heading strip over nothing (no control shows in the band
// under it, as deep as two strips) and per strip that shows no text.
inline std::string titoliVuoti(const platform::forms::Form& form)
{
    using namespace didascalie;
    std::string errori;
    const QWidget* terra = suolo(form);
    const auto tutti = visibili(form);
    auto rettangolo = [&](const QWidget* w) { return QRect(w->mapTo(terra, QPoint(0, 0)), w->size()); };
    for (const QWidget* s : tutti) {
        if (!striscia(s))
            continue;
        const QRect rs = rettangolo(s);
        if (s->autoFillBackground()) {
            bool scritta = false;
            for (const QWidget* l : tutti)
                scritta = scritta || (striscia(l) && conTesto(l) && areaDidascalia(l, terra).intersects(rs));
            if (!scritta)
                errori += s->objectName().toStdString() + " " + std::to_string(platform::forms::controlIndex(s)) +
                          " strip without text\n";
        }
        if (!conTesto(s))
            continue;
        const QRect sotto(rs.left(), rs.bottom() + 1, rs.width(), 2 * rs.height());
        bool contenuto = false;
        for (const QWidget* w : tutti)
            contenuto = contenuto || (contenutoVisibile(w) && rettangolo(w).intersects(sotto));
        if (!contenuto)
            errori += s->objectName().toStdString() + " \"" + platform::forms::caption(s) + "\" over nothing\n";
    }
    return errori;
}

namespace didascalie {

// The square beside entry i of a list with check boxes, where the list's
// painting draws it.
inline QRect quadratoVoce(const QListWidget& l, int i)
{
    QStyleOptionViewItem opt;
    opt.initFrom(&l);
    opt.widget = &l;
    opt.rect = l.visualItemRect(l.item(i));
    opt.font = l.font();
    opt.text = l.item(i)->text();
    opt.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    return l.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, &l);
}

} // namespace didascalie

// One line per option or check box whose circle or square does not lie
// within the button a pixel clear of its top and bottom, per two such
// buttons on top of each other,
// per one whose circle or square reaches onto the border or the title of
// its frame, and per list whose entries' check squares are larger than
// every option's circle and check box's square of the form.
inline std::string indicatoriFuoriPosto(const platform::forms::Form& form)
{
    using namespace didascalie;
    auto nome = [](const QWidget* w) {
        return w->objectName().toStdString() + " " + std::to_string(platform::forms::controlIndex(w));
    };
    auto testo = [](const QRect& r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    };
    std::vector<const QAbstractButton*> pulsanti;
    for (const QAbstractButton* b : form.findChildren<QAbstractButton*>())
        if ((qobject_cast<const QRadioButton*>(b) || qobject_cast<const QCheckBox*>(b)) && b->isVisibleTo(&form))
            pulsanti.push_back(b);
    std::string errori;
    for (size_t i = 0; i < pulsanti.size(); ++i) {
        const QAbstractButton* b = pulsanti[i];
        QStyle::SubElement indicatore;
        spazioOpzione(*b, indicatore);
        QStyleOptionButton opt;
        opt.initFrom(b);
        const QRect cerchio = b->style()->subElementRect(indicatore, &opt, b);
        // A pixel clear of the button's top and bottom, where a neighbour may begin.
        if (!b->rect().adjusted(0, 1, 0, -1).contains(cerchio))
            errori += nome(b) + " indicator " + testo(cerchio) + " not within " + testo(b->rect()) + "\n";
        for (size_t k = i + 1; k < pulsanti.size(); ++k)
            if (pulsanti[k]->parentWidget() == b->parentWidget() && pulsanti[k]->geometry().intersects(b->geometry()))
                errori += nome(b) + " over " + nome(pulsanti[k]) + "\n";
        auto* g = qobject_cast<const QGroupBox*>(b->parentWidget());
        if (!g)
            continue;
        QStyleOptionGroupBox og;
        og.initFrom(g);
        og.text = g->title();
        og.textAlignment = g->alignment();
        og.lineWidth = 1;
        og.subControls = QStyle::SC_GroupBoxFrame | (g->title().isEmpty() ? QStyle::SC_None : QStyle::SC_GroupBoxLabel);
        const QRect cornice = g->style()->subControlRect(QStyle::CC_GroupBox, &og, QStyle::SC_GroupBoxFrame, g);
        const QRect titolo = g->style()->subControlRect(QStyle::CC_GroupBox, &og, QStyle::SC_GroupBoxLabel, g);
        const QRect suGruppo = cerchio.translated(b->pos());
        if (!cornice.adjusted(1, 1, -1, -1).contains(suGruppo))
            errori += nome(b) + " indicator " + testo(suGruppo) + " on the border " + testo(cornice) + "\n";
        if (!g->title().isEmpty() && suGruppo.intersects(titolo))
            errori += nome(b) + " indicator " + testo(suGruppo) + " on the title " + testo(titolo) + "\n";
        // The frame's top line as painted (its first row, and a second where
        // it is etched), read off a column clear of the title.
        const int x = titolo.right() + 5;
        if (x >= g->width() - 5)
            continue;
        QImage cornicePinta(g->size(), QImage::Format_ARGB32);
        cornicePinta.fill(Qt::transparent);
        const_cast<QGroupBox*>(g)->render(&cornicePinta, QPoint(), QRegion(), QWidget::RenderFlags()); // the frame alone
        int y = 0;
        while (y < cornicePinta.height() && qAlpha(cornicePinta.pixel(x, y)) == 0)
            ++y;
        if (y < cornicePinta.height() && suGruppo.top() < y + 2)
            errori += nome(b) + " indicator " + testo(suGruppo) + " across the frame's line at " + std::to_string(y) +
                      "\n";
    }
    int indicatoreMassimo = 0;
    for (const QAbstractButton* b : pulsanti) {
        QStyle::SubElement indicatore;
        spazioOpzione(*b, indicatore);
        QStyleOptionButton opt;
        opt.initFrom(b);
        indicatoreMassimo = std::max(indicatoreMassimo, b->style()->subElementRect(indicatore, &opt, b).height());
    }
    for (const QListWidget* l : form.findChildren<QListWidget*>()) {
        if (!l->isVisibleTo(&form) || l->count() == 0 || !l->item(0)->data(Qt::CheckStateRole).isValid())
            continue;
        const QRect quadrato = quadratoVoce(*l, 0);
        if (indicatoreMassimo > 0 && quadrato.height() > indicatoreMassimo)
            errori += nome(l) + " check square " + testo(quadrato) + " larger than the form's indicators, " +
                      std::to_string(indicatoreMassimo) + " high\n";
    }
    return errori;
}

// Every fault the checks above find on a shown form, after it has been
// painted whole.
inline std::string difettiVisti(platform::forms::Form& form)
{
    QApplication::processEvents();
    didascalie::dipingi(form);
    QApplication::processEvents(); // headings that shrink their font repaint once more
    return didascalieTagliate(form) + combinazioniTagliate(form) + celleTagliate(form) + fuoriPosto(form) +
           elenchiCoperti(form) + titoliVuoti(form) + indicatoriFuoriPosto(form);
}

// The faults seen after each version the form offers is clicked in turn,
// each line behind the version's index.
template <class Modulo>
std::string difettiOgniVersione(Modulo& form)
{
    std::string errori;
    for (auto& [v, o] : form.optVers.items()) {
        if (o->isHidden() || !o->isEnabled())
            continue;
        o->setValue(true);
        const std::string visti = difettiVisti(form);
        if (!visti.empty())
            errori += "version " + std::to_string(v) + ":\n" + visti;
    }
    return errori;
}
