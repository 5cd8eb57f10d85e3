#pragma once
#include "renderer.h"

#include <QByteArray>
#include <QImage>

#include <optional>
#include <vector>

// A laid-out page read as a document flows: its texts gathered into lines
// from top to bottom, each line's texts from left to right, and its pictures
// and drawings (figures) between the lines where they stand. The word
// processor and workbook writers write pages in this order.
namespace platform::report {

struct FlowLine {
    double y = 0;                       // top of the line, mm
    std::vector<const PageItem*> texts; // left to right
    // The filled box the line's texts stand on (a heading's bar), if any:
    // a writer keeps it as the line's shading, or white text would vanish.
    const PageItem* shade = nullptr;
};

struct FlowBlock {
    const PageItem* figure = nullptr; // a picture or drawing, or
    FlowLine line;                    // a line of texts
};

// The page's texts and figures in reading order, of every band or of
// `band` only; lines, boxes and empty texts are left out. Texts whose tops
// lie within half the smaller height of each other share a line.
std::vector<FlowBlock> pageFlow(const RenderedPage& page, std::optional<PageItem::Band> band = std::nullopt);

// The figures of a document as pictures: each page is painted once, at
// `pxPerMm`, and a figure is the part of its page that it covers, so a
// drawing comes out as the sheet shows it.
class FigureImages {
public:
    FigureImages(const RenderedDocument& d, double pxPerMm) : doc_(d), pxPerMm_(pxPerMm) {}
    // The figure `it` of page `page` as PNG data (empty when it has no area).
    QByteArray png(int page, const PageItem& it);
    // Its size in pixels.
    QSize size(const PageItem& it) const;

private:
    const RenderedDocument& doc_;
    double pxPerMm_;
    int painted_ = -1;
    QImage image_;
};

} // namespace platform::report
