#pragma once
#include "platform/basic/wholefile.h"

#include <QColor>
#include <QGraphicsScene>
#include <QImage>
#include <QObject>

#include <map>
#include <string>
#include <vector>

class QGraphicsItem;
class QPainter;

// A small CAD drawing in place of the drawing control of the old platform:
// two sheets of lines, circles and anchored, rotated texts, each entity known
// by a text handle and coloured by number from the CAD colour table (0 takes
// the sheet's layer colour). Coordinates are drawing units with y upwards;
// the scene holds them with y downwards. Views (CadView) show the scene; the
// drawing renders itself into an image for export.
namespace platform::cad {

// Colour number n of the CAD colour table; 7 is black on a light background
// and white on a dark one.
QColor tableColour(int n, const QColor& background);

// One entity as drawn, read back in drawing units.
struct Entity {
    enum class Kind { Line, Circle, Text } kind = Kind::Line;
    std::string handle;
    int sheet = 1;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // line ends; circle and text: (x1, y1)
    double radius = 0;
    std::string text, alignment;
    double height = 0, angle = 0;
    int colour = 0;      // as given; 0 by layer
    bool overlay = false; // drawn in overlay mode
};

class Drawing : public QObject {
    Q_OBJECT
public:
    Drawing();
    ~Drawing() override;

    QGraphicsScene& scene() { return scene_; }

    // ---- sheets (1 or 2); later operations work on the current one
    void selectSheet(int n);
    int currentSheet() const { return sheet_; }
    // Starts the current sheet's drawing under `name`: its entities go.
    void startSheet(const std::string& name);
    void describeSheet(const std::string& name, const std::string& description);
    // The sheet's layer: default colour of its entities and line weight in pixels.
    void setSheetLayer(const std::string& layer, int colour, int weight);
    // Closes the current sheet: its entities and name go.
    void closeSheet();
    std::string sheetName(int n) const;
    std::string sheetDescription(int n) const;

    // ---- drawing modes and background
    void setBackground(int r, int g, int b);
    QColor background() const { return background_; }
    // 1 draws lasting entities, 3 overlay entities, which clearOverlay removes.
    void setDrawMode(int mode) { mode_ = mode; }
    int drawMode() const { return mode_; }
    void clearOverlay();

    // ---- entities on the current sheet
    void line(double x1, double y1, double x2, double y2);
    void circle(double x, double y, double r);
    // `alignment`: horizontal L, C or R then vertical B (base), M or T of the
    // capitals; `height` of the capitals in drawing units; `angle` in degrees.
    void text(double x, double y, const std::string& alignment, double height, double angle, const std::string& text);
    // Handle of the entity drawn last ("" before any).
    std::string lastHandle() const { return last_; }
    // Colours an entity of any sheet; an unknown handle changes nothing.
    void setColour(const std::string& handle, int colour);

    // ---- selection and deletion
    // Selects by a query: "E" and an entity handle of the current sheet.
    void select(const std::string& query);
    int selectionCount() const { return static_cast<int>(selection_.size()); }
    void eraseSelection();

    // ---- views
    // Brings every view up to date.
    void regenerate();
    // Asks every view to show the whole drawing.
    void fitView() { emit fitRequested(); }
    // The extent of every entity, in scene coordinates.
    QRectF extent() const;

    // ---- read back and export
    std::vector<Entity> entities(int sheet = 0) const; // 0: both sheets
    void setTextsVisible(bool on);
    // The whole drawing on its background, fitted into `target` (a small
    // margin round it, the proportions kept), each line weight of 1 drawn
    // `pxPerWeight` device pixels wide (a screen's pixel by default).
    void paint(QPainter& p, const QRectF& target, double pxPerWeight = 1) const;
    QImage image(const QSize& size) const;
    // Saves image(size) as a picture file, a BMP under a ".bmp" name and a
    // PNG otherwise; on failure the file at `path` is as it was, and
    // `motivo` (when given) tells why.
    bool savePicture(const std::string& path, const QSize& size, platform::WriteFailure* motivo = nullptr) const;

signals:
    void fitRequested();

private:
    struct Item {
        Entity e;
        QGraphicsItem* g = nullptr;
    };
    struct Sheet {
        std::string name, description;
        int layerColour = 7;
        int weight = 1;
    };
    void add(Entity e, QGraphicsItem* g);
    void applyColour(const Item& it, double pxPerWeight = 1) const;
    void remove(const std::string& handle);

    QGraphicsScene scene_;
    Sheet sheets_[2];
    int sheet_ = 1;
    int mode_ = 1;
    QColor background_ = Qt::white;
    std::map<std::string, Item> items_;
    std::vector<std::string> order_; // drawing order, for read-back
    std::vector<std::string> selection_;
    std::string last_;
    unsigned next_ = 0x20;
    bool textsVisible_ = true;
};

} // namespace platform::cad
