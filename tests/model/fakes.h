// Stand-ins for the room and foundation records the component list queries.
#pragma once
#include "model/stored_data.h"

namespace modeltest {

// Room whose answers come from public fields, so a test can change them after construction and the
// next query sees the change.
class FakeRoom : public CStoredData {
public:
    RoomGeometry g;
    int level = 1;
    int number = 0;
    FakeRoom(float height = 2.4f, float length = 5.0f, float floorArea = 20.0f, int lvl = 1, int num = 0)
        : level(lvl), number(num) {
        // The remaining geometry fields keep whatever RoomGeometry starts with.
        g.height = height;
        g.lengthOrPerimeter = length;
        g.floorArea = floorArea;
    }
    bool GetRoomGeometry(RoomGeometry& out) const override {
        out = g;
        return true;
    }
    int GetRoomLevel() const override { return level; }
    int GetRoomNumber() const override { return number; }
};

// Answers just the foundation kind; other queries fall through to CStoredData.
class FakeFoundation : public CStoredData {
public:
    int kind;
    explicit FakeFoundation(int k) : kind(k) {}
    int GetFoundationKind() const override { return kind; }
};

}  // namespace modeltest
