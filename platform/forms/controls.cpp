/*
 * Gives Qt widgets the properties, number codes and events of Visual Basic style controls. Values
 * that Qt has no member for travel as dynamic properties on the widget, so the free functions work
 * on any QWidget. The control classes turn Qt's signals and input events into Click, Change and
 * MouseDown, or pass keys through hooks the form sets. Command buttons also keep a shared stack of
 * the windows whose commands are running, and input to a button is swallowed while its window is
 * on that stack.
 */
#include "controls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionFocusRect>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <qdrawutil.h>

#include <algorithm>
#include <vector>

namespace platform::forms {

void setIndex(QWidget* w, int index) { w->setProperty("Index", index); }
// An index never set reads as -1, which keeps it apart from a real index 0.
int controlIndex(const QWidget* w)
{
    const QVariant v = w->property("Index");
    return v.isValid() ? v.toInt() : -1;
}
void setDataField(QWidget* w, const std::string& field) { w->setProperty("DataField", qs(field)); }
std::string dataField(const QWidget* w) { return ss(w->property("DataField").toString()); }
void setTag(QWidget* w, const std::string& t) { w->setProperty("Tag", qs(t)); }
std::string tag(const QWidget* w) { return ss(w->property("Tag").toString()); }
void setCharset(QWidget* w, int cs) { w->setProperty("Charset", cs); }
int charset(const QWidget* w) { return w->property("Charset").toInt(); }

std::string caption(const QWidget* w)
{
    if (auto l = qobject_cast<const QLabel*>(w))
        return ss(l->text());
    if (auto b = qobject_cast<const QAbstractButton*>(w))
        return ss(b->text());
    if (auto g = qobject_cast<const QGroupBox*>(w))
        return ss(g->title());
    return {};
}

void setCaption(QWidget* w, const std::string& text)
{
    // Label comes before QLabel, its base: the other way round, a Label would get its text without
    // emitting Change. A widget of none of these kinds is left as it is.
    if (auto l = qobject_cast<Label*>(w))
        l->setCaption(text);
    else if (auto q = qobject_cast<QLabel*>(w))
        q->setText(qs(text));
    else if (auto b = qobject_cast<QAbstractButton*>(w))
        b->setText(qs(text));
    else if (auto g = qobject_cast<QGroupBox*>(w))
        g->setTitle(qs(text));
}

Label::Label(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void Label::setCaption(const std::string& c)
{
    const QString t = qs(c);
    // Setting the text already shown emits no Change, so a handler that sets the same caption
    // again does not call itself without end.
    if (t == text())
        return;
    setText(t);
    emit Change();
}

void Label::setClickable(bool on)
{
    clickable_ = on;
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

namespace {
// The codes add up: Shift with Alt gives 1 + 4 = 5.
int shiftCode(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) + (m & Qt::ControlModifier ? 2 : 0) + (m & Qt::AltModifier ? 4 : 0);
}
int buttonCode(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}
} // namespace

void Label::mousePressEvent(QMouseEvent* e)
{
    // MouseDown goes out for any button, but only a left press can become a Click on release.
    pressed_ = e->button() == Qt::LeftButton;
    emit MouseDown(buttonCode(e->button()), shiftCode(e->modifiers()));
    QLabel::mousePressEvent(e);
}

void Label::mouseReleaseEvent(QMouseEvent* e)
{
    // A press that is dragged off the label and let go outside gives no Click.
    const bool inside = rect().contains(e->position().toPoint());
    if (pressed_ && e->button() == Qt::LeftButton && inside) {
        // Cleared before Click goes out, so a handler that lets events run finds no press pending.
        pressed_ = false;
        emit Click();
        return;
    }
    pressed_ = false;
    QLabel::mouseReleaseEvent(e);
}

// The mouse gives Click on any label; the keys do so only on one made clickable, which also takes
// the focus.
void Label::keyPressEvent(QKeyEvent* e)
{
    if (clickable_ && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space)) {
        emit Click();
        return;
    }
    QLabel::keyPressEvent(e);
}

void Frame::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionGroupBox o;
    initStyleOption(&o);
    const bool conTitolo = !title().isEmpty();
    const QRect titolo = style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, this);
    // The top line runs through the middle of the title: a title 16 pixels high at the top edge
    // puts it at y = 7.
    const QRect linea = rect().adjusted(0, conTitolo ? titolo.center().y() : 0, -1, -1);
    p.save();
    // The title, with 2 pixels more on either side, is cut out of the clip so that the line does
    // not run through the text.
    QRegion fuoriDalTitolo(rect());
    if (conTitolo)
        fuoriDalTitolo -= titolo.adjusted(-2, 0, 2, 0);
    p.setClipRegion(fuoriDalTitolo);
    qDrawShadeRect(&p, linea, palette(), true, 1); // etched, as the old frames
    p.restore();
    // The frame is already drawn; without this the style would draw its own as well.
    o.subControls &= ~QStyle::SC_GroupBoxFrame;
    p.drawComplexControl(QStyle::CC_GroupBox, o);
}

void Label::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
    if (clickable_ && hasFocus()) {
        QPainter p(this);
        QPen pen(palette().color(QPalette::WindowText));
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        // One pixel less in width and height, because drawRect puts its right and bottom lines
        // just outside the rectangle given.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

void TextBox::keyPressEvent(QKeyEvent* e)
{
    const QString t = e->text();
    // The hook sees single printable characters only; Backspace, arrows and Enter go straight to
    // QLineEdit. It returns the character to enter, the same or another, or a null one to drop the
    // key.
    if (onKeyPress && t.size() == 1 && t.at(0).isPrint()) {
        const QChar c = onKeyPress(t.at(0));
        if (c.isNull())
            return;
        if (c != t.at(0)) {
            // QLineEdit inserts the event's text, so a copy with the new character does the
            // replacing; the key code stays that of the key pressed.
            QKeyEvent replaced(e->type(), e->key(), e->modifiers(), QString(c), e->isAutoRepeat(), e->count());
            QLineEdit::keyPressEvent(&replaced);
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void TextBox::keyReleaseEvent(QKeyEvent* e)
{
    QLineEdit::keyReleaseEvent(e);
    // A key held down sends repeated releases; the hook runs only for the real one, after the line
    // edit has handled it.
    if (onKeyUp && !e->isAutoRepeat())
        onKeyUp();
}

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent)
{
    // The buttons of one container form one group, and only they: a group in
    // a container inside it is a group of its own. Qt's automatic exclusion
    // would take in the inner buttons too, and with them a click on the
    // checked button would uncheck it.
    if (parent) {
        // The first button creates the group as a child of the container and later ones find it by
        // name. Searching direct children only keeps the group of an inner container from being
        // taken for this one.
        auto* gruppo = parent->findChild<QButtonGroup*>(QStringLiteral("gruppoOpzioni"), Qt::FindDirectChildrenOnly);
        if (!gruppo) {
            gruppo = new QButtonGroup(parent);
            gruppo->setObjectName(QStringLiteral("gruppoOpzioni"));
        }
        gruppo->addButton(this);
    }
    // Only the button that becomes checked emits Click, also when setValue does it; the one that
    // loses its mark stays silent.
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            emit Click();
    });
}

void OptionButton::setValue(bool v)
{
    if (v == isChecked())
        return;
    if (v) {
        setChecked(true);
        return;
    }
    // Unchecking one button of an exclusive group needs the exclusivity lifted.
    QButtonGroup* gruppo = group();
    // The earlier setting is put back afterwards, so the group goes on as before, now with no
    // button checked.
    const bool exclusive = gruppo ? gruppo->exclusive() : autoExclusive();
    gruppo ? gruppo->setExclusive(false) : setAutoExclusive(false);
    setChecked(false);
    gruppo ? gruppo->setExclusive(exclusive) : setAutoExclusive(exclusive);
}

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent)
{
    // Any change of state emits Click, one made by setValue included.
    connect(this, &QCheckBox::stateChanged, this, [this](int) { emit Click(); });
}

int CheckBox::value() const
{
    switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void CheckBox::setValue(int v)
{
    // The third state stays enabled after this, even when 0 or 1 is set later.
    if (v == 2)
        setTristate(true);
    setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!filling_)
            emit Click();
    });
}

// Filling the list moves the position without being a choice.
void ComboBox::clear()
{
    // filling_ holds back Click while the current index drops to -1.
    filling_ = true;
    QComboBox::clear();
    filling_ = false;
}

void ComboBox::addItem(const std::string& text)
{
    filling_ = true;
    QComboBox::addItem(qs(text));
    // Qt selects the first item put into an empty list; the position goes back to none, so that an
    // item is current only once chosen.
    if (count() == 1)
        setCurrentIndex(-1);
    filling_ = false;
}

void ComboBox::setItemData(int i, int data) { QComboBox::setItemData(i, data); }
int ComboBox::itemData(int i) const { return QComboBox::itemData(i).toInt(); }

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent)
{
    // Return and Enter are handled in keyPressEvent, which presses the button that has the focus.
    setAutoDefault(false);
    // Connected before any form's handler, so it is told first.
    connect(this, &QAbstractButton::clicked, this, [this] { eseguito_ = true; });
}

namespace {
// Only these events are subject to the lock in CommandButton::event; painting, focus and timers go
// on during a command.
bool inputUtente(const QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return true;
    default:
        return false;
    }
}

// The modal window (none for a modeless form) of each command running,
// innermost last. While one runs, the buttons of that window take no input:
// a click queued meanwhile on another button would run inside it. A window
// the command opens has buttons of its own that work.
std::vector<QPointer<QWidget>>& finestreInCorso()
{
    static std::vector<QPointer<QWidget>> f;
    return f;
}

// With no modal window open both sides are null, so a command of a modeless form blocks the
// buttons of modeless forms alike.
bool finestraOccupata()
{
    const QWidget* modale = QApplication::activeModalWidget();
    const auto& f = finestreInCorso();
    return std::any_of(f.begin(), f.end(), [&](const QPointer<QWidget>& w) { return w.data() == modale; });
}

// Ends a command however its handler ends, a throw included.
class FineComando {
public:
    FineComando(QPointer<CommandButton> b, bool& inCorso) : bottone_(std::move(b)), inCorso_(inCorso)
    {
        finestreInCorso().emplace_back(QApplication::activeModalWidget());
    }
    // Commands nest, so the last entry is this one's. inCorso_ refers to a member of the button
    // and may be written only while the button still exists.
    ~FineComando()
    {
        finestreInCorso().pop_back();
        if (bottone_)
            inCorso_ = false;
    }
    FineComando(const FineComando&) = delete;
    FineComando& operator=(const FineComando&) = delete;

private:
    QPointer<CommandButton> bottone_;
    bool& inCorso_;
};
} // namespace

bool CommandButton::event(QEvent* e)
{
    if (!inputUtente(e))
        return QPushButton::event(e);
    if (inCorso_ || finestraOccupata()) {
        // Accepted, so that the dropped input does not pass on to the parent widget.
        e->accept();
        return true;
    }
    inCorso_ = true;
    // Tells a click from other input: a press that runs no command leaves it false, and no queue
    // is emptied below.
    eseguito_ = false;
    const QPointer<CommandButton> vivo(this);
    // Lives until the return, so the lock still holds while processEvents runs. The second press
    // of a double click, queued during the command, meets inCorso_ there and is dropped.
    const FineComando fine(vivo, inCorso_);
    const bool gestito = QPushButton::event(e);
    // The command may have closed its form. What the user queued while it
    // ran arrives now, and is dropped.
    if (vivo && eseguito_)
        QCoreApplication::processEvents();
    return gestito;
}

// With auto-default off, QPushButton would not act on Return or Enter. click() emits clicked, so
// the command runs under the same lock as one started by the mouse.
void CommandButton::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

} // namespace platform::forms
