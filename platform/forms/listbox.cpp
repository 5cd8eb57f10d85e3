#include "listbox.h"
#include "controls.h"

namespace platform::forms {

ListBox::ListBox(Stile stile, QWidget* parent) : QListWidget(parent), stile_(stile)
{
    setSelectionMode(stile == Stile::Normale ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);
    // A mouse press moves the current row before it selects it: the plain
    // list reports its pick once the selection has followed.
    if (stile == Stile::Normale)
        connect(this, &QListWidget::itemSelectionChanged, this, [this] {
            if (!filling_ && currentRow() >= 0)
                emit Click();
        });
    else
        connect(this, &QListWidget::currentRowChanged, this, [this](int r) {
            if (!filling_ && r >= 0)
                emit Click();
        });
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem*) {
        if (!filling_)
            emit Click();
    });
}

std::string ListBox::listText(int i) const
{
    const QListWidgetItem* it = item(i);
    return it ? ss(it->text()) : std::string();
}

// Emptying the list is not a choice of the user.
void ListBox::clear()
{
    filling_ = true;
    QListWidget::clear();
    filling_ = false;
}

void ListBox::addItem(const std::string& text)
{
    filling_ = true;
    auto* it = new QListWidgetItem(qs(text), this);
    if (stile_ == Stile::CheckBox) {
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
    if (count() == 1)
        setCurrentRow(-1);
    filling_ = false;
}

void ListBox::setListIndex(int i)
{
    setCurrentRow(i);
    if (stile_ == Stile::Normale && i >= 0 && item(i))
        item(i)->setSelected(true);
}

void ListBox::nessunaScelta()
{
    filling_ = true;
    setCurrentRow(-1);
    clearSelection();
    filling_ = false;
}

bool ListBox::selected(int i) const
{
    const QListWidgetItem* it = item(i);
    if (!it)
        return false;
    return stile_ == Stile::CheckBox ? it->checkState() == Qt::Checked : it->isSelected();
}

int ListBox::selCount() const
{
    int n = 0;
    for (int i = 0; i < count(); ++i)
        n += selected(i) ? 1 : 0;
    return n;
}

void ListBox::setSelected(int i, bool on)
{
    QListWidgetItem* it = item(i);
    if (!it)
        return;
    if (stile_ == Stile::CheckBox) {
        filling_ = true;
        it->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        filling_ = false;
    } else if (on) {
        setListIndex(i);
    } else {
        it->setSelected(false);
    }
}

void ListBox::setColumns(int n)
{
    colonne_ = n;
    setFlow(QListView::TopToBottom);
    setWrapping(n > 1);
    setResizeMode(QListView::Adjust);
    adattaColonne();
}

void ListBox::resizeEvent(QResizeEvent* e)
{
    QListWidget::resizeEvent(e);
    adattaColonne();
}

// Every column as wide as the list divided by the count of columns.
void ListBox::adattaColonne()
{
    if (colonne_ <= 1)
        return;
    const int w = viewport()->width() / colonne_;
    setGridSize(QSize(w, fontMetrics().height() + 4));
}

} // namespace platform::forms
