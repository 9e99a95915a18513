// The house record's sheet in a house template's window: house pages 1, 2
// and 5 (a template has no weather, fuel costs, window parameter or codes).
#pragma once
#include "controls/prop_sheet_view.h"

class CHouseSheet2 : public app::CPropSheetView {
public:
    CHouseSheet2();
};
