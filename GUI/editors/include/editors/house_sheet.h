// The house record's sheet in a house window: the seven house pages.
#pragma once
#include "controls/prop_sheet_view.h"

class CHouseSheet : public app::CPropSheetView {
public:
    // Creates the seven pages on the record the active document has
    // selected (pages given none find it when first shown) and adds them.
    CHouseSheet();
};
