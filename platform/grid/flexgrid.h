#pragma once
#include "gridmodel.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QTableView>

#include <array>
#include <string>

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
    // The last column reaches the right edge of the grid, or of its scroll
    // bar when it shows one, whatever width it was given.
    void setUltimaColonnaAlBordo(bool on);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    class Adapter;
    // The widths of the ASCII letters in a font: a text of them is as wide
    // as their sum, give or take its letters' kerning.
    struct LettereAscii {
        LettereAscii() = default;
        explicit LettereAscii(const QFont& f);
        // The text's width, or -1 when it holds another letter.
        double di(const std::string& testo) const;
        std::array<double, 128> larghezza{};
    };
    void misuraLettere();
    void refresh();
    void adattaAltezze();
    void pick(const QModelIndex& index);

    GridModel grid_;
    Adapter* adapter_;
    bool righeATesto_ = false;
    bool altezzeDaFare_ = false;
    // The window's zoom (below 1 on a window shown smaller to fit the
    // screen), read when the window sets its fonts.
    double zoom_ = 1.0;
    LettereAscii lettere_[2]; // of the grid's font, plain and bold
};

} // namespace platform
