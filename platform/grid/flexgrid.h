#pragma once
#include "gridmodel.h"

#include <QAbstractTableModel>
#include <QTableView>

namespace platform {

// The grid on screen: shows a GridModel (fixed rows and columns shaded,
// bold and coloured cells, the selected range highlighted) and turns a
// user's click or Enter into the model's current cell and its Click.
class FlexGrid : public QTableView {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);
    GridModel& grid() { return grid_; }
    const GridModel& grid() const { return grid_; }
    // Rows as tall as their text: a text wider than its column goes on to
    // further lines of its row rather than being cut.
    void setRigheATesto(bool on);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    class Adapter;
    void refresh();
    void adattaAltezze();
    void pick(const QModelIndex& index);

    GridModel grid_;
    Adapter* adapter_;
    bool righeATesto_ = false;
    bool altezzeDaFare_ = false;
};

} // namespace platform
