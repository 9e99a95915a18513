/*
 * Scans the document's object list for an undeleted room, other than the given one, that refers to
 * the same foundation.
 */
#include "rt/std_common.h"

#include "doc/house_doc.h"
#include "model/house_object.h"
#include "model/room_data.h"

bool CHouseDoc::IsParentUsedByOtherRoom(int roomNumber, int foundationId) {
    for (int i = 0; i < m_objectList.GetSize(); ++i) {
        CHouseObject* ob = m_objectList.GetAt(i);
        if (ob->IsDeleted() || ob->m_type != kTypeRoom) continue;
        const auto* r = ob->GetDataAs<CRoomData>();
        // A room whose level is not 0 does not count, even when its foundation id matches.
        if (r && r->m_roomNumber != roomNumber && r->m_level == 0 && r->m_foundationId == foundationId) return true;
    }
    return false;
}
