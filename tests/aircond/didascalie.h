// Captions that do not fit their controls: an option's text beside its
// button, a label's text on its line (or its lines, when it wraps).
#pragma once

#include "platform/forms/controls.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

#include <set>
#include <string>

// One line per control whose caption is cut: name, index, text, needed >
// available. `escluse` names controls that never show their text.
inline std::string didascalieTagliate(const QWidget& form, const std::set<QString>& escluse = {})
{
    std::string tagliate;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (escluse.count(w->objectName()))
            continue;
        int serve = 0, ha = 0;
        QString testo;
        if (auto* o = qobject_cast<QAbstractButton*>(w); o && !qobject_cast<QPushButton*>(w)) {
            testo = o->text();
            if (testo.trimmed().isEmpty())
                continue;
            serve = o->sizeHint().width();
            ha = o->width();
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            testo = l->text();
            if (testo.trimmed().isEmpty() || !l->pixmap().isNull())
                continue;
            if (l->wordWrap()) {
                serve = l->heightForWidth(l->contentsRect().width());
                ha = l->contentsRect().height();
            } else {
                serve = QFontMetrics(l->font()).horizontalAdvance(testo.trimmed());
                ha = l->contentsRect().width();
            }
        } else {
            continue;
        }
        if (serve > ha)
            tagliate += w->objectName().toStdString() + " " + std::to_string(platform::forms::controlIndex(w)) + " \"" +
                        testo.toStdString() + "\" " + std::to_string(serve) + ">" + std::to_string(ha) + "\n";
    }
    return tagliate;
}
