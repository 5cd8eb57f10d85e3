#include "pageflow.h"

#include <QBuffer>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform::report {

namespace {

// Across, the whole text; down, from its top at least half of it: the line
// of a wrapped text that starts on a box may reach below it.
bool inside(const PageItem& t, const PageItem& box)
{
    constexpr double slack = 0.5; // mm
    return t.x >= box.x - slack && t.y >= box.y - slack && t.x + t.w <= box.x + box.w + slack &&
           t.y + t.h / 2 <= box.y + box.h + slack;
}

// The smallest filled box that holds every text of `line`.
const PageItem* shadeOf(const FlowLine& line, const std::vector<const PageItem*>& boxes)
{
    const PageItem* best = nullptr;
    for (const PageItem* b : boxes)
        if (std::all_of(line.texts.begin(), line.texts.end(), [&](const PageItem* t) { return inside(*t, *b); }) &&
            (!best || b->w * b->h < best->w * best->h))
            best = b;
    return best;
}

} // namespace

std::vector<FlowBlock> pageFlow(const RenderedPage& page, std::optional<PageItem::Band> band)
{
    std::vector<const PageItem*> items, boxes;
    for (const PageItem& it : page.items) {
        if (band && it.band != *band)
            continue;
        const bool figure = it.kind == PageItem::Kind::Picture || it.kind == PageItem::Kind::Drawing;
        if (figure || (it.kind == PageItem::Kind::Text && !it.text.empty()))
            items.push_back(&it);
        else if (it.kind == PageItem::Kind::Box && !it.fill.empty() && it.w > 0 && it.h > 0)
            boxes.push_back(&it);
    }
    std::stable_sort(items.begin(), items.end(), [](const PageItem* a, const PageItem* b) {
        return a->y != b->y ? a->y < b->y : a->x < b->x;
    });

    std::vector<FlowBlock> flow;
    FlowLine* open = nullptr; // the line a text may still join
    double openHeight = 0;
    for (const PageItem* it : items) {
        if (it->kind != PageItem::Kind::Text) {
            flow.push_back({it, {}});
            open = nullptr;
            continue;
        }
        const double h = it->h > 0 ? it->h : 3;
        if (open && it->y - open->y <= std::min(openHeight, h) / 2) {
            open->texts.push_back(it);
            openHeight = std::min(openHeight, h);
            continue;
        }
        flow.push_back({nullptr, {it->y, {it}}});
        open = &flow.back().line;
        openHeight = h;
    }
    for (FlowBlock& b : flow) {
        std::stable_sort(b.line.texts.begin(), b.line.texts.end(),
                         [](const PageItem* a, const PageItem* c) { return a->x < c->x; });
        if (!b.figure)
            b.line.shade = shadeOf(b.line, boxes);
    }
    return flow;
}

QSize FigureImages::size(const PageItem& it) const
{
    return {std::max(0, static_cast<int>(std::lround(it.w * pxPerMm_))),
            std::max(0, static_cast<int>(std::lround(it.h * pxPerMm_)))};
}

QByteArray FigureImages::png(int page, const PageItem& it)
{
    if (page != painted_) {
        image_ = QImage(static_cast<int>(std::lround(doc_.width * pxPerMm_)),
                        static_cast<int>(std::lround(doc_.height * pxPerMm_)), QImage::Format_RGB32);
        image_.fill(Qt::white);
        // Stored as 96 dots an inch: readers size the picture by its stated
        // resolution, and the writers give each figure its size themselves.
        image_.setDotsPerMeterX(3780);
        image_.setDotsPerMeterY(3780);
        QPainter p(&image_);
        paintPage(p, doc_, page, pxPerMm_);
        painted_ = page;
    }
    const QRect area = QRect(QPoint(static_cast<int>(std::lround(it.x * pxPerMm_)),
                                    static_cast<int>(std::lround(it.y * pxPerMm_))),
                             size(it))
                           .intersected(image_.rect());
    QByteArray data;
    if (area.isEmpty())
        return data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image_.copy(area).save(&buffer, "PNG");
    return data;
}

} // namespace platform::report
