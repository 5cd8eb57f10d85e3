#pragma once
#include "platform/basic/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <functional>
#include <string>

// Controls with the old runtime's semantics: a value set from code runs the
// control's handler at once, and only when the value changes; every control
// carries its name (objectName), its index in a control array (-1 when it is
// not an element), and the name of its screen-text field (DataField or Tag).
namespace platform::forms {

void setIndex(QWidget* w, int index);
int controlIndex(const QWidget* w); // -1 when not an array element
void setDataField(QWidget* w, const std::string& field);
std::string dataField(const QWidget* w);
void setTag(QWidget* w, const std::string& tag);
std::string tag(const QWidget* w);

// Caption of a label, button, frame, check or option button; "" otherwise.
std::string caption(const QWidget* w);
void setCaption(QWidget* w, const std::string& text);

// Font character set of a control (kept for the screen-text rules; Qt fonts
// are Unicode and need none).
void setCharset(QWidget* w, int charset);
int charset(const QWidget* w);

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string ss(const QString& s) { return s.toStdString(); }

// A label: Change runs when its caption changes, from code or not. A label
// made clickable takes the keyboard focus and answers Enter and Space too.
class Label : public QLabel, public platform::ValueControl {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    std::string caption() const { return ss(text()); }
    void setCaption(const std::string& c);
    void setClickable(bool on);
    std::string valueText() const override { return caption(); }
signals:
    void Change();
    void Click();
    // Mouse button code (1 left, 2 right, 4 middle) and shift code (1 Shift,
    // 2 Ctrl, 4 Alt, summed).
    void MouseDown(int button, int shift);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool clickable_ = false;
    bool pressed_ = false;
};

// A text box. KeyPress may replace the typed character (returning 0 drops
// it); KeyUp runs after every key, also keys that change nothing.
class TextBox : public QLineEdit, public platform::ValueControl {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);
    std::string valueText() const override { return ss(text()); }
    std::function<QChar(QChar)> onKeyPress;
    std::function<void()> onKeyUp;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
};

// An option button: Click runs when it becomes checked, by the user or from
// code; buttons of one container exclude each other.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent = nullptr);
    bool value() const { return isChecked(); }
    void setValue(bool v);
signals:
    void Click();
};

// A check box whose value is 0 unchecked, 1 checked, 2 grey.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);
    int value() const;
    void setValue(int v);
signals:
    void Click();
};

// A combo box: items with a number each (ItemData); setting ListIndex from
// code runs Click when the position changes.
class ComboBox : public QComboBox, public platform::FillableList, public platform::ValueControl {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);
    int listCount() const override { return count(); }
    std::string listText(int i) const override { return ss(itemText(i)); }
    void clear() override;
    void addItem(const std::string& text) override;
    void setListIndex(int i) override { setCurrentIndex(i); }
    int listIndex() const { return currentIndex(); }
    void setItemData(int i, int data);
    int itemData(int i) const;
    std::string valueText() const override { return ss(currentText()); }
signals:
    void Click();

private:
    bool filling_ = false;
};

// A frame whose top line runs through the middle of its title, as the old
// desktop drew it, so that a control placed just under the title clears
// the line at any scale of its form.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent = nullptr) : QGroupBox(parent) {}

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A command: Enter on it clicks it, as Space does. Clicks and keys that
// reach it while its command runs, or that were queued before the command
// ended, are dropped rather than run the command again.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool inCorso_ = false;  // handling a click or key of the user
    bool eseguito_ = false; // that click or key ran the command
};

} // namespace platform::forms
