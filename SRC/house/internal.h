// Shared inside the house library.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "qor/house.h"
#include "rt/fmtio.h"

namespace qor::house {

// Numbered text n used as the run-time format of the items; when the text
// does not work as a format, the text followed by the items.
std::string numbered_line(rt::int32 n, std::initializer_list<rt::OutItem> items);

// The unit the house data file is opened on.
int house_unit();

// The reader's working state and the last statuses, shared by the reader,
// the loader and the handler.
HouseFileState& state();

// After a successful load: the weather of the house's location.
void load_weather_location();

// After the last record of a complete read.
void value_repairs();
// After every read, successful or not.  `status` may become 234.
void closing_steps(rt::int32& status, rt::FText<256>& weather_dir, const rt::FText<5>& marktxt);
// The user-defined codes and the lintel library packed to the front of
// their tables, their counts into GENDES(46) and GENDES(47).  After a read
// a table is packed when its count is above 0; with `all` (before a save)
// every entry in use is found whatever the count says.
void pack_codes(bool all = false);

// Snapshot of the blocks a reading may change besides the house
// description (quick-entry model, upgrade copies, meters, texts), taken
// before a load and put back when the load fails.
class ReaderSideBlocks {
public:
    ReaderSideBlocks();
    ~ReaderSideBlocks();
    void restore() const;
    // The snapshot's storage.
    struct Data;

private:
    Data* d_;
};

}  // namespace qor::house
