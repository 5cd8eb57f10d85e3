#include "drawing.h"

#include <QFontMetricsF>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QPainter>
#include <QBuffer>
#include "platform/basic/wholefile.h"

#include <algorithm>
#include <cstdio>

namespace platform::cad {

namespace {

// Texts are laid out at this font size and scaled to their height, so their
// shapes do not depend on the rounding of small font sizes.
constexpr int kFontPixels = 100;

// A text anchored at its position by its alignment point, in a y-down scene.
class TextItem : public QGraphicsItem {
public:
    TextItem(const QString& text, const std::string& alignment, double height) : text_(text)
    {
        font_.setPixelSize(kFontPixels);
        font_.setStyleStrategy(QFont::PreferNoShaping); // letters, not ligatures, in a PDF
        const QFontMetricsF fm(font_);
        const double cap = fm.capHeight() > 0 ? fm.capHeight() : fm.ascent() * 0.7;
        scale_ = height / cap;
        const double w = fm.horizontalAdvance(text_);
        const char h = alignment.size() > 0 ? alignment[0] : 'L';
        const char v = alignment.size() > 1 ? alignment[1] : 'B';
        origin_ = QPointF(h == 'C' ? -w / 2 : h == 'R' ? -w : 0, v == 'M' ? cap / 2 : v == 'T' ? cap : 0);
        box_ = QRectF(origin_.x(), origin_.y() - fm.ascent(), w, fm.ascent() + fm.descent());
    }
    void setColour(const QColor& c) { colour_ = c; update(); }
    QRectF boundingRect() const override
    {
        return QRectF(box_.x() * scale_, box_.y() * scale_, box_.width() * scale_, box_.height() * scale_);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->save();
        p->scale(scale_, scale_);
        p->setFont(font_);
        p->setPen(colour_);
        p->drawText(origin_, text_);
        p->restore();
    }

private:
    QString text_;
    QFont font_;
    double scale_ = 1;
    QPointF origin_;
    QRectF box_;
    QColor colour_ = Qt::black;
};

bool isLight(const QColor& c) { return c.lightness() >= 128; }

} // namespace

QColor tableColour(int n, const QColor& background)
{
    const bool light = isLight(background);
    switch (n) {
    case 1: return QColor(255, 0, 0);
    // Pure yellow and cyan vanish on white: a darker shade there.
    case 2: return light ? QColor(200, 160, 0) : QColor(255, 255, 0);
    case 3: return light ? QColor(0, 160, 0) : QColor(0, 255, 0);
    case 4: return light ? QColor(0, 150, 190) : QColor(0, 255, 255);
    case 5: return QColor(0, 0, 255);
    case 6: return QColor(255, 0, 255);
    case 8: return QColor(128, 128, 128);
    case 9: return QColor(192, 192, 192);
    case 10: return QColor(255, 0, 0);
    case 11: return QColor(255, 127, 127);
    case 12: return QColor(204, 0, 0);
    case 13: return QColor(204, 102, 102);
    case 14: return QColor(153, 0, 0);
    case 15: return QColor(153, 76, 76);
    default: return light ? QColor(Qt::black) : QColor(Qt::white);
    }
}

Drawing::Drawing() { scene_.setBackgroundBrush(background_); }

Drawing::~Drawing() = default;

void Drawing::selectSheet(int n) { sheet_ = n == 2 ? 2 : 1; }

void Drawing::startSheet(const std::string& name)
{
    closeSheet();
    sheets_[sheet_ - 1].name = name;
}

void Drawing::describeSheet(const std::string& name, const std::string& description)
{
    for (Sheet& s : sheets_)
        if (s.name == name)
            s.description = description;
}

void Drawing::setSheetLayer(const std::string&, int colour, int weight)
{
    Sheet& s = sheets_[sheet_ - 1];
    s.layerColour = colour;
    s.weight = std::max(1, weight);
    for (auto& [h, it] : items_)
        if (it.e.sheet == sheet_)
            applyColour(it);
}

void Drawing::closeSheet()
{
    std::vector<std::string> gone;
    for (const auto& [h, it] : items_)
        if (it.e.sheet == sheet_)
            gone.push_back(h);
    for (const std::string& h : gone)
        remove(h);
    sheets_[sheet_ - 1] = Sheet{};
}

std::string Drawing::sheetName(int n) const { return n == 1 || n == 2 ? sheets_[n - 1].name : std::string(); }

std::string Drawing::sheetDescription(int n) const
{
    return n == 1 || n == 2 ? sheets_[n - 1].description : std::string();
}

void Drawing::setBackground(int r, int g, int b)
{
    background_ = QColor(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
    scene_.setBackgroundBrush(background_);
    for (auto& [h, it] : items_)
        applyColour(it);
}

void Drawing::clearOverlay()
{
    std::vector<std::string> gone;
    for (const auto& [h, it] : items_)
        if (it.e.overlay)
            gone.push_back(h);
    for (const std::string& h : gone)
        remove(h);
}

void Drawing::line(double x1, double y1, double x2, double y2)
{
    Entity e;
    e.kind = Entity::Kind::Line;
    e.x1 = x1, e.y1 = y1, e.x2 = x2, e.y2 = y2;
    add(e, new QGraphicsLineItem(x1, -y1, x2, -y2));
}

void Drawing::circle(double x, double y, double r)
{
    Entity e;
    e.kind = Entity::Kind::Circle;
    e.x1 = x, e.y1 = y, e.radius = r;
    add(e, new QGraphicsEllipseItem(x - r, -y - r, 2 * r, 2 * r));
}

void Drawing::text(double x, double y, const std::string& alignment, double height, double angle, const std::string& text)
{
    Entity e;
    e.kind = Entity::Kind::Text;
    e.x1 = x, e.y1 = y, e.alignment = alignment, e.height = height, e.angle = angle, e.text = text;
    auto* t = new TextItem(QString::fromStdString(text), alignment, height);
    t->setPos(x, -y);
    t->setRotation(-angle); // counter-clockwise in drawing units, y upwards
    t->setVisible(textsVisible_);
    add(e, t);
}

void Drawing::add(Entity e, QGraphicsItem* g)
{
    char h[16];
    std::snprintf(h, sizeof h, "%X", next_++);
    e.handle = h;
    e.sheet = sheet_;
    e.overlay = mode_ == 3;
    g->setZValue(sheet_); // the treatment sheet lies over the diagram
    scene_.addItem(g);
    Item& it = items_[e.handle] = Item{e, g};
    order_.push_back(e.handle);
    applyColour(it);
    last_ = e.handle;
}

void Drawing::applyColour(const Item& it, double pxPerWeight) const
{
    const Sheet& s = sheets_[it.e.sheet - 1];
    const QColor c = tableColour(it.e.colour != 0 ? it.e.colour : s.layerColour, background_);
    if (auto* t = dynamic_cast<TextItem*>(it.g)) {
        t->setColour(c);
        return;
    }
    QPen pen(c);
    pen.setCosmetic(true); // as thick at every zoom and screen scaling
    pen.setWidthF(s.weight * pxPerWeight);
    pen.setCapStyle(Qt::RoundCap);
    if (auto* l = dynamic_cast<QGraphicsLineItem*>(it.g))
        l->setPen(pen);
    else if (auto* el = dynamic_cast<QGraphicsEllipseItem*>(it.g))
        el->setPen(pen);
}

void Drawing::setColour(const std::string& handle, int colour)
{
    const auto it = items_.find(handle);
    if (it == items_.end())
        return;
    it->second.e.colour = colour;
    applyColour(it->second);
}

void Drawing::remove(const std::string& handle)
{
    const auto it = items_.find(handle);
    if (it == items_.end())
        return;
    delete it->second.g;
    items_.erase(it);
    order_.erase(std::find(order_.begin(), order_.end(), handle));
    selection_.erase(std::remove(selection_.begin(), selection_.end(), handle), selection_.end());
}

void Drawing::select(const std::string& query)
{
    selection_.clear();
    if (query.size() < 2 || query[0] != 'E')
        return;
    const auto it = items_.find(query.substr(1));
    if (it != items_.end() && it->second.e.sheet == sheet_)
        selection_.push_back(it->first);
}

void Drawing::eraseSelection()
{
    const std::vector<std::string> gone = selection_;
    for (const std::string& h : gone)
        remove(h);
    selection_.clear();
}

void Drawing::regenerate() { scene_.update(); }

QRectF Drawing::extent() const
{
    QRectF r;
    for (const auto& [h, it] : items_)
        if (it.g->isVisible() || it.e.kind == Entity::Kind::Text)
            r = r.united(it.g->sceneBoundingRect());
    return r;
}

std::vector<Entity> Drawing::entities(int sheet) const
{
    std::vector<Entity> out;
    for (const std::string& h : order_) {
        const Entity& e = items_.at(h).e;
        if (sheet == 0 || e.sheet == sheet)
            out.push_back(e);
    }
    return out;
}

void Drawing::setTextsVisible(bool on)
{
    textsVisible_ = on;
    for (auto& [h, it] : items_)
        if (it.e.kind == Entity::Kind::Text)
            it.g->setVisible(on);
}

void Drawing::paint(QPainter& p, const QRectF& target, double pxPerWeight) const
{
    p.fillRect(target, background_);
    QRectF source = extent();
    if (source.isEmpty())
        return;
    const double m = 0.02 * std::max(source.width(), source.height());
    source.adjust(-m, -m, m, m);
    // The pens for this device, then back as the views draw them.
    auto pens = [this](double scale) {
        for (const auto& [h, it] : items_)
            applyColour(it, scale);
    };
    if (pxPerWeight != 1)
        pens(pxPerWeight);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const_cast<QGraphicsScene&>(scene_).render(&p, target, source, Qt::KeepAspectRatio);
    p.restore();
    if (pxPerWeight != 1)
        pens(1);
}

QImage Drawing::image(const QSize& size) const
{
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    paint(p, QRectF(QPointF(0, 0), QSizeF(size)));
    return img;
}

bool Drawing::savePicture(const std::string& path, const QSize& size, platform::WriteFailure* motivo) const
{
    const bool bmp = path.size() >= 4 && QByteArray::fromStdString(path.substr(path.size() - 4)).toLower() == ".bmp";
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image(size).save(&buffer, bmp ? "BMP" : "PNG");
    if (data.isEmpty()) {
        if (motivo)
            *motivo = {path, platform::WriteFault::Other, "no picture"};
        return false;
    }
    return writeWholeFile(path, data, motivo);
}

} // namespace platform::cad
