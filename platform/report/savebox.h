#pragma once
#include <QString>

#include <string>

class QWidget;

namespace platform::report {

// The desktop's save box for a document of the user's, opened on `proposed`
// (a file of proposedSavePath()): the file chosen, with `ending` (".pdf")
// when the name typed lacks it, so that a double click opens the document,
// never written over without the box's question; "" when the user cancels.
std::string saveFileName(QWidget* parent, const QString& title, const std::string& proposed, const QString& filter,
                         const QString& ending);

} // namespace platform::report
