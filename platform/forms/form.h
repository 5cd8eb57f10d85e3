#pragma once
#include "controls.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QPainter;

namespace platform::forms {

// Twips (1440 to the inch) to device-independent pixels by the screen's
// logical resolution: 15 twips a pixel at 96 dpi. Qt scales the result to the
// device, so layouts stay right at 200 %.
int twips(int t);

// A control array: members addressed by an index that need not start at 0
// and may leave gaps; the count is the number of members.
template <class T>
class ControlArray {
public:
    void add(int index, T* c) { items_[index] = c; }
    T* operator()(int index) const
    {
        const auto it = items_.find(index);
        return it == items_.end() ? nullptr : it->second;
    }
    bool has(int index) const { return items_.count(index) != 0; }
    int count() const { return static_cast<int>(items_.size()); }
    const std::map<int, T*>& items() const { return items_; }

private:
    std::map<int, T*> items_;
};

// A form of the old runtime: a window with a name, a designer caption, a
// size in twips, a load handler that runs once before the first showing or
// the first use of its public procedures, and an ordered control collection.
class Form : public QDialog, public platform::ControlNames {
    Q_OBJECT
public:
    Form(const std::string& name, QWidget* parent = nullptr);
    ~Form() override;

    std::string name() const { return ss(objectName()); }
    std::string caption() const { return ss(windowTitle()); }
    void setCaption(const std::string& c) { setWindowTitle(qs(c)); }

    // Runs the load handler unless it already ran.
    void load();
    bool isLoaded() const { return loaded_; }
    // Unloads the form: runs the unload handler and closes the window; the
    // next use of the shared instance starts a new form from the design state.
    // Asked while a handler of the form has let other events run (its
    // doEvents, a window it opened), the window closes at once and the rest
    // waits for that handler to return: what it works on stays whole.
    void unload();
    bool isUnloaded() const { return unloaded_; }

    // Shows the form and waits until it is closed.
    void showModal();
    // Shows the form without waiting.
    void showModeless();

    // The controls in the order the form made them.
    const std::vector<QWidget*>& controls() const { return controls_; }
    std::vector<std::string> controlNames() const override;

    // Places the form in the middle of the screen.
    void centre();

    // The factor the form is shown at: below 1 when it was made smaller to
    // fit the screen. Its grids read it (property "zoom" of the window) to
    // size their columns, which are kept in twips.
    double zoom() const { return zoom_; }

    // How modal forms are shown. The default loads the form and waits in its
    // own event loop; tests install a runner that records the form and returns
    // (loading it only when it calls load() itself).
    using ModalRunner = std::function<void(Form&)>;
    static void setModalRunner(ModalRunner r);

    // For its life, a handler of the form that `o` belongs to runs (an event
    // the application delivers to it or to one of its controls, its load
    // handler): the form is not unloaded under it.
    class Gestore {
    public:
        explicit Gestore(QObject* o);
        ~Gestore();
        Gestore(const Gestore&) = delete;
        Gestore& operator=(const Gestore&) = delete;
        // The handler has returned: the form whose unload waited for it,
        // if no other of its handlers still runs.
        Form* fine();

    private:
        bool finito_ = false;
    };

protected:
    virtual void Form_Load() {}
    virtual void Form_Unload() {}

    // Registers a control made by the form, under `name` and, for an array
    // element, its `index`; the control keeps these as objectName and Index.
    template <class T>
    T* add(T* c, const std::string& name, int index = -1)
    {
        c->setObjectName(qs(name));
        if (index >= 0)
            setIndex(c, index);
        controls_.push_back(c);
        return c;
    }
    // Places a control by twips within its parent.
    static void place(QWidget* w, int left, int top, int width, int height);
    void setSizeTwips(int width, int height);

    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    // A picture the form draws under its controls, over `area` (the form's
    // design size); it scrolls with the controls when the form does.
    virtual void paintPicture(QPainter& p, const QRect& area) {}
    // Escape unloads the form as its close box does, so that the next use
    // loads it anew; a window whose closing ends its program stays open.
    void reject() override
    {
        if (escapeUnloads_)
            unload();
    }
    // For a window whose closing ends its program: Escape, easily pressed to
    // leave a box or a list, does not end it.
    void setEscapeUnloads(bool b) { escapeUnloads_ = b; }

private:
    friend class FormCanvas;
    // A form drawn larger than the screen's free area (high scaling, small
    // screens) is shown smaller, whole, while its text stays readable; a
    // smaller screen still shows its controls in a scrolling area instead
    // of off the screen.
    void fitToScreen();
    void riduci(double k);

    bool loaded_ = false;
    // The form's size as drawn, and the factor it is shown at (1 unless
    // it was shown smaller to fit the screen).
    QSize disegno_;
    double zoom_ = 1.0;
    bool fitted_ = false;
    bool unloaded_ = false;
    bool unloadInAttesa_ = false;
    bool escapeUnloads_ = true;
    std::vector<QWidget*> controls_;
};

// The single shared instance of a form class, created at its first use.
template <class T>
class SharedForm {
public:
    static T& get()
    {
        if (!ptr() || ptr()->isUnloaded())
            ptr() = new T;
        return *ptr();
    }
    static bool exists() { return ptr() && !ptr()->isUnloaded(); }
    static void unload()
    {
        if (exists())
            ptr()->unload();
    }

private:
    static QPointer<T>& ptr()
    {
        static QPointer<T> p;
        return p;
    }
};

} // namespace platform::forms
