#pragma once
#include <memory>
#include <string>

// The few interactive services that code of every layer calls: numbered
// message boxes, the beep, the hourglass pointer, letting pending events run
// and ending the program. The desktop program installs the widget version at
// start; tests install their own, so no test ever waits for a person.
namespace platform {

// Answers of a message box.
enum MsgAnswer { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// Button sets (code & 7) and icons (code & 0x70) of a message box code.
enum MsgCode {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
};

struct MessageRequest {
    std::string prompt;
    int code = 0;
    std::string title;
};

class UiService {
public:
    virtual ~UiService() = default;
    // Shows the box and returns the answer, 1 to 7. Without a screen the
    // box is left without a choice (rispostaSenzaScelta).
    virtual int msgBox(const MessageRequest& m);
    virtual void beep() {}
    // Hourglass on (true) or the default pointer back (false).
    virtual void setBusy(bool) {}
    // During a wait that holds up the command (another program's lock): the
    // windows repaint and the hourglass shows, the user's input waits.
    virtual void waitEvents() {}
    // Lets pending events run once.
    virtual void doEvents();
    // Ends the program at once.
    virtual void endProgram();
};

UiService& ui();
// Installs `s` (nullptr puts the headless default back).
void setUi(std::shared_ptr<UiService> s);

// The answer of the first button of a button set.
int defaultAnswer(int code);

// The answer of a box left without a choice (Escape, its close box, the end
// of the program): Cancel where the set has it, No for a Yes/No question,
// Abort for Abort/Retry/Ignore, else OK. A question backed out of is never Yes.
int rispostaSenzaScelta(int code);

// Shows a message box through the installed service.
int MsgBox(const std::string& prompt, int code = 0, const std::string& title = {});
// How many message boxes the program has shown: a command can tell whether
// it has already said something.
long messaggiMostrati();
inline void Beep() { ui().beep(); }

// The hourglass pointer for the life of the object, nested calls allowed.
class Hourglass {
public:
    Hourglass() { ui().setBusy(true); }
    ~Hourglass() { ui().setBusy(false); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

} // namespace platform
