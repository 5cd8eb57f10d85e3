#pragma once
#include "platform/basic/controls.h"

#include <QListWidget>

#include <string>

// A list box of the old runtime: plain (one current entry, which is the
// selected one) or with a check box per entry (Selected is the tick, apart
// from the current entry). Click runs when the current entry changes, by the
// user or from code, and when the user ticks an entry.
namespace platform::forms {

class ListBox : public QListWidget, public platform::FillableList {
    Q_OBJECT
public:
    enum class Stile { Normale, CheckBox };
    explicit ListBox(Stile stile = Stile::Normale, QWidget* parent = nullptr);

    int listCount() const override { return count(); }
    std::string listText(int i) const override;
    void clear() override;
    void addItem(const std::string& text) override;
    void setListIndex(int i) override;
    // No current entry and nothing highlighted, without a Click: the next
    // pick of any entry, the former one included, runs Click.
    void nessunaScelta();
    int listIndex() const { return currentRow(); }
    bool selected(int i) const;
    void setSelected(int i, bool on);
    // How many entries are selected (ticked).
    int selCount() const;
    // Display columns: entries flow top to bottom and wrap into this many columns.
    void setColumns(int n);

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void adattaColonne();
    Stile stile_;
    int colonne_ = 0;
    bool filling_ = false;
};

} // namespace platform::forms
