#include "programmaavviato.h"
#include "frame/app/avvioprogramma.h"
#include "platform/basic/appenv.h"
#include "platform/forms/application.h"

#include <filesystem>

namespace fs = std::filesystem;

void avviaIlProgramma(const TempFolder& cartella, std::shared_ptr<platform::UiService> ui)
{
    for (const auto& e : fs::directory_iterator(ORVISEL_APP_DIR))
        if (e.path().extension() == ".db")
            fs::copy_file(e.path(), cartella.path() / e.path().filename());
    platform::setProgramFolder(cartella.path().string());
    platform::setUi(std::move(ui));
    platform::forms::Application::endOnTermination();
    frame::Main();
}
