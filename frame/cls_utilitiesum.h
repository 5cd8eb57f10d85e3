#pragma once
#include "clsutilities.h"

namespace frame {

// The units helper class: the general helpers (its bold-row marking leaves
// the fixed columns alone), two file helpers, and the unit conversions.
class cls_UtilitiesUM : public clsUtilities {
public:
    void SetRigaBold(platform::GridModel& g, int r) const override;

    // The program folder, or the folder named by the first field of the
    // file `file` of the program folder; no trailing separator.
    std::string get_Path(const std::string& file) const;
    // Deletes the temporary files of the program folder and of its Archivi.
    void Delete_File_Temp() const;
};

} // namespace frame
