#include "pageflow.h"

#include <QBuffer>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform::report {

std::vector<FlowBlock> pageFlow(const RenderedPage& page)
{
    std::vector<const PageItem*> items;
    for (const PageItem& it : page.items) {
        const bool figure = it.kind == PageItem::Kind::Picture || it.kind == PageItem::Kind::Drawing;
        if (figure || (it.kind == PageItem::Kind::Text && !it.text.empty()))
            items.push_back(&it);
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
    for (FlowBlock& b : flow)
        std::stable_sort(b.line.texts.begin(), b.line.texts.end(),
                         [](const PageItem* a, const PageItem* c) { return a->x < c->x; });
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
