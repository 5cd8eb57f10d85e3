#include "shell.h"

#include <QUrl>

namespace platform {

namespace {
std::function<void(const std::string&)>& opener()
{
    static std::function<void(const std::string&)> f;
    return f;
}
} // namespace

bool openUrl(const std::string& address)
{
    const QUrl url(QString::fromStdString(address).trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty())
        return false;
    if (opener())
        opener()(url.toString().toStdString());
    return true;
}

void setUrlOpener(std::function<void(const std::string&)> f) { opener() = std::move(f); }

} // namespace platform
