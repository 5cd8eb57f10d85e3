#pragma once
#include "platform/basic/ui.h"
#include "support/tempfolder.h"

#include <memory>

// The program started in a program folder of its own, as its main() starts
// it (its databases copied there, its handling of a request to end in
// place), with `ui` as its desktop; the caller then runs its event loop.
void avviaIlProgramma(const TempFolder& cartella, std::shared_ptr<platform::UiService> ui);
