#pragma once
#include <string>
#include <utility>
#include <vector>

namespace platform {

// What the program reads of a control as its value: the text of a text box,
// the caption of a label, the text of a combo box, the text of a grid's
// current cell. Form widgets and test fakes implement it.
class ValueControl {
public:
    virtual ~ValueControl() = default;
    virtual std::string valueText() const = 0;
};

// A text the program already holds, read as a control's value would be.
struct FixedValue : ValueControl {
    explicit FixedValue(std::string t) : text(std::move(t)) {}
    std::string valueText() const override { return text; }
    std::string text;
};

} // namespace platform

namespace platform {

// The entries of a list or combo box.
class ListControl {
public:
    virtual ~ListControl() = default;
    virtual int listCount() const = 0;
    virtual std::string listText(int i) const = 0;
};

// A list or combo box that code fills: cleared, items added, one selected.
class FillableList : public ListControl {
public:
    virtual void clear() = 0;
    virtual void addItem(const std::string& text) = 0;
    virtual void setListIndex(int i) = 0;
};

// The names of the controls of a form, in the form's order.
class ControlNames {
public:
    virtual ~ControlNames() = default;
    virtual std::vector<std::string> controlNames() const = 0;
};

// A surface painted in vertical colour bands, x from 0 to 256.
class BandSurface {
public:
    virtual ~BandSurface() = default;
    virtual void drawBand(int x, int red, int green, int blue) = 0;
};

} // namespace platform
