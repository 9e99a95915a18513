// Stand-ins for the envelope checks until they are built: every house
// passes and nothing is derived.
#include "qor/check/envelope.h"

namespace qor {
void FNDCHK(const rt::int32&, const rt::int32&, rt::int32& status) { status = 0; }
void ABVCHK(const rt::int32&, rt::int32& status) { status = 0; }
}  // namespace qor
