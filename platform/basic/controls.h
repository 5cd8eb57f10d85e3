#pragma once
#include <string>

namespace platform {

// What the program reads of a control as its value: the text of a text box,
// the caption of a label, the text of a combo box, the text of a grid's
// current cell. Form widgets and test fakes implement it.
class ValueControl {
public:
    virtual ~ValueControl() = default;
    virtual std::string valueText() const = 0;
};

} // namespace platform
