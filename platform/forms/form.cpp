#include "form.h"

#include <QCloseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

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
} // namespace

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
    Form_Load();
}

void Form::unload()
{
    if (unloaded_)
        return;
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
    if (fitted_)
        return; // the canvas in the scrolling area draws it
    QPainter p(this);
    paintPicture(p, rect());
}

void Form::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    fitToScreen();
}

void Form::fitToScreen()
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (fitted_ || layout() || !s)
        return; // forms with a layout adapt by themselves
    const QSize room = s->availableGeometry().size();
    const QSize design = size();
    if (design.width() <= room.width() && design.height() <= room.height())
        return;
    fitted_ = true;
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
