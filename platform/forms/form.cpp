#include "form.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QCheckBox>
#include <QListWidget>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>
#include <map>

namespace platform::forms {

int twips(int t)
{
    const QScreen* s = QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInchX() : 96.0;
    return static_cast<int>(std::lround(t * dpi / 1440.0));
}

namespace {
Form::ModalRunner& runner()
{
    static Form::ModalRunner r;
    return r;
}

// The form of each handler running, innermost last; none where the event
// belongs to no form.
std::vector<QPointer<Form>>& gestori()
{
    static std::vector<QPointer<Form>> g;
    return g;
}

Form* formDi(QObject* o)
{
    for (; o; o = o->parent())
        if (auto* f = qobject_cast<Form*>(o))
            return f;
    return nullptr;
}

// Whether a handler of `f` runs under the innermost one: it let the events
// run that now ask for something.
bool gestoreSotto(const Form* f)
{
    const auto& g = gestori();
    return !g.empty() && std::find(g.begin(), g.end() - 1, f) != g.end() - 1;
}
} // namespace

Form::Gestore::Gestore(QObject* o) { gestori().emplace_back(formDi(o)); }

Form::Gestore::~Gestore()
{
    if (!finito_)
        gestori().pop_back();
}

Form* Form::Gestore::fine()
{
    finito_ = true;
    Form* f = gestori().back();
    gestori().pop_back();
    if (!f || !f->unloadInAttesa_ || std::find(gestori().begin(), gestori().end(), f) != gestori().end())
        return nullptr;
    return f;
}

Form::Form(const std::string& name, QWidget* parent) : QDialog(parent)
{
    setObjectName(qs(name));
    setAttribute(Qt::WA_DeleteOnClose, false);
}

Form::~Form() = default;

void Form::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    Gestore gestore(this);
    Form_Load();
    if (Form* f = gestore.fine())
        f->unload();
}

void Form::unload()
{
    if (unloaded_)
        return;
    if (gestoreSotto(this)) {
        unloadInAttesa_ = true;
        hide();
        return;
    }
    unloadInAttesa_ = false;
    unloaded_ = true;
    Form_Unload();
    done(0); // hides the window and ends its modal wait
    deleteLater();
}

void Form::showModal()
{
    if (runner()) {
        runner()(*this);
        return;
    }
    load();
    if (unloaded_)
        return;
    setWindowModality(Qt::ApplicationModal);
    exec();
}

void Form::showModeless()
{
    load();
    if (unloaded_)
        return;
    show();
    raise();
    activateWindow();
}

std::vector<std::string> Form::controlNames() const
{
    std::vector<std::string> names;
    names.reserve(controls_.size());
    for (const QWidget* w : controls_)
        names.push_back(ss(w->objectName()));
    return names;
}

void Form::centre()
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    // A form laid out and not shown yet is centred at the size it will show
    // at, not at the size of a window never laid out.
    if (layout() && !isVisible())
        adjustSize();
    const QRect area = s->availableGeometry();
    const QSize size = frameGeometry().size().isValid() ? frameGeometry().size() : this->size();
    move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

// The controls' ground inside the scrolling area: the form's picture.
class FormCanvas : public QWidget {
public:
    explicit FormCanvas(Form& f) : form_(f) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        form_.paintPicture(p, rect());
    }

private:
    Form& form_;
};

void Form::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    if (fitted_ && zoom_ == 1.0)
        return; // the canvas in the scrolling area draws it
    QPainter p(this);
    if (zoom_ == 1.0) {
        paintPicture(p, rect());
        return;
    }
    // The picture is drawn at its design size, made smaller with the form.
    p.scale(zoom_, zoom_);
    paintPicture(p, QRect(QPoint(0, 0), disegno_));
}

void Form::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    fitToScreen();
}

namespace {
// The smallest factor a form is shown at: below it its text would be too
// small to read, and its controls scroll instead.
constexpr double zoomMinimo = 0.65;
// Room for a window's frame and title where the window system has not told
// them yet.
const QMargins corniceSolita(8, 31, 8, 8);
} // namespace

void Form::fitToScreen()
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (fitted_ || layout() || !s)
        return; // forms with a layout adapt by themselves
    const QSize room = s->availableGeometry().size();
    // A window of fixed size may have been cut to the screen already.
    const QSize design = size().expandedTo(minimumSize());
    // The frame and title take room on the screen too.
    QMargins cornice(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                     frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
    if (cornice.isNull() && !windowFlags().testFlag(Qt::FramelessWindowHint))
        cornice = corniceSolita;
    const QSize spazio(room.width() - cornice.left() - cornice.right(), room.height() - cornice.top() - cornice.bottom());
    if (design.width() <= spazio.width() && design.height() <= spazio.height())
        return;
    fitted_ = true;
    const double k = std::min(static_cast<double>(spazio.width()) / design.width(),
                              static_cast<double>(spazio.height()) / design.height());
    if (k >= zoomMinimo) {
        riduci(k);
        centre();
        return;
    }
    auto* content = new FormCanvas(*this);
    content->setFixedSize(design);
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow())
            continue;
        const bool hidden = w->isHidden();
        w->setParent(content);
        w->setVisible(!hidden);
    }
    auto* area = new QScrollArea(this);
    area->setObjectName("scrollForm");
    area->setWidget(content);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(area);
    area->show(); // made while the form is being shown
    // Leave room for the window's frame and title.
    resize(std::min(design.width() + 24, room.width() - 16), std::min(design.height() + 24, room.height() - 48));
    centre();
}

namespace {
// Whether a label's caption, laid out as the label lays it out (within its
// margin and indent, wrapped when it wraps), fits its contents.
bool didascaliaIntera(const QLabel& l)
{
    QString testo = l.text();
    while (!testo.isEmpty() && testo.back().isSpace())
        testo.chop(1);
    if (testo.isEmpty() || !l.pixmap().isNull())
        return true;
    QRect spazio = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    int rientro = l.indent();
    if (rientro < 0 && l.frameWidth() > 0)
        rientro = l.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - l.margin();
    if (rientro > 0) {
        const Qt::Alignment a = QStyle::visualAlignment(l.layoutDirection(), l.alignment());
        spazio.adjust(a & Qt::AlignLeft ? rientro : 0, a & Qt::AlignTop ? rientro : 0,
                      a & Qt::AlignRight ? -rientro : 0, a & Qt::AlignBottom ? -rientro : 0);
    }
    const QRect serve =
        l.fontMetrics().boundingRect(spazio, int(l.alignment()) | (l.wordWrap() ? Qt::TextWordWrap : 0), testo);
    return serve.width() <= spazio.width() && serve.height() <= spazio.height();
}

// Whether an option's or check box's caption fits beside its indicator.
bool didascaliaIntera(const QAbstractButton& b)
{
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.text = b.text();
    const bool opzione = qobject_cast<const QRadioButton*>(&b) != nullptr;
    const QRect spazio =
        b.style()->subElementRect(opzione ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, &b);
    QString testo = b.text();
    while (!testo.isEmpty() && testo.back().isSpace())
        testo.chop(1);
    return b.fontMetrics().horizontalAdvance(testo) <= spazio.width() && b.fontMetrics().height() <= b.height();
}

bool didascaliaIntera(const QWidget& w)
{
    if (auto* l = qobject_cast<const QLabel*>(&w))
        return didascaliaIntera(*l);
    if (auto* b = qobject_cast<const QAbstractButton*>(&w); b && (qobject_cast<const QRadioButton*>(b) ||
                                                                   qobject_cast<const QCheckBox*>(b)))
        return didascaliaIntera(*b);
    return true;
}

// The circle of an option and the square of a check box, and the room
// beside them, k times smaller with their form: at their full size they
// would stick out of a button made smaller, over its neighbours and the
// border of its frame.
class IndicatoriRidotti : public QProxyStyle {
public:
    explicit IndicatoriRidotti(double k) : k_(k) {}
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override
    {
        const int v = QProxyStyle::pixelMetric(m, o, w);
        switch (m) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight: {
            // Rounded down, alike on buttons whose heights rounding made a
            // pixel apart, and a pixel clear of the button's top and bottom,
            // where its neighbour may begin.
            const int ridotto = std::max(1, static_cast<int>(v * k_));
            return w ? std::max(1, std::min(ridotto, w->height() - 2)) : ridotto;
        }
        case PM_RadioButtonLabelSpacing:
        case PM_CheckBoxLabelSpacing:
            return std::max(1, static_cast<int>(std::lround(v * k_)));
        default:
            return v;
        }
    }

private:
    double k_;
};

// A caption that does not fit its control at the form's smaller size steps
// down from the control's font at that size, to three quarters of it at most.
void adattaDidascalia(QWidget& w)
{
    const QVariant base = w.property("fontRidotto");
    if (!base.isValid())
        return;
    QFont f = base.value<QFont>();
    if (w.font() != f)
        w.setFont(f);
    const double minimo = f.pointSizeF() * 0.75;
    while (f.pointSizeF() - 0.25 >= minimo && !didascaliaIntera(w)) {
        f.setPointSizeF(f.pointSizeF() - 0.25);
        w.setFont(f);
    }
}
} // namespace

// Every control the form placed, and the form, made smaller by k: places,
// sizes and fonts alike, so that the form keeps its look.
void Form::riduci(double k)
{
    disegno_ = size().expandedTo(minimumSize());
    zoom_ = k;
    setProperty("zoom", k);
    auto scala = [k](int v) { return static_cast<int>(std::lround(v * k)); };
    auto scalaSize = [&](QSize z) {
        return QSize(z.width() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : scala(z.width()),
                     z.height() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : scala(z.height()));
    };
    // A font k times smaller: small sizes draw relatively wider and taller
    // letters, so the size steps down until its text takes no more than k
    // times the room it took, and every caption stays whole in its control.
    auto scalaFont = [k](const QFont& f) {
        static const QString campione = QStringLiteral("Raffreddamento + Riscaldamento elettrico 0123456789 [kW]");
        const QFontMetricsF prima(f);
        // A little room to spare: single captions do not all scale as the sample.
        const double larghezza = prima.horizontalAdvance(campione) * k * 0.96, altezza = prima.height() * k;
        QFont g = f;
        const bool punti = f.pointSizeF() > 0;
        double misura = (punti ? f.pointSizeF() : f.pixelSize()) * k;
        const double passo = punti ? 0.25 : 1.0;
        for (;;) {
            punti ? g.setPointSizeF(misura) : g.setPixelSize(std::max(1, static_cast<int>(misura)));
            const QFontMetricsF dopo(g);
            if (misura <= 2 * passo || (dopo.horizontalAdvance(campione) <= larghezza && dopo.height() <= altezza))
                return g;
            misura -= passo;
        }
    };
    // The controls the form placed: its own, and those inside its panels.
    std::vector<QWidget*> posti;
    for (QObject* o : children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
            posti.push_back(w);
    for (QWidget* w : controls_)
        if (w->parentWidget() != this && !w->isWindow())
            posti.push_back(w);
    // Fonts as they are now, before the form's own changes what its
    // controls inherit.
    std::vector<std::pair<QWidget*, QFont>> fonts;
    fonts.emplace_back(this, font());
    for (QWidget* w : posti)
        if (w->testAttribute(Qt::WA_SetFont))
            fonts.emplace_back(w, w->font());
    // Edges are scaled where they lie on the form, not sizes: controls side
    // by side stay apart, and within their panel.
    std::map<const QWidget*, QRect> sulForm; // design places on the form
    sulForm[this] = QRect(QPoint(0, 0), disegno_);
    for (QWidget* w : posti)
        sulForm[w] = QRect(w->mapTo(this, QPoint(0, 0)), w->size());
    auto ridotto = [&](const QRect& r) {
        const int x = scala(r.x()), y = scala(r.y());
        return QRect(x, y, scala(r.x() + r.width()) - x, scala(r.y() + r.height()) - y);
    };
    for (QWidget* w : posti) {
        const auto padre = sulForm.find(w->parentWidget());
        const QRect r = ridotto(sulForm[w]);
        const QPoint origine = padre == sulForm.end() ? r.topLeft() - ridotto(w->geometry()).topLeft()
                                                      : ridotto(padre->second).topLeft();
        w->setMinimumSize(scalaSize(w->minimumSize()));
        w->setMaximumSize(scalaSize(w->maximumSize()));
        w->setGeometry(r.translated(-origine));
    }
    for (auto& [w, f] : fonts)
        w->setFont(scalaFont(f));
    setMinimumSize(scalaSize(minimumSize()));
    setMaximumSize(scalaSize(maximumSize()));
    resize(scala(disegno_.width()), scala(disegno_.height()));
    auto* indicatori = new IndicatoriRidotti(k);
    indicatori->setParent(this);
    for (QAbstractButton* b : findChildren<QAbstractButton*>())
        if (qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b))
            b->setStyle(indicatori);
    // The check boxes of the lists' entries too.
    for (QListWidget* l : findChildren<QListWidget*>())
        l->setStyle(indicatori);
    // Rounding to whole pixels leaves the narrowest captions a pixel short:
    // those labels take a slightly smaller font, now and at each new caption.
    for (QWidget* w : posti) {
        const bool didascalia = qobject_cast<QLabel*>(w) || qobject_cast<QRadioButton*>(w) ||
                                qobject_cast<QCheckBox*>(w);
        if (!didascalia || w->font().pointSizeF() <= 0)
            continue;
        w->setProperty("fontRidotto", w->font());
        adattaDidascalia(*w);
        if (auto* etichetta = qobject_cast<Label*>(w))
            connect(etichetta, &Label::Change, this, [etichetta] { adattaDidascalia(*etichetta); });
    }
}

void Form::setModalRunner(ModalRunner r) { runner() = std::move(r); }

void Form::place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

void Form::setSizeTwips(int width, int height) { resize(twips(width), twips(height)); }

// The window's close box unloads the form.
void Form::closeEvent(QCloseEvent* e)
{
    e->accept();
    unload();
}

} // namespace platform::forms
