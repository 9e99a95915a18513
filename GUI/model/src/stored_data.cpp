/*
 * Gives stored records empty default behaviour and a shared check of the version they are loaded
 * with.
 */
#include "rt/std_common.h"

#include "model/stored_data.h"

RUVO_IMPLEMENT_SERIAL(CStoredData, CObject, 0)

void CStoredData::Serialize(CArchive&) {}

void CStoredData::ConvertUnits(int) {}

bool CStoredData::GetRoomGeometry(RoomGeometry&) const { return false; }

int CStoredData::LoadedVersion(CArchive& ar, int current, const char* what) {
    const int v = ar.GetObjectSchema();
    // A missing schema number is taken as the current version, so the newest layout is read.
    if (v < 0) return current;
    if (v > current) {
        CString text;
        text.Format("INTERNAL ERROR: Problem deserializing %s - file version %d not supported.", what, v);
        ar.Fail(CArchiveException::badSchema, text);
    }
    return v;
}
